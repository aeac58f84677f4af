/*
 * Counts what can be claimed from quests and achievements and keeps the number for the buttons'
 * red dots. The static counters read the assets and progress helpers, and the instances store the
 * result at start, on refresh and after their popup closes. The quest button also recounts on each
 * quest step event while enabled, and switches its shine along with the number.
 */
#include "Popup/Entrances/QuestEntrances.h"

#include "AssetData/PersistenceAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

int MetaQuest::countClaimable() {
    int count = 0;
    for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset)
        if (QuestProgress::isReadyClaim(QuestProgress::getRewardSnapshot(quest.timedInfo.rewardId))) ++count;
    // The day's stars are read through the store's own day rule: yesterday's never count.
    const int stars = QuestProgress::getClaimedDailyQuestStar();
    const auto& milestones = QuestProgress::milestones;
    // The list position doubles as the claim index. With milestones at 20, 40 and 60 stars, 45
    // stars and the first claimed, this adds 1.
    for (size_t i = 0; i < milestones.size(); ++i)
        if (milestones[i].stars <= stars && !QuestProgress::isClaimedMilestone(TimedCycle::Daily, int(i))) ++count;
    return count;
}

void MetaQuest::recount() {
    count_ = countClaimable();
    if (GameObject* shine = fxShine.get()) shine->setActive(count_ > 0);
}

void MetaQuest::onStart() {
    Ref<MetaQuest> self(this);
    auto first = [self] {
        if (MetaQuest* entrance = self.get()) entrance->recount();
    };
    // The first count waits for initialization when an InitScript exists; the Ref covers a button
    // destroyed during that wait.
    if (InitScript* init = InitScript::instance()) init->waitForInitializationComplete(first);
    else first();
}

void MetaQuest::onEnable() { EventBus::AddListener<OnQuestStepCounted>(this); }

void MetaQuest::onDisable() { EventBus::RemoveListener<OnQuestStepCounted>(this); }

void MetaQuest::opened(PopupQuest& popup) {
    Ref<MetaQuest> self(this);
    popup.setOnClosedListener([self] {
        if (MetaQuest* entrance = self.get()) entrance->recount();
    });
}

void MetaQuest::remapReferences(const CloneMap& map) { fxShine = map.map(fxShine); }

int MetaAchievement::countClaimable() {
    int count = 0;
    for (const AchievementAsset& asset : PersistenceAsset::instance().listAchievementAsset) {
        // Skipped before the value is compared, because a finished achievement could still meet
        // its last requirement and would keep the dot lit.
        if (AchievementProgress::getLevel(asset.achievementType) >= asset.maxLevel) continue;
        if (AchievementProgress::getCurrentValue(asset.achievementType) >= AchievementProgress::getValueRequired(asset)) ++count;
    }
    return count;
}

void MetaAchievement::onStart() {
    Ref<MetaAchievement> self(this);
    auto first = [self] {
        if (MetaAchievement* entrance = self.get()) entrance->count_ = countClaimable();
    };
    if (InitScript* init = InitScript::instance()) init->waitForInitializationComplete(first);
    else first();
}

void MetaAchievement::opened(PopupAchievement& popup) {
    Ref<MetaAchievement> self(this);
    popup.setOnClosedListener([self] {
        if (MetaAchievement* entrance = self.get()) entrance->count_ = countClaimable();
    });
}

} // namespace Keldo
