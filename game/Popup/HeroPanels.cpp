/*
 * Fills the panels of a hero's details and carries out the upgrades bought there. Panels receive a
 * hero through init() and pass it to their rows, which copy levels, prices and limits from the
 * helper stores into fields and draw from those fields. An upgrade checks, pays, raises the level
 * and then fires OnHeroDataChanged, on which the listening rows and panels read the stores again.
 * Drawing without a refresh first would show old numbers. The remapReferences methods point a
 * cloned panel at its own children instead of those of its source.
 */
#include "Popup/HeroPanels.h"

#include <cstdio>
#include <regex>
#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/AchievementProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/TalentTree.h"
#include "Helper/TextFormat.h"
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "Game/Core/RHero.h"
#include "Popup/LobbyWidgets.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/SkeletonGraphic.h"

namespace Keldo {

using namespace Engine;

namespace {
using LobbyWidgets::setText;
using LobbyWidgets::toast;
// A hero with no stored level reads as 0, and the code below takes any level above 0 as owned.
int heroLevel(const HeroAsset& hero) { return HeroRoster::heroLevelStore().getLevel(hero.id, 0); }
// The event carries a non-const hero while the panels hold const ones, so the asset is looked up
// again by its id.
HeroAsset* mutableHero(const HeroAsset* hero) { return hero ? HeroRoster::getHeroAsset(hero->id) : nullptr; }
// The skill box the lobby's and the run's talent tabs share.
void showSkill(const HeroAsset& hero, const Ref<Text>& name, const Ref<Text>& cooldown, const Ref<Text>& description) {
    if (!hero.listSkill.empty()) {
        setText(name, hero.listSkill.front().skillNameDisplay);
        setText(description, hero.listSkill.front().valueFormation.getFormattedContent());
    }
    char text[48];
    std::snprintf(text, sizeof text, "Cooldown %.1f s", double(hero.skillCD));
    setText(cooldown, text);
}
} // namespace

// Swaps the figure under the holder for a copy of the given hero's preview and leaves the new copy
// in `current`. The old figure goes first, so a null holder or a hero without a preview ends with
// null, an empty `current` and no figure.
GameObject* showHeroFigure(Transform* holder, int heroId, Ref<GameObject>& current, const char* name) {
    if (GameObject* old = current.get()) destroy(old);
    current = {};
    if (!holder) return nullptr;
    auto* figure = holder->gameObject()->getComponent<SkeletonGraphic>();
    // The graphic must let go of the old figure's skeleton here, because the returns below may
    // leave it without a new one.
    if (figure) figure->setSkeleton(nullptr);
    HeroSpinePreview* source = AssetLoader::getHeroSpinePreview(heroId, true);
    if (!source) return nullptr;
    // The loaded preview is a shared source; the changes that follow are made to the copy only.
    GameObject* copy = GameObject::instantiate(*source->gameObject(), holder);
    copy->setName(name);
    current = Ref<GameObject>(copy);
    // The popup writes the hero's name itself.
    if (GameObject* label = copy->findChild("Name")) label->setActive(false);
    auto* preview = copy->getComponent<HeroSpinePreview>();
    if (!preview) return copy;
    // The animation runs on unscaled time, so the figure keeps moving in a popup that is open
    // while game time is slowed or stopped.
    if (SkeletonAnimation* skeleton = preview->animationState())
        skeleton->timeSource = [](float) { return Time::unscaledDeltaTime(); };
    preview->showAnimIdle();
    if (figure) figure->setSkeleton(preview->animationState());
    return copy;
}

// Raises the hero by one level for cards and gold. The refusals come before anything is spent,
// each with its own message, and true is returned only once the level has been raised.
bool upgradeHeroLevel(const HeroAsset& hero) {
    const int level = heroLevel(hero);
    if (level >= HeroRoster::kMaxHeroLevel) {
        toast("This hero has reached the maximum level");
        return false;
    }
    const int cardCost = HeroRoster::getUpgradeCardCost(hero);
    // A hero not owned yet, at level 0, is refused with the same message as one short of cards.
    // Holding exactly the cost is enough.
    if (level <= 0 || HeroRoster::reservedCards().getReservedCards(hero.id) < cardCost) {
        toast(PanelTalents::kNotEnoughCards);
        return false;
    }
    // The price belongs to the current level, so it has to be read before the upgrade below
    // changes that level.
    const int64_t price = HeroRoster::getLevelUpgradeGoldPrice(level);
    if (!HeroRoster::isLevelUpgradeGoldAffordable(level, ResourceCoin::value())) {
        ResourceCoin::showInsufficientToast();
        return false;
    }
    // The last step that can refuse. It stands before the cards are taken, so a failed payment
    // costs nothing.
    if (!ResourceCoin::tryToConsume(price)) return false; // saves and refreshes every coin counter
    // Cards and level are written before the event fires, because its listeners read both stores
    // again.
    HeroRoster::reservedCards().updateReservedCard(hero.id, -cardCost);
    HeroRoster::heroLevelStore().upgrade(hero.id);
    QuestProgress::countStepForQuest(TimedRewardId::QdEnhanceHero, 1);
    AchievementProgress::increasingValue(AchievementType::UpgradeHero, 1);
    // The cells and red dots behind the popup show the new level and price at once.
    OnHeroDataChanged::trigger(mutableHero(&hero));
    return true;
}

float heroStatValue(const HeroAsset& hero, StatType stat) { return heroStatValueAt(hero, stat, heroLevel(hero)); }

// Only the hero's own level can be chosen here; equipment and talents count as they stand now.
// This lets a caller compare two hero levels with everything else equal.
float heroStatValueAt(const HeroAsset& hero, StatType stat, int level) {
    const BuffValue* base = hero.mapBaseStat.find(stat);
    const BuffValue talent = TalentTree::buildTalentBuff().getBuffValue(BuffEntity::Hero, stat);
    // The sources are added up as BuffValue and turned into one number at the end. A stat the hero
    // lacks starts from an empty value, and the level adds 0.1 to the second part for each step,
    // so level 5 adds 0.5.
    const BuffValue total = (base ? *base : BuffValue{}) + BuffValue{0.f, 0.1f * float(level)} +
                            EquipmentForge::getStatBuffValueByLevel(hero, stat) + talent;
    return total.finalValue();
}

// --- ILvHeroTalent ---

void ILvHeroTalent::setData(const HeroTalentAsset& talent, int talentIndex, int heroLevel) {
    // Reaching the unlock level is enough: with an unlock at 10, a hero at 9 shows the lock and
    // one at 10 does not. The two comparisons are exact opposites, so marker and background always
    // agree.
    const int unlockLevel = HeroRoster::getUnlockLevelForTalent(talentIndex);
    if (markerLocked) markerLocked->setActive(heroLevel < unlockLevel);
    if (nodeHudBgLevel) nodeHudBgLevel->setPositive(heroLevel >= unlockLevel);
    setText(textEffect, talent.buff.getFormattedContent());
    setText(textLevelEnable, std::to_string(unlockLevel));
}

void ILvHeroTalent::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textEffect = map.map(textEffect);
    textLevelEnable = map.map(textLevelEnable);
    markerLocked = map.map(markerLocked);
    nodeHudBgLevel = map.map(nodeHudBgLevel);
}

// --- IlvHeroTalent ---

void IlvHeroTalent::setData(const HeroAsset* hero, int index) {
    heroAsset = hero;
    itemIndex = index;
    unlockLevel = HeroRoster::getUnlockLevelForTalent(index);
    // Row 0 shows entry 1 of skillUpgrade, so entry 0 never appears in these rows. With four
    // entries, rows 0 to 2 have a talent and row 3 gets an empty text.
    hasTalent = hero && std::size_t(index + 1) < hero->skillUpgrade.size();
    setText(textLevel, TextFormat::formatLevel(unlockLevel, "Lv."));
    setText(TextInforTalent, hasTalent ? hero->skillUpgrade[std::size_t(index + 1)].getFormattedContent() : "");
    updateUi();
}

void IlvHeroTalent::updateUi() {
    if (!heroAsset || !hasTalent) return;
    const int level = heroLevel(*heroAsset);
    // A hero raised past the unlock level in one step unlocks it all the same.
    if (level >= unlockLevel && !HeroRoster::isHeroTalentUnlocked(unlockLevel)) HeroRoster::setHeroTalentUnlock(unlockLevel);
    if (makerLocked) makerLocked->setActive(level < unlockLevel);
}

// Listens only while enabled, so a row on screen hears of the level that upgradeHeroLevel has just
// raised. The stop in onDisable must match this start.
void IlvHeroTalent::onEnable() { EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this); }
void IlvHeroTalent::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

void IlvHeroTalent::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textLevel = map.map(textLevel);
    TextInforTalent = map.map(TextInforTalent);
    makerLocked = map.map(makerLocked);
}

// --- ILvHeroEquipment ---

void ILvHeroEquipment::setData(const HeroAsset* hero) {
    heroAsset = hero;
    // Set here as well, because refreshValues() returns early on a null hero and would keep the
    // ownership of the hero shown before.
    isOwned = hero && heroLevel(*hero) > 0;
    refreshValues();
    updateUi();
}

// Copies the store's state into the fields that canUpgrade(), upgradeOnce() and updateUi() work
// from. The order counts: the level comes first, as the buff and the price are computed from it,
// and isAdvancement is known before the price is chosen.
void ILvHeroEquipment::refreshValues() {
    if (!heroAsset) return;
    isOwned = heroLevel(*heroAsset) > 0;
    level = isOwned ? EquipmentForge::getLevel(heroAsset->id, statBuff) : 0;
    maxLevel = EquipmentForge::getMaxLevelCanUpgrade(heroAsset->id);
    // The buff grows evenly with the level: an increment of 2.5 at level 4 gives 10, and level 0
    // gives nothing.
    buffValue = EquipmentForge::getValueBuffIncrement(heroAsset->profession, statBuff) * float(level);
    isAdvancement = EquipmentForge::isReachedLevelToUnlock(heroAsset->id, statBuff);
    price = isAdvancement ? EquipmentForge::getPriceAdvancementStoneUpgrade(level)
                          : EquipmentForge::getPriceEnhancementStoneUpgrade(level);
}

// Advancement stones are one pool for every hero, while enhancement stones are held per
// profession. The choice has to match the one upgradeOnce() makes when it pays.
int ILvHeroEquipment::stonesHeld() const {
    if (!heroAsset) return 0;
    return isAdvancement ? EquipmentForge::getReserveStone() : EquipmentForge::getReserveStone(heroAsset->profession);
}

// Judges by the stored fields alone, so refreshValues() must run first whenever stones or levels
// may have changed. Without a hero isOwned is false, which also keeps upgradeOnce() from using a
// null asset.
bool ILvHeroEquipment::canUpgrade() const { return isOwned && stonesHeld() >= price && level < maxLevel; }

void ILvHeroEquipment::updateUi() {
    if (!heroAsset) return;
    setText(textLevel, "Lv." + std::to_string(level) + "/" + std::to_string(maxLevel));
    setText(textValueBuff, "+" + TextFormat::formatNumber(buffValue));
    // Names the level after the hero's present one: a hero at 7 reads "Needs hero Lv.8".
    setText(textLevelRequireToLevelUp, "Needs hero Lv." + std::to_string(heroLevel(*heroAsset) + 1));
    if (iconCurrency) {
        // The fallback name stays when there is no resource holder, or when the holder has no
        // enhancement icon for this profession.
        std::string icon = "enhancement stone";
        if (LobbyResourceHolder* holder = LobbyResourceHolder::instance()) {
            if (isAdvancement) icon = holder->iconEquipmentAdvancementStone;
            else if (const std::string* s = holder->mapIconEquipmentEnhancementStone.find(heroAsset->profession)) icon = *s;
        } else if (isAdvancement) {
            icon = "advancement stone";
        }
        iconCurrency->setSprite(icon);
    }
    setText(textPrice, std::to_string(stonesHeld()) + "/" + std::to_string(price));
    if (nodeUpgrade) {
        // Ownership is tested first, so an unowned hero gets State1 whatever its limits are.
        // State3 means the level cap is reached; State2 covers the rest, including a row that only
        // lacks stones.
        if (!isOwned) nodeUpgrade->setState(TriState::State1);
        else if (EquipmentForge::isReachedMaxLevelCanUpGrade(heroAsset->id, statBuff)) nodeUpgrade->setState(TriState::State3);
        else nodeUpgrade->setState(TriState::State2);
    }
}

void ILvHeroEquipment::onClickLevelUp() {
    refreshValues(); // another row may have spent the stones this one shows
    if (!canUpgrade()) return;
    upgradeOnce();
    refreshValues();
    updateUi();
}

void ILvHeroEquipment::onClickBatchLevelUp() {
    refreshValues();
    // Buys one level at a time, because the price, the stone kind and the limit may differ after
    // each. With 10 stones and a price staying at 4, it buys twice and stops with 2 left. The
    // refresh inside the loop is what lets it end.
    while (canUpgrade()) {
        upgradeOnce();
        refreshValues();
    }
    updateUi();
}

// Does no checking of its own: the caller must have refreshed the fields and seen canUpgrade()
// return true.
void ILvHeroEquipment::upgradeOnce() {
    // The price must be spent before the event below, since a listening PanelEquipment refreshes
    // its cells, this one included, and the field then holds the next level's price.
    if (isAdvancement) EquipmentForge::updateReserveStone(-price);
    else EquipmentForge::updateReserveStone(heroAsset->profession, -price);
    EquipmentForge::increasingLevel(heroAsset->id, statBuff, 1);
    OnHeroDataChanged::trigger(mutableHero(heroAsset));
    QuestProgress::countStepForQuest(TimedRewardId::QdEnhanceEquipment, 1);
    AchievementProgress::increasingValue(AchievementType::UpgradeEquipment, 1);
}

// Levels or stones may have changed while the row was disabled, so it catches up as soon as it is
// shown again.
void ILvHeroEquipment::onEnable() {
    refreshValues();
    updateUi();
}

void ILvHeroEquipment::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textLevel = map.map(textLevel);
    textValueBuff = map.map(textValueBuff);
    textPrice = map.map(textPrice);
    textLevelRequireToLevelUp = map.map(textLevelRequireToLevelUp);
    iconCurrency = map.map(iconCurrency);
    nodeUpgrade = map.map(nodeUpgrade);
}

// --- PanelTalents ---

void PanelTalents::init(const HeroAsset* hero) {
    // A null hero is stored too; refreshPrice() and onClickUpgrade() then do nothing instead of
    // acting on the previous hero.
    heroAsset = hero;
    if (!hero) return;
    for (std::size_t i = 0; i < listItemTalent.size(); ++i)
        if (listItemTalent[i]) listItemTalent[i]->setData(hero, int(i));
    showSkill(*hero, textSkillName, textSkillCooldown, textSkillDescription);
    isHeroOwned = heroLevel(*hero) > 0;
    if (buttonUpgrade) buttonUpgrade->gameObject()->setActive(isHeroOwned);
    refreshPrice();
}

// Uses the same gold and card tests as upgradeHeroLevel, and one result drives both the button and
// the alarm, so the alarm never points to a button that cannot be pressed.
void PanelTalents::refreshPrice() {
    if (!heroAsset) return;
    const int level = heroLevel(*heroAsset);
    goldPrice = HeroRoster::getLevelUpgradeGoldPrice(level);
    cardCost = HeroRoster::getUpgradeCardCost(*heroAsset);
    setText(textPrice, TextFormat::formatNumber(double(goldPrice)) + " coins");
    const bool payable = HeroRoster::isLevelUpgradeGoldAffordable(level, ResourceCoin::value()) &&
                         HeroRoster::reservedCards().getReservedCards(heroAsset->id) >= cardCost;
    if (buttonUpgrade) buttonUpgrade->setInteractable(payable);
    if (alarm) alarm->setActive(payable);
}

void PanelTalents::onClickUpgrade() {
    if (!heroAsset) return;
    // The button may still be live after coins or cards were spent elsewhere: checked again.
    upgradeHeroLevel(*heroAsset);
    // Runs after a refusal as well, as the coins or cards may have changed since the button was
    // last drawn.
    refreshPrice();
}

void PanelTalents::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    panelRoot = map.map(panelRoot);
    alarm = map.map(alarm);
    for (auto& r : listItemTalent) r = map.map(r);
    textSkillName = map.map(textSkillName);
    textSkillCooldown = map.map(textSkillCooldown);
    textSkillDescription = map.map(textSkillDescription);
    textPrice = map.map(textPrice);
    buttonUpgrade = map.map(buttonUpgrade);
}

// --- PanelTalentInGame ---

void PanelTalentInGame::init(const HeroAsset* hero) {
    // Shows the same skill box and talent rows as PanelTalents, but without a price or an upgrade
    // button, so nothing can be spent from here.
    heroAsset = hero;
    if (!hero) return;
    showSkill(*hero, textSkillName, textSkillCooldown, textSkillDescription);
    for (std::size_t i = 0; i < listItemTalent.size(); ++i)
        if (listItemTalent[i]) listItemTalent[i]->setData(hero, int(i));
}

void PanelTalentInGame::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    panelRoot = map.map(panelRoot);
    for (auto& r : listItemTalent) r = map.map(r);
    textSkillName = map.map(textSkillName);
    textSkillCooldown = map.map(textSkillCooldown);
    textSkillDescription = map.map(textSkillDescription);
}

// --- ILvAttribute ---

std::string ILvAttribute::displayName(const std::string& statName) {
    // Splits joined words first and then replaces whole short words: "AtkSpeed" becomes "Atk
    // Speed" and then "Attack Speed". In the other order "Atk" would have no word boundary after
    // it and would stay. The patterns are static, so they are compiled once.
    static const std::regex wordStart("([a-z])([A-Z])");
    static const std::regex shortWords[]{std::regex("\\bAtk\\b"), std::regex("\\bDef\\b"), std::regex("\\bHp\\b")};
    static const char* const longWords[]{"Attack", "Defense", "HP"};
    std::string text = std::regex_replace(statName, wordStart, "$1 $2");
    // The two arrays are paired by position, so a new short word needs its long form at the same
    // index.
    for (std::size_t i = 0; i < std::size(shortWords); ++i) text = std::regex_replace(text, shortWords[i], longWords[i]);
    return text;
}

void ILvAttribute::setData(const std::string& textAttribute, const std::string& textValue_) {
    setText(textDescription, displayName(textAttribute));
    setText(textValue, textValue_);
}

void ILvAttribute::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    itemNodeFrame = map.map(itemNodeFrame);
    textDescription = map.map(textDescription);
    textValue = map.map(textValue);
}

// --- PanelAttributeDetails ---

void PanelAttributeDetails::init(const RHero* hero) {
    // Rows are kept and reused between calls. With 3 rows and 5 stats, 2 more are made; a later
    // hero with 2 stats reuses the first 2 and the other 3 are hidden.
    std::size_t shown = 0;
    if (hero && hero->heroAsset) {
        const HeroBattleStat* battleStat = hero->battleStat();
        for (const auto& [stat, value] : hero->heroAsset->mapBaseStat.entries) {
            if (shown == rows.size()) {
                Transform* layout = layoutAttribute.get();
                GameObject* made = layout && Templates::has(iLvAttribute) ? Templates::instantiate(iLvAttribute, layout) : nullptr;
                ILvAttribute* row = made ? made->getComponent<ILvAttribute>() : nullptr;
                if (!row) {
                    // Logged once rather than at each init. The loop stops here, because the
                    // remaining stats would need the same template, and the rows filled so far
                    // stay visible.
                    Log::once("attribute-row", "PanelAttributeDetails: no attribute row template '" + iLvAttribute + "'");
                    break;
                }
                rows.emplace_back(row);
            }
            ILvAttribute* row = rows[shown].get();
            if (!row) break;
            row->gameObject()->setActive(true);
            // A hero in battle shows its current stat as the battle code words it; without battle
            // stats the asset's base value is shown.
            row->setData(std::string(enumName(stat)),
                         battleStat ? battleStat->getStringValueBuffStat(stat) : TextFormat::formatNumber(value.finalValue()));
            // Alternates the frame from row to row, starting with the positive one.
            if (row->itemNodeFrame) row->itemNodeFrame->setPositive(shown % 2 == 0);
            ++shown;
        }
    }
    // Hides the rows left over from an earlier hero; with a null hero nothing was filled, so every
    // row is hidden.
    for (std::size_t i = shown; i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->setActive(false);
}

int PanelAttributeDetails::shownRows() const {
    int n = 0;
    // Adds 1 for a live, active row and 0 otherwise; the Ref is tested first, so a destroyed row
    // is not touched.
    for (const auto& r : rows) n += r && r->gameObject()->activeSelf();
    return n;
}

void PanelAttributeDetails::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    panelRoot = map.map(panelRoot);
    layoutAttribute = map.map(layoutAttribute);
    for (auto& r : rows) r = map.map(r);
}

// --- PanelEquipment ---

void PanelEquipment::init(const HeroAsset* hero) {
    heroAsset = hero;
    // The cells are given a null hero too, which makes them count as not owned.
    for (auto& cell : listILvEquipment)
        if (cell) cell->setData(hero);
    if (alarm) alarm->setActive(hero && EquipmentForge::canUpgradeEquipment(*hero));
}

// Refreshes every cell whichever hero changed, since cells can draw on the same stones and one
// purchase may make another unaffordable. Values are read before they are drawn.
void PanelEquipment::OnEvent(OnHeroDataChanged) {
    for (auto& cell : listILvEquipment)
        if (cell) {
            cell->refreshValues();
            cell->updateUi();
        }
    if (alarm) alarm->setActive(heroAsset && EquipmentForge::canUpgradeEquipment(*heroAsset));
}

void PanelEquipment::onEnable() { EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this); }
void PanelEquipment::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

void PanelEquipment::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    panelRoot = map.map(panelRoot);
    alarm = map.map(alarm);
    // Each entry is mapped in place, so the list keeps its order and length while the clone's
    // panel refreshes its own cells.
    for (auto& r : listILvEquipment) r = map.map(r);
}

} // namespace Keldo
