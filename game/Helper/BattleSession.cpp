/*
 * Carries the chosen stage, clock and time scale from the lobby into a run and charges for the
 * entry. An entry is paid first and then goes through enterGame, which reads the session's stage
 * id, so the id must be set before that call. The rest serves the battle: effect end times,
 * prices, the combined outer buffs and reusable enemy lists. The state is static and has no
 * locking, so calls must not overlap between threads.
 */
#include "Helper/BattleSession.h"

#include "Helper/EnemyLookup.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResearchProgress.h"
#include "Helper/DungeonProgress.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/StaminaStore.h"
#include "Helper/TalentTree.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "Popup/PopupBuyStamina.h"

namespace Keldo {

using Engine::PreferenceStore;

bool BattleSession::checkToEnterGameStage(int stageIndex) {
    // Set before the payment because the stamina cost is looked up from stageId_; index 0 becomes
    // stage 1.
    setStageId(stageIndex + 1);
    if (!StaminaStore::tryToConsume(StaminaStore::getStaminaCostForStage(stageId_), false)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupBuyStamina(*canvas);
        return false;
    }
    enterGame();
    return true;
}

bool BattleSession::checkToEnterGameDungeon(const StageInfo& stageInfo) {
    if (stageInfo.stageId / 1000 - 1 >= 0 && stageInfo.stageId / 1000 - 1 <= 2 && !AssetLoader::getStageAsset(stageInfo.stageId)) {
        // Refused before the ticket: a board with no stage would take it for nothing.
        Engine::Log::error("BattleSession: dungeon stage " + std::to_string(stageInfo.stageId) + " has no stage data; the entry is refused");
        return false;
    }
    bool paid = false;
    // The thousands digit picks the ticket: 2003 / 1000 - 1 = 1 takes a soul ticket. Ids outside
    // 1000 to 3999 skip the data check above and are refused by the default case.
    switch (stageInfo.stageId / 1000 - 1) {
    case 0: paid = ResourceGoldDungeonTicket::tryToConsume(1); break;
    case 1: paid = ResourceSoulDungeonTicket::tryToConsume(1); break;
    case 2: paid = ResourceTimeDungeonTicket::tryToConsume(1); break;
    default: return false;
    }
    if (!paid) return false;
    // The run and the quest hook read the session's stage: it must be the dungeon's, not the
    // campaign stage chosen last.
    setStageId(stageInfo.stageId);
    enterGame();
    return true;
}

void BattleSession::enterGame() {
    SceneSwitcher::performSceneTransition(SceneSwitcher::kSceneBoard, Engine::LoadSceneMode::Single, true,
                                          SceneSwitcher::kFadeInDuration, SceneSwitcher::kStayDuration,
                                          SceneSwitcher::kFadeOutDuration, {});
    QuestProgress::onEnterGame(stageId_);
}

// The tests run from the highest range down, so their order matters: 10000 is MagicTower, 1000 is
// Dungeon, 999 is Stage, and 0 or less is None.
PlayMode BattleSession::getPlayMode(int id) {
    if (id > 9999) return PlayMode::MagicTower;
    if (id > 999) return PlayMode::Dungeon;
    if (id > 0) return PlayMode::Stage;
    return PlayMode::None;
}

int BattleSession::getStageEnemyLevel(int id) {
    if (getPlayMode(id) != PlayMode::Dungeon) return id;
    // The + 1 makes the first dungeon stage level 1: with a base of 2001, id 2003 gives 3.
    return id - DungeonProgress::idBase(DungeonProgress::getDungeonType(id)) + 1;
}

void BattleSession::setTimeGetter(OztGetter<float> clock, OztGetter<float> frameTime) {
    timeGetter_ = std::move(clock);
    deltaTimeGetter_ = std::move(frameTime);
}

// Going from 1 to 2 keeps 1 for setLastTimeScale to restore. Setting the same scale twice
// overwrites that memory, so a restore then changes nothing. Both fields are updated before the
// event, so listeners read the new pair.
void BattleSession::setTimeScale(float scale) {
    lastTimeScale_ = timeScale_;
    timeScale_ = scale;
    EventBus::TriggerEvent(OnTimeScaleChangedEvent{});
}

float BattleSession::getEffectEndTime(float duration) {
    if (duration < 0.f) return kUntilRemovedEndTime;
    return timeGetter_() + duration;
}

void BattleSession::calculateScreenToWorldFactor() {
    const Engine::Camera* camera = Engine::Camera::main();
    const float screenHeight = Engine::Engine::instance().backend().screenSize().y;
    // Without a camera or a screen height the earlier factor stays in place, and the division by 0
    // is avoided.
    if (!camera || screenHeight <= 0.f) return;
    // The orthographic size is half the view height, hence the 2: size 5 on a 1000-pixel-high
    // screen gives 0.01 world units per pixel.
    screenToWorldFactor_ = 2.f * camera->orthographicSize() / screenHeight;
}

float BattleSession::getSizeXScene() { return UiWidthScaler::WidthScaleAll(); }

int BattleSession::getPrice(Grade grade) {
    switch (grade) {
    case Grade::Common: return 50;
    case Grade::Rare: return 250;
    case Grade::Epic: return 1000;
    case Grade::Legendary: return 2500;
    default: return 0;
    }
}

const EnemyAsset* BattleSession::getEnemyAsset(int enemyId) { return EnemyLookup::getEnemyAsset(enemyId); }

// Built afresh on every call and returned by value; the session keeps no copy, so a caller that
// holds the result must build again to pick up later upgrades.
BuffHolder BattleSession::buildOutterBuff() {
    BuffHolder holder;
    holder.stack(TalentTree::buildTalentBuff());
    holder.stack(HeroRoster::buildHeroTalentBuff());
    holder.stack(RelicRoster::buildOutterBuff());
    holder.stack(ResearchProgress::buildResearchBuff());
    return holder;
}

int BattleSession::getSpeedBoostAppliedCount() { return PreferenceStore::getInt(kSpeedBoostKey, 0); }

void BattleSession::increaseSpeedBoostAppliedCount() {
    PreferenceStore::setInt(kSpeedBoostKey, getSpeedBoostAppliedCount() + 1);
    PreferenceStore::save();
}

// Shares its scratch list with sliceNonAlloc, so either call replaces the other's result. Only the
// pointers are copied; the enemies still belong to their owner.
std::vector<Enemy*>* BattleSession::extractToListNonAlloc(const std::vector<Enemy*>* list) {
    if (!list || list->empty()) return nullptr;
    scratchFirst_.assign(list->begin(), list->end());
    return &scratchFirst_;
}

std::vector<Enemy*>* BattleSession::sliceNonAlloc(const std::vector<Enemy*>* list, int start, int end) {
    if (!list || list->empty()) return nullptr;
    // Both ends are clamped: for five elements, 1 to 3 gives three of them and 3 to 9 gives the
    // last two. A start beyond the end gives an empty list, not null.
    const int last = end == -1 ? int(list->size()) - 1 : std::min(end, int(list->size()) - 1);
    // The source must not be the shared scratch list itself, since this would empty it before the
    // copy.
    scratchFirst_.clear();
    for (int i = std::max(start, 0); i <= last; ++i) scratchFirst_.push_back((*list)[std::size_t(i)]);
    return &scratchFirst_;
}

std::vector<Enemy*>* BattleSession::sampleNonAlloc(const std::vector<Enemy*>* list, int count) {
    if (!list || list->empty()) return nullptr;
    // Picks are removed from this working copy, which leaves the caller's list whole and prevents
    // repeats. Asking for 5 out of 3 returns all 3, and a count of 0 returns an empty list.
    scratchSecond_.assign(list->begin(), list->end());
    scratchThird_.clear();
    for (int i = 0; i < count && !scratchSecond_.empty(); ++i)
        scratchThird_.push_back(ListExtensions::takeOne(scratchSecond_));
    return &scratchThird_;
}

} // namespace Keldo
