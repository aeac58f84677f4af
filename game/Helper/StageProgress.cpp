/*
 * Keeps campaign progress: the reached stage, the selected stage, and per-stage records such as
 * best wave, chests and defense time. init loads the reached index into memory and sets up the
 * selection; the per-stage records are read from the preference store on each call under keys
 * built from the stage index. Stages are numbered from 0 across all maps, and the map table turns
 * that running index into a map and a place in it, and back.
 */
#include "Helper/StageProgress.h"

#include "ZorvFoundation/Utility/Saturated.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Keldo {

using Engine::PreferenceStore;

namespace {

const char* const kReachedKey = "StageProgress_Reached";
const char* const kLastPlayedKey = "StageProgress_LastPlayed";

// Gives for example StageProgress_MaxPassedWave_4. These strings name saved entries, so changing
// their form would orphan existing progress.
std::string stageKey(const char* what, int stageIndex) {
    return std::string("StageProgress_") + what + "_" + std::to_string(stageIndex);
}

// Chest 1 of stage 4 is stored under StageProgress_Chest_4_1.
std::string chestKey(int stageIndex, int chestIndex) {
    return stageKey("Chest", stageIndex) + "_" + std::to_string(chestIndex);
}

void storeInt(const std::string& key, int value) {
    PreferenceStore::setInt(key, value);
    PreferenceStore::save();
}

} // namespace

// The order and the counts decide which map a running index falls on, so changing a row shifts the
// place of every later stage. The counts add up to 100.
const std::vector<WorldMapInfo>& StageProgress::listWorldMap() {
    static const std::vector<WorldMapInfo> maps = {
        {"Verdant Vale", 15}, {"Ashen Steppe", 13}, {"Frost Reach", 8},  {"Sunken Marsh", 12},
        {"Ember Peaks", 14},  {"Gloom Wood", 10},   {"Storm Coast", 15}, {"Sky Citadel", 13},
    };
    return maps;
}

void StageProgress::init() {
    // A fresh pick: its key is built by init and must not gather the suffix twice.
    mCurrentPick = CurrentPick<StageProgress>();
    // The static accessors go through this pointer. While it is null the current stage reads as 0
    // and a new selection is dropped.
    currentPick_ = &mCurrentPick;
    mCurrentPick.init(0, {}, {PrefKey(PrefKeyFamily::StageHelper)});
    totalStageCount_ = kPlayableStageCount;
    reachedIndex_ = PreferenceStore::getInt(kReachedKey, 0);
}

namespace {
// The selection names a stage that has data: winning the last stage leaves it there.
int playableIndex(int index) { return std::clamp(index, 0, StageProgress::kPlayableStageCount - 1); }
} // namespace

int StageProgress::currentStageIndex() { return currentPick_ ? playableIndex(currentPick_->pickedId) : 0; }

void StageProgress::setCurrentSelected(int index) {
    if (currentPick_) currentPick_->setId(playableIndex(index));
}

void StageProgress::setReached(int index) {
    // One past the last stage means every stage is won; anything further is no campaign stage
    // (a dungeon or tower id handed in by a run's end) and must not unlock the campaign.
    if (index < 0 || index > kPlayableStageCount) {
        Engine::Log::warning("StageProgress: " + std::to_string(index) + " is no campaign stage; the reached stage stays " +
                             std::to_string(reachedIndex_));
        return;
    }
    // The index replaces the old one even when it is lower. One past the last stage is stored as
    // given, while the selection is clamped back to the last stage.
    reachedIndex_ = index;
    setCurrentSelected(index);
    storeInt(kReachedKey, index);
}

// With stage 5 reached, stage 6 gives State1, stage 5 gives State2 and stage 4 gives State3.
TriState StageProgress::getReachingState(int stageIndex) {
    if (stageIndex > reachedIndex_) return TriState::State1;
    if (stageIndex == reachedIndex_) return TriState::State2;
    return TriState::State3;
}

TriState StageProgress::getRewardChestState(int stageIndex, int chestIndex) {
    // The reached stage is not won yet, so its chests stay in State1. Chests of earlier stages are
    // in State2 until claimed, then State3.
    if (stageIndex >= reachedIndex_) return TriState::State1;
    return isStageProgressionChestClaimed(stageIndex, chestIndex) ? TriState::State3 : TriState::State2;
}

// Index 30 gives stage id 31. The first two maps hold 15 + 13 = 28 stages, so it lands on map
// index 2, place 2, with map id 3.
StageInfo StageProgress::getStageInfo(int stageIndex) {
    const auto& maps = listWorldMap();
    StageInfo info;
    info.stageIndex = stageIndex;
    info.stageId = stageIndex + 1;
    placeOnMaps(info, maps);
    info.mapId = info.mapIndex + 1;
    return info;
}

// Reverses getStageInfo from the map index and place alone: map 2, place 2 gives 28 + 2 = 30. The
// stored stageIndex is ignored. A place that fits no map gives the total stage count, one past the
// last index.
int StageProgress::getStageIndexFromStageInfo(const StageInfo& info) {
    const auto& maps = listWorldMap();
    int sum = 0;
    for (int i = 0; i < int(maps.size()); ++i) {
        const int count = std::max(0, maps[i].stageCount);
        if (i == info.mapIndex && info.indexInMap >= 0 && info.indexInMap < count) return sum + info.indexInMap;
        sum += count;
    }
    return sum;
}

// Difficulty follows the place within the map and starts over at Easy on each map. Index 30 is
// place 2, so Hard; place 7 and beyond stay at Nightmare.
std::string StageProgress::getStringStageDifficulty(int stageIndex) {
    static const std::array<const char*, 8> texts = {"Easy",   "Normal", "Hard",   "Very Hard",
                                                     "Expert", "Master", "Insane", "Nightmare"};
    const int indexInMap = getStageInfo(stageIndex).indexInMap;
    return texts[std::size_t(std::clamp(indexInMap, 0, int(texts.size()) - 1))];
}

// Chests sit at a third, two thirds and the end of the waves, rounded up: 10 waves give 4, 7 and
// 10. The special case matters for 20 waves, which give 5, 10 and 20 where the formula would give
// 7, 14 and 20.
std::vector<int> StageProgress::getListChestMilestone(int waveCount) {
    if (waveCount == 15 || waveCount == 20) return {5, 10, waveCount};
    return {int(std::ceil(float(waveCount) / 3.f)), int(std::ceil(float(2 * waveCount) / 3.f)), waveCount};
}

int StageProgress::getStageMaxPassedWaveNumber(int stageIndex) {
    return PreferenceStore::getInt(stageKey("MaxPassedWave", stageIndex), 0);
}

void StageProgress::setStageMaxPassedWave(int stageIndex, int maxPassedWave) {
    // Keeps the best run: with 7 stored, 5 or 7 changes nothing and 9 is saved.
    if (maxPassedWave <= getStageMaxPassedWaveNumber(stageIndex)) return;
    storeInt(stageKey("MaxPassedWave", stageIndex), maxPassedWave);
}

bool StageProgress::isStageProgressionChestClaimed(int stageIndex, int chestIndex) {
    return PreferenceStore::getBool(chestKey(stageIndex, chestIndex), false);
}

// Claiming is one-way here; the flag is set to true and nothing in this class's code clears it.
void StageProgress::setIsStageProgressionChestClaimed(int stageIndex, int chestIndex) {
    PreferenceStore::setBool(chestKey(stageIndex, chestIndex), true);
    PreferenceStore::save();
}

int StageProgress::getStageDefenseTime(int stageIndex) {
    return PreferenceStore::getInt(stageKey("DefenseTime", stageIndex), 0);
}

// Unlike the best wave, the newest time replaces the stored one, whether longer or shorter.
void StageProgress::setStageDefenseTime(int stageIndex, int seconds) {
    storeInt(stageKey("DefenseTime", stageIndex), seconds);
}

float StageProgress::getStageRetainedPercent(int stageIndex) {
    return PreferenceStore::getFloat(stageKey("RetainedPercent", stageIndex), 0.f);
}

void StageProgress::setStageRetainedPercent(int stageIndex, float percent) {
    PreferenceStore::setFloat(stageKey("RetainedPercent", stageIndex), percent);
    PreferenceStore::save();
}

// Before any stage has been recorded this is 0, the same as the first stage.
int StageProgress::getLastPlayedStageIndex() { return PreferenceStore::getInt(kLastPlayedKey, 0); }

void StageProgress::setLastPlayedStageIndex(int stageIndex) { storeInt(kLastPlayedKey, stageIndex); }

int StageProgress::getCompleteGameCount() { return PreferenceStore::getInt(kCompleteGameKey, 0); }

void StageProgress::increaseCompleteGameCount() { storeInt(kCompleteGameKey, saturatedAdd(getCompleteGameCount(), 1)); }

} // namespace Keldo
