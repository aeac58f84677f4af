/*
 * Drives the hero page's selected-hero panel, its stat box, and the cells that show a hero with
 * its card progress. setData() stores a hero and draws its fixed parts, then a refresh reads
 * level, cost and spare cards from HeroRoster. The panel keeps the hero's own level, while the
 * stat box keeps the previewed one, and the simulate buttons move the second without going below
 * the first. OnHeroDataChanged makes the panel and the cells read the roster again when it names
 * their hero.
 */
#include "Popup/LobbySelectedHero.h"

#include <algorithm>
#include <string>

#include "AssetData/HeroAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/HeroRoster.h"
#include "Helper/TextFormat.h"
#include "Popup/HeroPanels.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/LobbyWidgets.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
using LobbyWidgets::setText;
using LobbyWidgets::toast;
// 0 is read as "not owned" by the panel.
int storedLevel(const HeroAsset& hero) { return HeroRoster::heroLevelStore().getLevel(hero.id, 0); }
// Adding 0.5 before the cut to int rounds to the nearest percent: 0.256 becomes 26.1 and prints
// "26%", where a plain cut would print "25%".
std::string percent(float fraction) { return std::to_string(int(fraction * 100.f + 0.5f)) + "%"; }
} // namespace

// --- UiLobbyHeroStat ---

void UiLobbyHeroStat::simulate(Grade, int level) {
    // Stored even when no hero is set, because the simulate buttons step from this value.
    level_ = level;
    setText(textLevel, TextFormat::formatLevel(level, "Lv."));
    if (!hero_) return;
    // Attack follows the previewed level and is cut to a whole number. The two crit texts below
    // come from the base stats, so they stay the same at each level; a missing entry shows as 0%.
    setText(textAttack, std::to_string(int(heroStatValueAt(*hero_, StatType::Atk, level))));
    const BuffValue* critRate = hero_->mapBaseStat.find(StatType::CritRate);
    const BuffValue* critDamage = hero_->mapBaseStat.find(StatType::CritDamage);
    // Rates are written in the data as a value or as a percent: either is the fraction.
    setText(textCritRate, percent(critRate ? critRate->value + critRate->percent : 0.f));
    setText(textCritDamage, percent(critDamage ? critDamage->value + critDamage->percent : 0.f));
}

void UiLobbyHeroStat::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textAttack = map.map(textAttack);
    textCritRate = map.map(textCritRate);
    textCritDamage = map.map(textCritDamage);
    textReroll = map.map(textReroll);
    textStartCoin = map.map(textStartCoin);
    textLevel = map.map(textLevel);
}

// --- UiLobbySelectedHero ---

void UiLobbySelectedHero::setData(const HeroAsset* hero) {
    heroAsset_ = hero;
    if (!hero) return;
    setText(textName, hero->displayName);
    if (previewContainer) previewContainer->setSprite(hero->preview);
    if (markerQualityGrade) markerQualityGrade->setColor(LobbyResourceHolder::gradeColor(hero->grade));
    // Must come before refresh(), which runs simulate() and would otherwise show the previous
    // hero's attack.
    if (uiStat) uiStat->setHero(hero);
    // onClickButtonSelect() turns this button off, and refresh() does not turn it back on, so a
    // newly set hero has to.
    if (buttonSelect) buttonSelect->setInteractable(true);
    refresh();
    OnSelectingItemChanged record;
    EventBus::TriggerEvent(record);
}

void UiLobbySelectedHero::refresh() {
    if (!heroAsset_ || !HeroRoster::isPublished()) return;
    const HeroAsset& hero = *heroAsset_;
    // Has to be set before updateSimulateButtons(), which compares the preview with it.
    level = storedLevel(hero);
    const bool owned = level > 0;
    // The preview starts again from the hero's own level.
    updateSimulateButtons(level);
    if (nodeUnlocked) nodeUnlocked->setPositive(owned);
    if (buttonUnlock) buttonUnlock->setInteractable(!owned);
    const int cardCost = HeroRoster::getUpgradeCardCost(hero);
    const int spare = HeroRoster::reservedCards().getReservedCards(hero.id);
    if (sliderReservedCard) sliderReservedCard->setData(cardCost, spare);
    if (buttonUpgrade) buttonUpgrade->setInteractable(owned && level < kMaxLevel && spare >= cardCost);
}

void UiLobbySelectedHero::updateSimulateButtons(int previewLevel) {
    const int shown = std::clamp(previewLevel, 1, kMaxLevel);
    if (buttonSimulateNext) buttonSimulateNext->setActive(shown < kMaxLevel);
    // Back is offered only above the hero's own level. At own level 5, a preview of 5 hides it and
    // 6 shows it. The test against 1 serves a hero not owned: its level is 0, so the shown level 1
    // would pass as higher although nothing lies below it.
    if (buttonSimulatePrev) buttonSimulatePrev->setActive(std::min(previewLevel, kMaxLevel) > 1 && shown > level);
    if (uiStat && heroAsset_) uiStat->simulate(heroAsset_->grade, shown);
}

void UiLobbySelectedHero::onClickButtonSimulateNextLevel() {
    if (uiStat) updateSimulateButtons(std::min(uiStat->level() + 1, kMaxLevel));
}

void UiLobbySelectedHero::onClickButtonSimulatePrevLevel() {
    // Stops at the hero's own level: from a preview of 7 with own level 6, the first tap gives 6
    // and the next stays there.
    if (uiStat) updateSimulateButtons(std::max(uiStat->level() - 1, level));
}

void UiLobbySelectedHero::onClickButtonResetLevel() { updateSimulateButtons(level); }

void UiLobbySelectedHero::onClickButtonSelect() {
    if (buttonSelect) buttonSelect->setInteractable(false);
    // The event carries the roster's asset looked up by id, or null when no hero is set; the
    // listeners in this file ignore null.
    OnHeroDataChanged::trigger(heroAsset_ ? HeroRoster::getHeroAsset(heroAsset_->id) : nullptr);
}

void UiLobbySelectedHero::onClickButtonUnlock() { toast(kUnlockToast); }

void UiLobbySelectedHero::onClickButtonUpgrade() {
    if (!heroAsset_) return;
    if (level > kMaxLevel - 1) {
        toast(kMaxLevelToast);
        return;
    }
    // The level is bought here as in the hero's detail: each short price a toast, nothing spent.
    if (upgradeHeroLevel(*heroAsset_)) refresh();
}

void UiLobbySelectedHero::OnEvent(OnHeroDataChanged e) {
    if (heroAsset_ && e.heroAsset && e.heroAsset->id == heroAsset_->id) refresh();
}

void UiLobbySelectedHero::onEnable() {
    // Catches up on changes made while the panel was disabled and not listening.
    if (heroAsset_) refresh();
    EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this);
}

void UiLobbySelectedHero::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

void UiLobbySelectedHero::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    markerQualityGrade = map.map(markerQualityGrade);
    previewContainer = map.map(previewContainer);
    textName = map.map(textName);
    sliderReservedCard = map.map(sliderReservedCard);
    nodeUnlocked = map.map(nodeUnlocked);
    buttonSelect = map.map(buttonSelect);
    buttonUpgrade = map.map(buttonUpgrade);
    buttonUnlock = map.map(buttonUnlock);
    uiStat = map.map(uiStat);
    buttonSimulateNext = map.map(buttonSimulateNext);
    buttonSimulatePrev = map.map(buttonSimulatePrev);
}

// --- UiHeroProgression ---

void UiHeroProgression::setData(int heroLevel, int cardCount, int price) {
    setText(textLevel1, std::to_string(heroLevel));
    // The fill is the share of the price covered, held between 0 and 1: 3 cards of 10 give 0.3,
    // and 12 of 10 give 1. A price of 0 or less is never divided by; it counts as full with at
    // least one card and as empty with none.
    const float x = price > 0 ? std::clamp(float(cardCount) / float(price), 0.f, 1.f) : (cardCount > 0 ? 1.f : 0.f);
    if (cardProgressBar) {
        // The partial bar and the full bar replace each other at exactly 1. The text below keeps
        // the real counts, such as "12/10".
        cardProgressBar->gameObject()->setActive(x < 1.f);
        cardProgressBar->setFillAmount(x);
    }
    if (fullfilledProgressBar) fullfilledProgressBar->setActive(x >= 1.f);
    setText(textCardProgress, std::to_string(cardCount) + "/" + std::to_string(price));
    if (nodeLevelUpgradableActive) nodeLevelUpgradableActive->setPositive(x >= 1.f);
}

void UiHeroProgression::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textLevel1 = map.map(textLevel1);
    textCardProgress = map.map(textCardProgress);
    cardProgressBar = map.map(cardProgressBar);
    nodeLevelUpgradableActive = map.map(nodeLevelUpgradableActive);
    fullfilledProgressBar = map.map(fullfilledProgressBar);
}

// --- ILvLobbyAcquiredHero ---

void ILvLobbyAcquiredHero::setData(const HeroAsset* hero) {
    heroAsset = hero;
    if (!hero) return;
    setText(textName, hero->displayName);
    if (imageCard) imageCard->setSprite(hero->preview);
    updateUi();
}

// Reads level, spare cards and cost afresh. It is harmless without a hero or before the roster is
// published, so onEnable() can call it without checking.
void ILvLobbyAcquiredHero::updateUi() {
    if (!heroAsset || !HeroRoster::isPublished()) return;
    heroLevel = storedLevel(*heroAsset);
    if (heroProgression)
        heroProgression->setData(heroLevel, HeroRoster::reservedCards().getReservedCards(heroAsset->id),
                                 HeroRoster::getUpgradeCardCost(*heroAsset));
}

void ILvLobbyAcquiredHero::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupHeroInfo(*canvas, heroAsset);
}

void ILvLobbyAcquiredHero::OnEvent(OnHeroDataChanged e) {
    // Compared by id, so the event may carry a different pointer for the same hero.
    if (heroAsset && e.heroAsset && e.heroAsset->id == heroAsset->id) updateUi();
}

void ILvLobbyAcquiredHero::onEnable() {
    updateUi();
    EventListenerExtensions::StartEventListener<OnHeroDataChanged>(this);
}

void ILvLobbyAcquiredHero::onDisable() { EventListenerExtensions::StopEventListener<OnHeroDataChanged>(this); }

void ILvLobbyAcquiredHero::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textName = map.map(textName);
    imageCard = map.map(imageCard);
    heroProgression = map.map(heroProgression);
}

} // namespace Keldo
