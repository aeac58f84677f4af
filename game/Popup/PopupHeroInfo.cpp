/*
 * Shows one hero's page and sells its level upgrades. setData takes the hero and runs two passes:
 * buildStaticUi fills what belongs to the hero's identity and sets up the tabs and panels, while
 * updateUi recomputes level, stats, power and prices. A hero-data event repeats only the second
 * pass; a successful upgrade repeats both. The spec functions build the widget tree and
 * bindHeroInfo connects it to the components through string ids, which have to agree on both
 * sides.
 */
#include "Popup/PopupHeroInfo.h"

#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/TextFormat.h"
#include "Popup/HeroInfoLook.h"
#include "Popup/HeroPanels.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/LobbyLook.h"
#include "Popup/LobbySelectedHero.h"
#include "Popup/PopupLook.h"
#include "Popup/PopupSelectHeroSkin.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// Skips a text that is not bound, so the fill methods need no check for each label.
void set(const Ref<Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// Used by both the spec and the binding, so the number of talent rows built and bound stays the
// same.
constexpr int kTalentRows = 4;
// Index i ties together the stat, the name below and the equipment row: 1 is Def, "Armour" and the
// widgets starting with "equipment1". Reorder the two arrays together.
const StatType kEquipmentStats[3] = {StatType::Atk, StatType::Def, StatType::Hp};
const char* const kEquipmentNames[3] = {"Weapon", "Armour", "Amulet"};
} // namespace

// Stores the pointer without copying the asset, so the asset has to outlive its use here. With a
// null hero both passes return at once and the widgets keep what they showed before. The lobby
// selection is changed only when it differs from this hero.
void PopupHeroInfo::setData(const HeroAsset* heroAsset_) {
    heroAsset = heroAsset_;
    // The hero page's selected hero is the one the player last looked at.
    if (UiLobbySelectedHero* selected = UiLobbySelectedHero::instance(); selected && heroAsset)
        if (selected->heroAsset() != heroAsset) selected->setData(heroAsset);
    buildStaticUi();
    updateUi();
}

// Runs for every setData, including the one after a level upgrade, so each step here has to bear
// being repeated on the same widgets.
void PopupHeroInfo::buildStaticUi() {
    if (!heroAsset) return;
    const HeroAsset& hero = *heroAsset;
    // Level 0 stands for a hero the player does not own; updateUi works this out again, so a hero
    // gained while the page is open is picked up there.
    isOwned = HeroRoster::heroLevelStore().getLevel(hero.id, 0) > 0;
    if (UiButtonTab* tab = uiTab.get()) {
        // The tab's call-back holds a Ref and tests it, so a tab change after the popup has gone
        // does nothing.
        Ref<PopupHeroInfo> self(this);
        tab->setData(0, [self] {
            if (self) self->onTabChanged();
        });
    }
    if (panelTalents) panelTalents->init(heroAsset);
    if (panelEquipment) panelEquipment->init(heroAsset);
    // Close turns the holder off, so it has to be turned on again here or a popup filled once more
    // would show no figure.
    if (Transform* holder = previewHolder.get()) {
        // One figure, made again for each hero: a second setData never stacks a second one.
        holder->gameObject()->setActive(true);
        showHeroFigure(holder, hero.id, preview_, kPreviewName);
    }
    const PersistenceAsset& registry = PersistenceAsset::instance();
    // The registry lookups return null for a value without an entry; the icon then keeps the
    // sprite it already has.
    if (iconProfession)
        if (const std::string* s = registry.mapProfession.find(hero.profession)) iconProfession->setSprite(*s);
    if (iconElemental)
        if (const std::string* s = registry.mapElemental.find(hero.elemental)) iconElemental->setSprite(*s);
    if (UITop) UITop->setColor(LobbyResourceHolder::gradeColor(hero.grade));
    if (iconStoneGrade)
        if (const std::string* s = registry.mapStoneHeroInfoGrade.find(hero.grade)) iconStoneGrade->setSprite(*s);
    set(textName, hero.displayName);
    set(textProfession, HeroRoster::getStringProfession(hero.profession));
    set(textElemental, std::string(enumName(hero.elemental)));
    set(textLevelEquipmentAttack, "Lv." + std::to_string(EquipmentForge::getLevel(hero.id, StatType::Atk)));
    set(textLevelEquipmentDefense, "Lv." + std::to_string(EquipmentForge::getLevel(hero.id, StatType::Def)));
    set(textLevelEquipmentHp, "Lv." + std::to_string(EquipmentForge::getLevel(hero.id, StatType::Hp)));
}

// Shows the talents for tab 0 and the equipment for tab 1; without a tab bar it falls back to 0.
// The two panels cover the same area, so both have to be switched at every change.
void PopupHeroInfo::onTabChanged() {
    const int index = uiTab ? uiTab->tabIndex() : 0;
    if (panelTalents && panelTalents->panelRoot) panelTalents->panelRoot->setActive(index == 0);
    if (panelEquipment && panelEquipment->panelRoot) panelEquipment->panelRoot->setActive(index == 1);
}

// Reads everything again from the stores instead of adjusting the old numbers, so it can be called
// at any time and as often as needed. An event that arrives before setData finds no hero and
// changes nothing.
void PopupHeroInfo::updateUi() {
    if (!heroAsset) return;
    const HeroAsset& hero = *heroAsset;
    level = HeroRoster::heroLevelStore().getLevel(hero.id, 0);
    // For a hero not owned the label shows 99 while level stays 0, so the price below is still
    // asked for level 0.
    isOwned = level > 0;
    set(textLevel, TextFormat::formatNumber(isOwned ? level : 99, "Lv."));
    const float atk = heroStatValue(hero, StatType::Atk), def = heroStatValue(hero, StatType::Def),
                hpValue = heroStatValue(hero, StatType::Hp);
    // The cast drops the fraction: 152.9 is shown as 152.
    attack = int(atk);
    defense = int(def);
    hp = int(hpValue);
    // Power is worked out from the unrounded stats, so it can differ from a sum done with the
    // numbers on screen.
    power = HeroRoster::getHeroPower(hero.profession, atk, def, hpValue);
    set(textAtk, std::to_string(attack));
    set(textDef, std::to_string(defense));
    set(textHp, std::to_string(hp));
    set(textPower, std::to_string(power));
    set(textLevelEquipmentAttack, "Lv." + std::to_string(EquipmentForge::getLevel(hero.id, StatType::Atk)));
    set(textLevelEquipmentDefense, "Lv." + std::to_string(EquipmentForge::getLevel(hero.id, StatType::Def)));
    set(textLevelEquipmentHp, "Lv." + std::to_string(EquipmentForge::getLevel(hero.id, StatType::Hp)));
    // Asked for the current level even at the maximum; there the label shows "Max level" instead,
    // so do not take goldPrice alone as a sign that an upgrade is on offer.
    goldPrice = HeroRoster::getLevelUpgradeGoldPrice(level);
    cardCost = HeroRoster::getUpgradeCardCost(hero);
    reservedCards = HeroRoster::reservedCards().getReservedCards(hero.id);
    set(textPrice, level >= HeroRoster::kMaxHeroLevel ? "Max level" : TextFormat::formatNumber(double(goldPrice)) + " coins");
    if (uiSliderReservedCard) uiSliderReservedCard->setData(cardCost, reservedCards);
    // The arrow depends on the spare cards and not on coins: with a cost of 10 it shows at 10
    // cards and hides at 9.
    if (iconLevelUp) iconLevelUp->gameObject()->setActive(reservedCards >= cardCost);
    // Refreshed with the rest, so the talent price also follows a hero-data event.
    if (panelTalents) panelTalents->refreshPrice();
}

// A refused upgrade leaves the page as it is. After a successful one the full setData runs instead
// of updateUi, because the talent and equipment panels have to be initialised again for the new
// level.
void PopupHeroInfo::onClickButtonUpgrade() {
    if (!heroAsset) return;
    if (upgradeHeroLevel(*heroAsset)) setData(heroAsset);
}

void PopupHeroInfo::onClickButtonSkin() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupSelectHeroSkin(*canvas, heroAsset);
}

// Listens only while enabled, and onDisable must mirror this call. Changes made while the popup is
// disabled are not delivered here; they show at the next setData or event.
void PopupHeroInfo::onEnable() {
    Popup::onEnable();
    EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this);
}

void PopupHeroInfo::onDisable() {
    Popup::onDisable();
    EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this);
}

// Differs from the inherited close by hiding the hero figure first. The close button is bound to
// this one; code that calls close directly skips that step.
void PopupHeroInfo::Close() {
    if (previewHolder) previewHolder->gameObject()->setActive(false);
    close();
}

// After cloning, each reference still points into the source tree and is swapped here for its
// counterpart in the copy. A new Ref member has to be added to this list, or the clone would write
// to the original's widgets. heroAsset stays out, as it is shared data and not part of the tree.
void PopupHeroInfo::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    uiTab = map.map(uiTab);
    uiSliderReservedCard = map.map(uiSliderReservedCard);
    panelTalents = map.map(panelTalents);
    panelEquipment = map.map(panelEquipment);
    previewHolder = map.map(previewHolder);
    preview_ = map.map(preview_);
    UITop = map.map(UITop);
    iconStoneGrade = map.map(iconStoneGrade);
    iconLevelUp = map.map(iconLevelUp);
    iconProfession = map.map(iconProfession);
    iconElemental = map.map(iconElemental);
    textName = map.map(textName);
    textLevel = map.map(textLevel);
    textPower = map.map(textPower);
    textAtk = map.map(textAtk);
    textDef = map.map(textDef);
    textHp = map.map(textHp);
    textProfession = map.map(textProfession);
    textElemental = map.map(textElemental);
    textLevelEquipmentAttack = map.map(textLevelEquipmentAttack);
    textLevelEquipmentDefense = map.map(textLevelEquipmentDefense);
    textLevelEquipmentHp = map.map(textLevelEquipmentHp);
    textPrice = map.map(textPrice);
}

namespace {
using namespace PopupLook;
using namespace HeroInfoLook;

// Rows start at -60, -210 and -360, which leaves 10 between rows 140 high. The Locked label, the
// Buttons panel and the Cap label share one spot at the right edge, so just one of them may be
// visible at a time.
UiNode equipmentRow(int i) {
    const std::string id = "equipment" + std::to_string(i);
    return Ui::image(
        {.id = id, .rect = UiRect::at({0.5f, 1}, {0, -60.f - 150.f * float(i)}, {820, 140}), .color = kCell, .raycastTarget = false,
         .children = {label(id + "Name", kEquipmentNames[i], UiRect::at({0, 1}, {110, -30}, {200, 50}), "heading", 30),
                      label(id + "Level", "", UiRect::at({0, 1}, {290, -30}, {160, 50}), "body", 28),
                      label(id + "Value", "", UiRect::at({0, 0}, {110, 40}, {200, 50}), "body", 28),
                      Ui::image({.id = id + "Stone", .rect = UiRect::at({0, 0}, {260, 40}, {44, 44}), .sprite = "enhancement stone",
                                 .raycastTarget = false}),
                      label(id + "Price", "", UiRect::at({0, 0}, {370, 40}, {160, 50}), "body", 28),
                      // Not owned / upgradable / at the hero level's cap.
                      label(id + "Locked", "Get this hero first", UiRect::at({1, 0.5f}, {-170, 0}, {320, 60}), "caption", 26),
                      Ui::panel({.id = id + "Buttons", .rect = UiRect::at({1, 0.5f}, {-170, 0}, {320, 120}),
                                 .children = {button(id + "Up", "Level up", UiRect::at({0, 0.5f}, {0, 0}, {150, 90})),
                                              button(id + "Batch", "Max", UiRect::at({1, 0.5f}, {0, 0}, {150, 90}), "secondary")}}),
                      label(id + "Cap", "", UiRect::at({1, 0.5f}, {-170, 0}, {320, 60}), "caption", 26)}});
}

// Describes the widget tree only; texts left empty here are filled once a hero is set. The talent
// and equipment children are gathered first and then moved into their panels, so those two vectors
// must not be used after the return expression.
UiNode heroInfoSpec() {
    std::vector<UiNode> talents{label("textSkillName", "", UiRect::at({0.5f, 1}, {0, -30}, {820, 50}), "heading", 32),
                                label("textSkillCooldown", "", UiRect::at({0.5f, 1}, {0, -75}, {820, 40}), "caption", 26),
                                label("textSkillDescription", "", UiRect::at({0.5f, 1}, {0, -130}, {820, 70}), "body", 26)};
    // A pitch of 74 with a height of 66 leaves 8 between neighbouring rows.
    for (int i = 0; i < kTalentRows; ++i) talents.push_back(talentRow(i, {.top = -200, .pitch = 74, .height = 66}));
    talents.push_back(button("buttonTalentUpgrade", "Level up", UiRect::at({0.5f, 0}, {0, 20}, {420, 100})));
    talents.push_back(label("textTalentPrice", "", UiRect::at({0.5f, 0}, {330, 70}, {220, 40}), "caption", 26));
    talents.push_back(Ui::image({.id = "talentAlarm", .rect = UiRect::at({0.5f, 0}, {200, 110}, {30, 30}), .color = Color::rgba8(230, 40, 40),
                                 .sprite = "dot", .raycastTarget = false}));
    std::vector<UiNode> equipment;
    for (int i = 0; i < 3; ++i) equipment.push_back(equipmentRow(i));
    equipment.push_back(Ui::image({.id = "equipmentAlarm", .rect = UiRect::at({1, 1}, {-20, -20}, {30, 30}), .color = Color::rgba8(230, 40, 40),
                                   .sprite = "dot", .raycastTarget = false}));

    std::vector<UiNode> top = header(480);
    // Puts the level label third among the header's children. This needs header to return at least
    // two nodes, since an insert position past the end is undefined.
    top.insert(top.begin() + 2, label("textLevel", "", UiRect::at({0, 1}, {300, -95}, {300, 50}), "bodyLeft", 34));
    return frame("Hero", {980, 1720},
                 {Ui::image({.id = "UITop", .rect = UiRect::top(290, 150), .color = Color::rgba8(44, 50, 70), .raycastTarget = false,
                             .children = std::move(top)}),
                  statRow("textAtk", "Attack", -450), statRow("textDef", "Defense", -510), statRow("textHp", "HP", -570),
                  LobbyLook::reservedCardSlider("sliderCards", UiRect::at({0.5f, 1}, {-170, -650}, {420, 44})),
                  Ui::image({.id = "iconLevelUp", .rect = UiRect::at({0.5f, 1}, {70, -650}, {50, 50}), .color = Color::rgba8(90, 220, 90),
                             .sprite = "arrow up", .raycastTarget = false}),
                  button("buttonUpgrade", "Level up", UiRect::at({0.5f, 1}, {250, -650}, {300, 90})),
                  label("textPrice", "", UiRect::at({0.5f, 1}, {250, -748}, {300, 36}), "caption", 26),
                  button("buttonSkin", "Skins", UiRect::at({0.5f, 1}, {-170, -750}, {220, 70}), "secondary"),
                  tabButton(0, "Talents", -200, -870), tabButton(1, "Equipment", 200, -870),
                  Ui::panel({.id = "panelTalents", .rect = UiRect::at({0.5f, 1}, {0, -930}, {860, 760}), .children = std::move(talents)}),
                  Ui::panel({.id = "panelEquipment", .rect = UiRect::at({0.5f, 1}, {0, -930}, {860, 760}), .children = std::move(equipment)}),
                  UiPieces::closeButton()});
}

// Runs on a tree built by heroInfoSpec: components are added to the named objects, their
// references filled and the clicks connected. It sets no hero, so the page stays blank until
// setData.
void bindHeroInfo(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupHeroInfo>();
    animate(ui);
    // The 2 matches the tab buttons 0 and 1 of the spec and the two indices that onTabChanged
    // knows.
    p->uiTab = Ref<UiButtonTab>(bindTabs(ui, 2));
    p->uiSliderReservedCard = Ref<UiSliderReservedCard>(LobbyLook::bindReservedCardSlider(ui, "sliderCards"));

    auto* talents = bindTalentPanel<PanelTalents>(ui, kTalentRows);
    talents->alarm = Ref<GameObject>(&ui.object("talentAlarm"));
    talents->textPrice = ref<Text>(ui, "textTalentPrice");
    talents->buttonUpgrade = buttonRef(ui, "buttonTalentUpgrade");
    ui.onClick("buttonTalentUpgrade", talents, &PanelTalents::onClickUpgrade);
    p->panelTalents = Ref<PanelTalents>(talents);

    auto* equipment = ui.object("panelEquipment").addComponent<PanelEquipment>();
    equipment->panelRoot = Ref<GameObject>(&ui.object("panelEquipment"));
    equipment->alarm = Ref<GameObject>(&ui.object("equipmentAlarm"));
    // Builds one row component per stat, in the order of kEquipmentStats, using the same
    // "equipment" + i prefix as equipmentRow.
    for (int i = 0; i < 3; ++i) {
        const std::string id = "equipment" + std::to_string(i);
        auto* row = ui.object(id).addComponent<ILvHeroEquipment>();
        row->statBuff = kEquipmentStats[i];
        row->textLevel = ref<Text>(ui, id + "Level");
        row->textValueBuff = ref<Text>(ui, id + "Value");
        row->textPrice = ref<Text>(ui, id + "Price");
        row->textLevelRequireToLevelUp = ref<Text>(ui, id + "Cap");
        row->iconCurrency = ref<Image>(ui, id + "Stone");
        // The order of the items carries the meaning: first the hint for a hero not owned, then
        // the upgrade buttons, then the level cap. Whoever drives the node relies on it.
        auto* node = ui.object(id + "Locked").addComponent<ItemNode3>();
        node->item1 = Ref<GameObject>(&ui.object(id + "Locked"));
        node->item2 = Ref<GameObject>(&ui.object(id + "Buttons"));
        node->item3 = Ref<GameObject>(&ui.object(id + "Cap"));
        row->nodeUpgrade = Ref<ItemNode3>(node);
        // Both clicks go to the row and not to the popup, so each row upgrades its own statBuff.
        ui.onClick(id + "Up", row, &ILvHeroEquipment::onClickLevelUp);
        ui.onClick(id + "Batch", row, &ILvHeroEquipment::onClickBatchLevelUp);
        equipment->listILvEquipment.emplace_back(row);
    }
    p->panelEquipment = Ref<PanelEquipment>(equipment);

    bindHeader(ui, p);
    p->iconLevelUp = ref<Image>(ui, "iconLevelUp");
    // The level label is bound here because this file's spec inserts it into the header itself.
    p->textLevel = ref<Text>(ui, "textLevel");
    p->textPrice = ref<Text>(ui, "textPrice");
    ui.onClick("buttonUpgrade", p, &PopupHeroInfo::onClickButtonUpgrade);
    ui.onClick("buttonSkin", p, &PopupHeroInfo::onClickButtonSkin);
    ui.onClick("close", p, &PopupHeroInfo::Close);
}
} // namespace

// Passes the two functions on as a pair, as neither works without the other: an id renamed in the
// spec also has to change in the binding.
void registerPopupHeroInfoLook() { PopupLook::add<PopupHeroInfo>(&heroInfoSpec, &bindHeroInfo); }

// Returns null when the canvas opens no popup, so callers have to check the result before using
// it.
Popup* showPopupHeroInfo(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupHeroInfo>();
    if (popup) popup->setData(heroAsset);
    return popup;
}

} // namespace Keldo
