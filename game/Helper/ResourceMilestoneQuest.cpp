/*
 * Supplies the milestone quest counter's display name and forwards refresh requests to its widget
 * class.
 */
#include "Helper/ResourceMilestoneQuest.h"

#include "ZorvFoundation/Ui/UiResourceMilestoneQuest.h"

namespace Keldo {

std::string ResourceMilestoneQuest::getDisplayName() const { return "Milestone Quest"; }

void ResourceMilestoneQuest::instanceRefreshUi() { UiResourceMilestoneQuest::refreshAll(); }

} // namespace Keldo
