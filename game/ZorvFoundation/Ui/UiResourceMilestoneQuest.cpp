/*
 * Takes the counter's number from QuestProgress at each call and stores nothing.
 */
#include "ZorvFoundation/Ui/UiResourceMilestoneQuest.h"

#include "Helper/QuestProgress.h"

namespace Keldo {

int64_t UiResourceMilestoneQuest::getValue() const { return QuestProgress::getClaimedDailyQuestStar(); }

} // namespace Keldo
