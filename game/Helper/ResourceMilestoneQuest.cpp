#include "Helper/ResourceMilestoneQuest.h"

namespace Keldo {

std::string ResourceMilestoneQuest::getDisplayName() const { return "Milestone Quest"; }

} // namespace Keldo
