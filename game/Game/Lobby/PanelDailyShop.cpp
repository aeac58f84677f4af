/*
 * Sets up the daily shop's slots once and keeps its time-left text running. Set-up reads the
 * DailyShop snapshot, takes a step if one is available and passes that result to the slots
 * together with this panel, which can list the keys in use and draw a profession outside them. The
 * countdown is a separate sequence that can be restarted without touching the slots.
 */
#include "Game/Lobby/PanelDailyShop.h"

#include <algorithm>

#include "AssetData/EnumNames.h"
#include "Game/Lobby/ItemPackageDailyShop.h"
#include "Helper/GameConstants.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Random.h"

namespace Keldo {

void PanelDailyShop::onStart() {
    isStarted = true;
    init();
    restartCountdown();
}

void PanelDailyShop::onEnable() {
    // Does nothing until onStart has run, since onStart begins the countdown itself after init.
    if (isStarted) restartCountdown();
}

void PanelDailyShop::onApplicationFocus(bool hasFocus) {
    // A running countdown only subtracts one per wait, so on return it is restarted to read the
    // remaining time afresh.
    if (hasFocus && isStarted) restartCountdown();
}

void PanelDailyShop::onApplicationPause(bool paused) {
    if (!paused && isStarted) restartCountdown();
}

void PanelDailyShop::init() {
    // Read before the step is taken below, so that reload reflects what was available on entry.
    const TimedRewardSnapshot snapshot = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyShop, false);
    // Filled before the slots are set up, because getRandomProfessionWithFilter draws from this
    // list.
    listProfession.clear();
    for (const auto& [profession, name] : EnumNames<Profession>::entries) listProfession.push_back(profession);
    const bool reload = snapshot.availableCount > 0;
    if (reload) TimedRewardSchedule::countToNextReward(TimedRewardId::DailyShop, 1);
    for (size_t i = 0; i < listItemPackageDailyShop.size(); ++i)
        if (ItemPackageDailyShop* slot = listItemPackageDailyShop[i].get()) slot->setData(*this, int(i), reload);
    EventBus::TriggerEvent(CheckNotificationEvent{});
}

const std::vector<int>& PanelDailyShop::getListAffectedKeyExclusive(PackageType packageType) {
    // The returned reference is to this member, so the next call overwrites what an earlier caller
    // still holds.
    listExclusiveKey.clear();
    for (const auto& ref : listItemPackageDailyShop)
        if (const ItemPackageDailyShop* slot = ref.get(); slot && slot->packageType == packageType)
            listExclusiveKey.push_back(slot->entityAffectedKey());
    return listExclusiveKey;
}

Profession PanelDailyShop::getRandomProfessionWithFilter(const std::vector<int>& exclude) const {
    std::vector<Profession> candidates;
    for (Profession profession : listProfession)
        if (profession != Profession::None && std::find(exclude.begin(), exclude.end(), int(profession)) == exclude.end())
            candidates.push_back(profession);
    // Must come before the draw, which needs at least one element to index.
    if (candidates.empty()) return Profession::None;
    return candidates[size_t(Engine::Random::range(0, int(candidates.size())))];
}

void PanelDailyShop::setTextTimeLeft(int64_t seconds) {
    if (Engine::Text* text = textTimeLeft.get())
        text->setText(StringUtils::FormatString(kTimeLeftFormat, StringUtils::formatTimerHours(seconds, kTimerFormat)));
}

void PanelDailyShop::restartCountdown() {
    // Stops the previous sequence first; otherwise two would write the same text.
    if (countdown_) stopSequence(countdown_);
    countdown_ = startSequence(countdown());
}

Engine::Sequence PanelDailyShop::countdown() {
    // Starting from 2, the text shows 2, 1 and 0 and the sequence ends; a negative start shows
    // nothing.
    int64_t seconds = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyShop, true).secondsToNext;
    while (seconds >= 0) {
        setTextTimeLeft(seconds);
        co_await Engine::waitSeconds(GameConstants::waitOneSecond);
        --seconds;
    }
}

void PanelDailyShop::remapReferences(const Engine::CloneMap& map) {
    for (auto& slot : listItemPackageDailyShop) slot = map.map(slot);
    textTimeLeft = map.map(textTimeLeft);
}

} // namespace Keldo
