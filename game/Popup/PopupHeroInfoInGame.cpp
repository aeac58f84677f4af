#include "Popup/PopupHeroInfoInGame.h"

#include "Game/Core/Heroes/HeroBattleStat.h"

#include <cstdio>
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
#include "Popup/PopupLook.h"
#include <cmath>
#include "engine/scene/Templates.h"
#include "Popup/PopupEvolution.h"

namespace Keldo {

using namespace Engine;

namespace {
void set(const Ref<Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
} // namespace

void PopupHeroInfoInGame::setData(RHero* hero_) {
    hero = hero_;
    if (!hero || !hero->heroAsset) return;
    const HeroAsset& asset = *hero->heroAsset;
    for (size_t i = 0; i < listStar.size(); ++i)
        if (listStar[i]) listStar[i]->gameObject()->setActive(int(i) < hero->star());
    if (buttonBlue) {
        buttonBlue->gameObject()->setActive(hero->star() > 2 && asset.grade < Grade::Legendary);
        buttonBlue->setInteractable(true);
    }
    isOwnedInLobby = HeroRoster::heroLevelStore().isOwned(asset.id);
    lobbyLevel = HeroRoster::heroLevelStore().getLevel(asset.id, 0);

    if (UiButtonTab* tab = uiTab.get()) {
        Ref<PopupHeroInfoInGame> self(this);
        tab->setData(0, [self] {
            if (self) self->showTab();
        });
    } else {
        showTab();
    }

    if (previewHolder) previewHolder->gameObject()->setActive(true);
    const PersistenceAsset& registry = PersistenceAsset::instance();
    if (iconProfession)
        if (const std::string* s = registry.mapProfession.find(asset.profession)) iconProfession->setSprite(*s);
    if (iconElemental)
        if (const std::string* s = registry.mapElemental.find(asset.elemental)) iconElemental->setSprite(*s);
    set(textName, asset.displayName);
    set(textProfession, HeroRoster::getStringProfession(asset.profession));
    set(textElemental, std::string(enumName(asset.elemental)));

    auto level = [&](StatType stat) { return isOwnedInLobby ? EquipmentForge::getLevel(asset.id, stat) : 0; };
    set(textLevelEquipmentAttack, "Lv." + std::to_string(level(StatType::Atk)));
    set(textLevelEquipmentDefense, "Lv." + std::to_string(level(StatType::Def)));
    set(textLevelEquipmentHp, "Lv." + std::to_string(level(StatType::Hp)));

    auto stat = [&](StatType s) {
        const BuffValue* base = asset.mapBaseStat.find(s);
        const BuffValue total = (base ? *base : BuffValue{}) + HeroRoster::getBuffValueByLevel(asset) +
                                EquipmentForge::getStatBuffValueByLevel(asset, s);
        return total.finalValue();
    };
    const float atk = stat(StatType::Atk), def = stat(StatType::Def), hpValue = stat(StatType::Hp);
    attack_ = int(atk);
    defense_ = int(def);
    hp_ = int(hpValue);
    power_ = HeroRoster::getHeroPower(asset.profession, atk, def, hpValue);
    set(textAtk, std::to_string(attack_));
    set(textDef, std::to_string(defense_));
    set(textHp, std::to_string(hp_));
    set(textPower, std::to_string(power_));

    std::string skill;
    if (!asset.listSkill.empty()) skill = asset.listSkill.front().skillNameDisplay + "\n";
    char cooldown[48];
    std::snprintf(cooldown, sizeof cooldown, "Cooldown %.1f s", double(asset.skillCD));
    set(textTalents, skill + cooldown);
    std::string attributes;
    const HeroBattleStat* battleStat = hero->battleStat();
    for (const auto& [s, value] : asset.mapBaseStat.entries)
        attributes += std::string(enumName(s)) + ": " +
                      (battleStat ? battleStat->getStringValueBuffStat(s) : std::to_string(int(value.finalValue()))) + "\n";
    set(textAttributes, attributes);
}

void PopupHeroInfoInGame::showTab() {
    const int index = uiTab ? uiTab->tabIndex() : 0;
    if (panelTalents) panelTalents->gameObject()->setActive(index == 0);
    if (panelAttribute) panelAttribute->gameObject()->setActive(index == 1);
}

void PopupHeroInfoInGame::onClickButtonBlue() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupEvolution(*canvas, hero);
    close();
}

void PopupHeroInfoInGame::Close() {
    if (previewHolder) previewHolder->gameObject()->setActive(false);
    if (buttonBlue) buttonBlue->setInteractable(false);
    close();
}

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
    textTalents = map.map(textTalents);
    textAttributes = map.map(textAttributes);
    buttonBlue = map.map(buttonBlue);
    for (auto& r : listStar) r = map.map(r);
}

void registerPopupHeroInfoInGameLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupHeroInfoInGame>(), {.spec = [] {
        std::vector<UiNode> top{Ui::image({.id = "previewHolder", .rect = UiRect::at({0, 1}, {170, -170}, {220, 220}), .sprite = "hero figure",
                                           .raycastTarget = false}),
                                label("textName", "", UiRect::at({0, 1}, {560, -80}, {420, 60}), "title", 40),
                                Ui::image({.id = "iconProfession", .rect = UiRect::at({0, 1}, {330, -140}, {50, 50}), .raycastTarget = false}),
                                label("textProfession", "", UiRect::at({0, 1}, {480, -140}, {240, 50}), "caption", 28),
                                Ui::image({.id = "iconElemental", .rect = UiRect::at({0, 1}, {630, -140}, {50, 50}), .raycastTarget = false}),
                                label("textElemental", "", UiRect::at({0, 1}, {770, -140}, {220, 50}), "caption", 28),
                                Ui::image({.id = "iconStoneGrade", .rect = UiRect::at({1, 1}, {-60, -60}, {70, 70}), .raycastTarget = false})};
        for (int i = 0; i < 3; ++i)
            top.push_back(Ui::image({.id = "star" + std::to_string(i), .rect = UiRect::at({0, 1}, {370.f + float(i) * 50.f, -200}, {44, 44}),
                                     .sprite = "star gold", .raycastTarget = false}));
        auto stat = [](const std::string& id, const std::string& name, float y) {
            return Ui::panel({.id = id + "Row", .rect = UiRect::at({0.5f, 1}, {0, y}, {800, 50}),
                              .children = {label(id + "Name", name, UiRect::at({0, 0.5f}, {120, 0}, {240, 50}), "body", 30),
                                           label(id, "", UiRect::at({0.5f, 0.5f}, {0, 0}, {200, 50}), "heading", 32),
                                           label(id + "Level", "", UiRect::at({1, 0.5f}, {-100, 0}, {200, 50}), "caption", 28)}});
        };
        return frame("Hero", {960, 1500},
                     {Ui::image({.id = "UITop", .rect = UiRect::top(300, 120), .color = Color::rgba8(44, 50, 70), .raycastTarget = false,
                                 .children = std::move(top)}),
                      stat("textPower", "Power", -470), stat("textAtk", "Attack", -530), stat("textDef", "Defense", -590),
                      stat("textHp", "HP", -650),
                      Ui::button({.id = "tab0", .rect = UiRect::at({0.5f, 1}, {-200, -740}, {360, 90}), .label = "Talents", .skin = "secondary",
                                  .children = {Ui::image({.id = "tab0On", .rect = UiRect::bottom(8), .color = Color::rgba8(255, 214, 64),
                                                          .raycastTarget = false}),
                                               Ui::panel({.id = "tab0Off", .rect = UiRect::bottom(8)})}}),
                      Ui::button({.id = "tab1", .rect = UiRect::at({0.5f, 1}, {200, -740}, {360, 90}), .label = "Attributes", .skin = "secondary",
                                  .children = {Ui::image({.id = "tab1On", .rect = UiRect::bottom(8), .color = Color::rgba8(255, 214, 64),
                                                          .raycastTarget = false}),
                                               Ui::panel({.id = "tab1Off", .rect = UiRect::bottom(8)})}}),
                      Ui::panel({.id = "panelTalents", .rect = UiRect::at({0.5f, 1}, {0, -1000}, {800, 380}),
                                 .children = {label("textTalents", "", UiRect::fill(), "body", 30)}}),
                      Ui::panel({.id = "panelAttribute", .rect = UiRect::at({0.5f, 1}, {0, -1000}, {800, 380}),
                                 .children = {label("textAttributes", "", UiRect::fill(), "body", 30)}}),
                      button("buttonBlue", "Evolve", UiRect::at({0.5f, 0}, {0, 90}, {360, 120})), UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupHeroInfoInGame>();
        animate(ui);
        auto* tab = ui.root().addComponent<UiButtonTab>();
        for (int i = 0; i < 2; ++i) {
            // The selected tab shows its highlight.
            GameObject& tabObject = ui.object("tab" + std::to_string(i));
            auto* node = tabObject.addComponent<ItemNode>();
            node->itemPositive = Ref<GameObject>(&ui.object("tab" + std::to_string(i) + "On"));
            node->itemNegative = Ref<GameObject>(&ui.object("tab" + std::to_string(i) + "Off"));
            tab->listButtonTab.emplace_back(node);
            const int index = i;
            ui.get<Button>("tab" + std::to_string(i))
                .onClick.addListener<UiButtonTab>(tab, std::function<void(UiButtonTab&)>([index](UiButtonTab& t) { t.onClickTab(index); }));
        }
        p->uiTab = Ref<UiButtonTab>(tab);
        p->panelTalents = Ref<Transform>(ui.object("panelTalents").transform());
        p->panelAttribute = Ref<Transform>(ui.object("panelAttribute").transform());
        p->previewHolder = Ref<Transform>(ui.object("previewHolder").transform());
        p->UITop = Ref<Transform>(ui.object("UITop").transform());
        p->iconStoneGrade = ref<Image>(ui, "iconStoneGrade");
        p->iconProfession = ref<Image>(ui, "iconProfession");
        p->iconElemental = ref<Image>(ui, "iconElemental");
        p->textName = ref<Text>(ui, "textName");
        p->textPower = ref<Text>(ui, "textPower");
        p->textAtk = ref<Text>(ui, "textAtk");
        p->textDef = ref<Text>(ui, "textDef");
        p->textHp = ref<Text>(ui, "textHp");
        p->textProfession = ref<Text>(ui, "textProfession");
        p->textElemental = ref<Text>(ui, "textElemental");
        p->textLevelEquipmentAttack = ref<Text>(ui, "textAtkLevel");
        p->textLevelEquipmentDefense = ref<Text>(ui, "textDefLevel");
        p->textLevelEquipmentHp = ref<Text>(ui, "textHpLevel");
        p->textTalents = ref<Text>(ui, "textTalents");
        p->textAttributes = ref<Text>(ui, "textAttributes");
        for (int i = 0; i < 3; ++i) p->listStar.push_back(ref<Image>(ui, "star" + std::to_string(i)));
        p->buttonBlue = ref<Button>(ui, "buttonBlue");
        ui.onClick("buttonBlue", p, &PopupHeroInfoInGame::onClickButtonBlue);
        ui.onClick("close", p, &PopupHeroInfoInGame::Close);
    }});
}

Popup* showPopupHeroInfoInGame(CanvasGlobal& canvas, RHero* hero) {
    auto* popup = canvas.open<PopupHeroInfoInGame>();
    if (popup) popup->setData(hero);
    return popup;
}

} // namespace Keldo
