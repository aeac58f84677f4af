/*
 * Shows a boss's picture, level and damage above a row of skill cells, with the details of the
 * selected skill below. setData() writes the boss part, has fillSkills() build the cells and then
 * selects the first one through the same method a chosen cell goes through. The cells are built
 * once and reused when another boss is set. Two looks are registered at the end, one for the cell
 * and one for the popup.
 */
#include "Popup/PopupBossInfoIngame.h"

#include <cmath>
#include <string>

#include "AssetData/EnemyAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Popup/ILvEnemySkill.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

namespace {
// Writes to a label if it is bound; an empty string blanks it, which is how the methods below
// clear old values.
void say(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
// Rounds to tenths, then trims the six decimals that to_string writes: 2.5 goes from "2.500000" to
// "2.5 s", and 3 from "3.000000" through "3." to "3 s". The trim stops at the point, so the zero
// of 10 survives.
std::string seconds(float s) {
    const float tenths = std::round(s * 10.f) / 10.f;
    std::string out = std::to_string(tenths);
    out.erase(out.find_last_not_of('0') + 1);
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out + " s";
}
} // namespace

// A null enemy blanks the boss part. An enemy without an asset loses picture and name but still
// shows its level and its damage, rounded to the nearest whole number: 12.4 reads 12.
void PopupBossInfoIngame::setData(Enemy* enemy_) {
    enemy = Engine::Ref<Enemy>(enemy_);
    const EnemyAsset* asset = enemy_ ? enemy_->enemyAsset() : nullptr;
    if (Engine::Image* p = preview.get()) p->setSprite(asset ? asset->preview : std::string());
    say(bossName, asset ? asset->displayName : std::string());
    say(level, enemy_ ? "Level " + std::to_string(enemy_->level()) : std::string());
    say(damage, enemy_ ? "Damage " + std::to_string(int(std::lround(enemy_->attackPower()))) : std::string());
    fillSkills();
    selected = {};
    // Selecting the first cell fills the details at once; with no cells those labels are left as
    // they are.
    if (!listSkill.empty()) onClickILvEnemySkill(listSkill.front().get());
}

// Does nothing once there are cells, so a second setData() adds no duplicates. The list comes from
// the shared asset and not from the enemy, so the row does not depend on which boss is shown.
void PopupBossInfoIngame::fillSkills() {
    if (!listSkill.empty() || !listSkillContainer) return;
    // Has to loop by reference: the address of each entry goes to its cell, and a loop copy would
    // be gone after the pass. The asset's list must also stay in place while the cells live.
    for (const EnemySkillAsset& skill : PersistenceAsset::instance().listEnemySkillAsset) {
        Engine::GameObject* made = Engine::Templates::instantiate(ILvEnemySkill::kTemplate, listSkillContainer.get());
        ILvEnemySkill* cell = made ? made->getComponent<ILvEnemySkill>() : nullptr;
        // Ends the whole fill, keeping the cells made so far. If there are none, the next
        // setData() tries again.
        if (!cell) return; // logged by the template lookup
        cell->setData(&skill);
        listSkill.emplace_back(cell);
    }
}

// The old cell is unmarked before the new one is marked. When the selected cell is tapped again
// both are the same, and the reverse order would leave it unmarked.
void PopupBossInfoIngame::onClickILvEnemySkill(ILvEnemySkill* cell) {
    if (!cell) return;
    if (ILvEnemySkill* before = selected.get()) before->setSelected(false);
    selected = Engine::Ref<ILvEnemySkill>(cell);
    cell->setSelected(true);
    // A cell without a skill can still be selected and blanks the four detail labels.
    const EnemySkillAsset* skill = cell->skill;
    say(skillName, skill ? skill->skillNameDisplay : std::string());
    say(skillCooldown, skill ? "Cooldown " + seconds(skill->effectStat.cooldown) : std::string());
    say(skillPeriod, skill ? "Lasts " + seconds(skill->effectStat.duration) : std::string());
    say(description, skill ? skill->valueFormation.getFormattedContent() : std::string());
}

void PopupBossInfoIngame::remapReferences(const Engine::CloneMap& map) {
    PopupSingleton<PopupBossInfoIngame>::remapReferences(map);
    preview = map.map(preview);
    // The seven labels are remapped through their addresses; a label added to the class has to
    // join this list, or a copy would write to the original's text.
    for (auto* t : {&bossName, &level, &damage, &skillName, &skillCooldown, &skillPeriod, &description}) *t = map.map(*t);
    listSkillContainer = map.map(listSkillContainer);
    enemy = map.map(enemy);
    for (auto& cell : listSkill) cell = map.map(cell);
    selected = map.map(selected);
}

void registerPopupBossInfoIngameLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // fillSkills() instantiates the cell by this template name, so it must be registered before
    // the first boss is set.
    UiCatalogue::add(ILvEnemySkill::kTemplate, {.spec = [] {
        return Ui::button({.id = "cell", .rect = UiRect::center({150, 150}), .skin = "secondary",
                           .children = {Ui::image({.id = "icon", .rect = UiRect::center({110, 110}), .raycastTarget = false}),
                                        Ui::image({.id = "markerSelected", .rect = UiRect::at({0.5f, 0}, {0, 8}, {120, 10}),
                                                   .color = kGold, .raycastTarget = false})}});
    },
    .bind = [](UiBindings& ui) {
        auto* cell = ui.root().addComponent<ILvEnemySkill>();
        cell->icon = ref<Image>(ui, "icon");
        cell->markerSelected = Ref<GameObject>(&ui.object("markerSelected"));
        ui.onClick("cell", cell, &ILvEnemySkill::onClick);
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBossInfoIngame>(), {.spec = [] {
        return frame("Boss", {960, 1300},
                     {Ui::image({.id = "preview", .rect = UiRect::at({0.5f, 1}, {-250, -250}, {300, 300}), .raycastTarget = false}),
                      label("bossName", "", UiRect::at({0.5f, 1}, {170, -170}, {520, 70}), "heading", 44),
                      label("level", "", UiRect::at({0.5f, 1}, {170, -250}, {520, 60})),
                      label("damage", "", UiRect::at({0.5f, 1}, {170, -320}, {520, 60})),
                      Ui::image({.id = "listSkillContainer", .rect = UiRect::at({0.5f, 1}, {0, -520}, {880, 170}),
                                 .color = kCell, .layout = UiLayout::horizontal(16, {16, 16, 10, 10}, TextAnchor::MiddleCenter)}),
                      label("skillName", "", UiRect::at({0.5f, 1}, {0, -650}, {860, 70}), "heading", 40),
                      label("skillCooldown", "", UiRect::at({0.5f, 1}, {-220, -730}, {420, 60})),
                      label("skillPeriod", "", UiRect::at({0.5f, 1}, {220, -730}, {420, 60})),
                      label("description", "", UiRect::at({0.5f, 1}, {0, -880}, {860, 200})),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBossInfoIngame>();
        animate(ui);
        popup->preview = ref<Image>(ui, "preview");
        popup->bossName = ref<Text>(ui, "bossName");
        popup->level = ref<Text>(ui, "level");
        popup->damage = ref<Text>(ui, "damage");
        popup->skillName = ref<Text>(ui, "skillName");
        popup->skillCooldown = ref<Text>(ui, "skillCooldown");
        popup->skillPeriod = ref<Text>(ui, "skillPeriod");
        popup->description = ref<Text>(ui, "description");
        // The container starts empty in the look; its transform is the parent under which
        // fillSkills() places the cells.
        popup->listSkillContainer = Ref<Transform>(ui.object("listSkillContainer").transform());
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// The boss may be null, which opens the popup with its boss labels blank.
Popup* showPopupBossInfoIngame(CanvasGlobal& canvas, Enemy* boss) {
    auto* popup = canvas.open<PopupBossInfoIngame>();
    if (popup) popup->setData(boss);
    return popup;
}

} // namespace Keldo
