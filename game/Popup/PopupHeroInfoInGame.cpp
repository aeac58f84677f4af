/*
 * Shows one hero during a run and lays out the widgets it is shown in. A spec function describes
 * the widget tree and a bind function adds the components and connects them to it; the two meet
 * through string ids, so an id changed in one must change in the other. Opening the popup hands
 * the hero to setData, which combines the hero's asset with lobby levels and equipment buffs and
 * pushes the results into the bound widgets. Tab changes come back through showTab, and the two
 * buttons lead to the evolution popup or to closing.
 */
#include "Popup/PopupHeroInfoInGame.h"

#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/RHero.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/LevelStore.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Popup/HeroPanels.h"
#include "Popup/PopupEvolution.h"
#include "Popup/HeroInfoLook.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/ui/SkeletonGraphic.h"

namespace Keldo {

using namespace Engine;

namespace {
// Lets setData write a label without testing it first: a reference that was not bound is skipped.
void set(const Ref<Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
} // namespace

// The hero is stored before the check, so the evolve button works with the pointer given last.
// With no hero or no asset, nothing below runs and the widgets keep what they showed.
void PopupHeroInfoInGame::setData(RHero* hero_) {
    hero = hero_;
    if (!hero || !hero->heroAsset) return;
    const HeroAsset& asset = *hero->heroAsset;
    // Star images are lit from the left by index: with star() at 2, images 0 and 1 are shown and
    // image 2 is hidden. A star count above the list size simply lights the whole list.
    for (size_t i = 0; i < listStar.size(); ++i)
        if (listStar[i]) listStar[i]->gameObject()->setActive(int(i) < hero->star());
    // Evolving is offered from three stars up and below Legendary grade. Interactivity is set
    // again here because Close turns it off and the popup may be reused.
    if (buttonBlue) {
        buttonBlue->gameObject()->setActive(hero->star() > 2 && asset.grade < Grade::Legendary);
        buttonBlue->setInteractable(true);
    }
    // Ownership comes from the lobby store, not from the run: a hero can be played here without
    // being owned there. The flag decides below whether equipment levels are read at all.
    isOwnedInLobby = HeroRoster::heroLevelStore().isOwned(asset.id);
    lobbyLevel = HeroRoster::heroLevelStore().getLevel(asset.id, 0);

    if (panelTalents) panelTalents->init(&asset);
    if (panelAttribute) panelAttribute->init(hero);
    // With tabs present, the panels follow the tab callback; without them showTab is called once
    // directly and falls back to tab 0. The callback holds a Ref and tests it before use instead
    // of relying on a bare this pointer.
    if (UiButtonTab* tab = uiTab.get()) {
        Ref<PopupHeroInfoInGame> self(this);
        tab->setData(0, [self] {
            if (self) self->showTab();
        });
    } else {
        showTab();
    }

    showPreview(asset.id);
    const PersistenceAsset& registry = PersistenceAsset::instance();
    // Each lookup may find nothing, in which case the image keeps the sprite it already has.
    if (iconProfession)
        if (const std::string* s = registry.mapProfession.find(asset.profession)) iconProfession->setSprite(*s);
    if (iconElemental)
        if (const std::string* s = registry.mapElemental.find(asset.elemental)) iconElemental->setSprite(*s);
    if (UITop)
        if (const std::string* s = registry.mapBgHeroInfo.find(asset.elemental)) UITop->setSprite(*s);
    if (iconStoneGrade)
        if (const std::string* s = registry.mapStoneHeroInfoGrade.find(asset.grade)) iconStoneGrade->setSprite(*s);
    set(textName, asset.displayName);
    set(textProfession, HeroRoster::getStringProfession(asset.profession));
    set(textElemental, std::string(enumName(asset.elemental)));

    // A hero not owned in the lobby reads as "Lv.0" in the three equipment labels.
    auto level = [&](StatType stat) { return isOwnedInLobby ? EquipmentForge::getLevel(asset.id, stat) : 0; };
    set(textLevelEquipmentAttack, "Lv." + std::to_string(level(StatType::Atk)));
    set(textLevelEquipmentDefense, "Lv." + std::to_string(level(StatType::Def)));
    set(textLevelEquipmentHp, "Lv." + std::to_string(level(StatType::Hp)));

    // The base value, the hero level buff and the equipment buff are added as BuffValues, and
    // finalValue is taken once from the sum. Resolving each part separately and adding the numbers
    // could give another result.
    auto stat = [&](StatType s) {
        // A stat absent from the asset's base map starts from a default BuffValue, so the buffs
        // still count.
        const BuffValue* base = asset.mapBaseStat.find(s);
        const BuffValue total = (base ? *base : BuffValue{}) + HeroRoster::getBuffValueByLevel(asset) +
                                EquipmentForge::getStatBuffValueByLevel(asset, s);
        return total.finalValue();
    };
    // The floats are kept for the power calculation; the labels get truncated copies. An attack of
    // 57.9 is shown as 57, while getHeroPower still receives 57.9.
    const float atk = stat(StatType::Atk), def = stat(StatType::Def), hpValue = stat(StatType::Hp);
    attack_ = int(atk);
    defense_ = int(def);
    hp_ = int(hpValue);
    power_ = HeroRoster::getHeroPower(asset.profession, atk, def, hpValue);
    set(textAtk, std::to_string(attack_));
    set(textDef, std::to_string(defense_));
    set(textHp, std::to_string(hp_));
    set(textPower, std::to_string(power_));
}

// One figure, made again for each hero: the popup is kept between openings.
void PopupHeroInfoInGame::showPreview(int heroId) {
    // The holder is activated before the figure is made, since Close leaves it inactive. Without a
    // holder no figure is made.
    if (Transform* holder = previewHolder.get()) {
        holder->gameObject()->setActive(true);
        showHeroFigure(holder, heroId, preview_, kPreviewName);
    }
}

// Toggles the panel roots, not the components, so that one panel is visible at a time. Index 0
// shows the talents, 1 the attributes, and another index would hide both.
void PopupHeroInfoInGame::showTab() {
    const int index = uiTab ? uiTab->tabIndex() : 0;
    if (panelTalents && panelTalents->panelRoot) panelTalents->panelRoot->setActive(index == 0);
    if (panelAttribute && panelAttribute->panelRoot) panelAttribute->panelRoot->setActive(index == 1);
}

// The evolution popup is opened before this one closes. If there is no canvas, this popup closes
// all the same.
void PopupHeroInfoInGame::onClickButtonBlue() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupEvolution(*canvas, hero);
    close();
}

// Handler of the close button. It hides the figure and blocks the evolve button before handing
// over to the inherited close(); setData undoes both at the next opening.
void PopupHeroInfoInGame::Close() {
    if (previewHolder) previewHolder->gameObject()->setActive(false);
    if (buttonBlue) buttonBlue->setInteractable(false);
    close();
}

// A cloned popup starts with references copied from its source, so each one is redirected here to
// its counterpart in the clone. A new Ref member needs a line here too, or the clone would go on
// pointing at the source's widget.
void PopupHeroInfoInGame::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    uiTab = map.map(uiTab);
    panelTalents = map.map(panelTalents);
    panelAttribute = map.map(panelAttribute);
    previewHolder = map.map(previewHolder);
    UITop = map.map(UITop);
    iconStoneGrade = map.map(iconStoneGrade);
    iconProfession = map.map(iconProfession);
    iconElemental = map.map(iconElemental);
    textName = map.map(textName);
    textPower = map.map(textPower);
    textAtk = map.map(textAtk);
    textDef = map.map(textDef);
    textHp = map.map(textHp);
    textProfession = map.map(textProfession);
    textElemental = map.map(textElemental);
    textLevelEquipmentAttack = map.map(textLevelEquipmentAttack);
    textLevelEquipmentDefense = map.map(textLevelEquipmentDefense);
    textLevelEquipmentHp = map.map(textLevelEquipmentHp);
    buttonBlue = map.map(buttonBlue);
    preview_ = map.map(preview_);
    for (auto& r : listStar) r = map.map(r);
}

namespace {
using namespace Keldo::PopupLook;
using namespace Keldo::HeroInfoLook;
// Shared by the spec and the bind function, so the number of rows laid out matches the number
// bound.
constexpr int kTalentRows = 4;
const Color kRowLight = Color::rgba8(56, 62, 84);

// Template for one line of the attribute panel. The preferred size repeats the rect's size for the
// vertical layout the rows are placed in. frameOff is an empty panel, so a row in that state has
// no tinted background.
UiNode attributeRowSpec() {
    return Ui::panel({.id = "ILvAttribute", .rect = UiRect::center({820, 56}),
                      .element = UiElement{.preferredWidth = 820, .preferredHeight = 56},
                      .children = {Ui::image({.id = "frameOn", .rect = UiRect::fill(), .color = kRowLight, .raycastTarget = false}),
                                   Ui::panel({.id = "frameOff", .rect = UiRect::fill()}),
                                   label("textDescription", "", UiRect::at({0, 0.5f}, {220, 0}, {400, 52}), "bodyLeft", 28),
                                   label("textValue", "", UiRect::at({1, 0.5f}, {-130, 0}, {220, 52}), "heading", 30)}});
}

// The ItemNode switches between the tinted frame and the empty one; ILvAttribute reaches both
// through itemNodeFrame.
void bindAttributeRow(UiBindings& ui) {
    auto* row = ui.root().addComponent<ILvAttribute>();
    auto* node = ui.object("frameOn").addComponent<ItemNode>();
    node->itemPositive = Ref<GameObject>(&ui.object("frameOn"));
    node->itemNegative = Ref<GameObject>(&ui.object("frameOff"));
    row->itemNodeFrame = Ref<ItemNode>(node);
    row->textDescription = ref<Text>(ui, "textDescription");
    row->textValue = ref<Text>(ui, "textValue");
}

UiNode heroInfoInGameSpec() {
    // The stars are appended after the header's own nodes. They start at x 300 with a step of 50,
    // so the third is at 300 + 2 * 50 = 400, and 44-wide stars leave gaps of 6.
    std::vector<UiNode> top = header(420);
    for (int i = 0; i < 3; ++i)
        top.push_back(Ui::image({.id = "star" + std::to_string(i), .rect = UiRect::at({0, 1}, {300.f + float(i) * 50.f, -100}, {44, 44}),
                                 .sprite = "star gold", .raycastTarget = false}));
    std::vector<UiNode> talents{label("textSkillName", "", UiRect::at({0.5f, 1}, {0, -10}, {820, 46}), "heading", 32),
                                label("textSkillCooldown", "", UiRect::at({0.5f, 1}, {0, -58}, {820, 36}), "caption", 26),
                                label("textSkillDescription", "", UiRect::at({0.5f, 1}, {0, -100}, {820, 76}), "body", 24)};
    // A pitch of 72 with rows 64 high leaves 8 between rows, so the four rows take 3 * 72 + 64 =
    // 280 of the panel's 560 height.
    for (int i = 0; i < kTalentRows; ++i) talents.push_back(talentRow(i, {.top = -190, .pitch = 72, .height = 64}));
    // Both tab panels have the same rect, because showTab displays them in turn in one place.
    return frame("Hero", {960, 1500},
                 {Ui::image({.id = "UITop", .rect = UiRect::top(300, 110), .raycastTarget = false, .children = std::move(top)}),
                  statRow("textAtk", "Attack", -440), statRow("textDef", "Defense", -500), statRow("textHp", "HP", -560),
                  tabButton(0, "Talents", -200, -640), tabButton(1, "Attributes", 200, -640),
                  Ui::panel({.id = "panelTalents", .rect = UiRect::at({0.5f, 1}, {0, -750}, {840, 560}), .children = std::move(talents)}),
                  Ui::panel({.id = "panelAttribute", .rect = UiRect::at({0.5f, 1}, {0, -750}, {840, 560}),
                             .children = {Ui::vbox({.id = "layoutAttribute", .rect = UiRect::fill(), .spacing = 6,
                                                    .align = TextAnchor::UpperCenter})}}),
                  button("buttonBlue", "Evolve", UiRect::at({0.5f, 0}, {0, 40}, {360, 110})), UiPieces::closeButton()});
}

void bindHeroInfoInGame(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupHeroInfoInGame>();
    animate(ui);
    // The count of 2 matches the tab buttons with index 0 and 1 in the spec, the same indices
    // showTab compares with.
    p->uiTab = Ref<UiButtonTab>(bindTabs(ui, 2));
    auto* talents = bindTalentPanel<PanelTalentInGame>(ui, kTalentRows);
    p->panelTalents = Ref<PanelTalentInGame>(talents);

    auto* attributes = ui.object("panelAttribute").addComponent<PanelAttributeDetails>();
    attributes->panelRoot = Ref<GameObject>(&ui.object("panelAttribute"));
    attributes->layoutAttribute = Ref<Transform>(ui.object("layoutAttribute").transform());
    p->panelAttribute = Ref<PanelAttributeDetails>(attributes);

    bindHeader(ui, p);
    // The order of pushing matters: setData treats the position in listStar as the star's number.
    for (int i = 0; i < 3; ++i) p->listStar.push_back(ref<Image>(ui, "star" + std::to_string(i)));
    p->buttonBlue = ref<Button>(ui, "buttonBlue");
    ui.onClick("buttonBlue", p, &PopupHeroInfoInGame::onClickButtonBlue);
    // Bound to this class's Close, not to the inherited close(), so that the figure is hidden as
    // well.
    ui.onClick("close", p, &PopupHeroInfoInGame::Close);
}
} // namespace

// Registers the popup and also the row template, under the key PanelAttributeDetails declares for
// its rows. This must run before the popup is first opened.
void registerPopupHeroInfoInGameLook() {
    PopupLook::add<PopupHeroInfoInGame>(&heroInfoInGameSpec, &bindHeroInfoInGame);
    UiCatalogue::add(PanelAttributeDetails::kRowTemplate, {.spec = &attributeRowSpec, .bind = &bindAttributeRow});
}

// Returns null when the canvas does not open the popup, so callers must check the result before
// using it.
Popup* showPopupHeroInfoInGame(CanvasGlobal& canvas, RHero* hero) {
    auto* popup = canvas.open<PopupHeroInfoInGame>();
    if (popup) popup->setData(hero);
    return popup;
}

} // namespace Keldo
