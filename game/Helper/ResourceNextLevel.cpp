/*
 * Supplies the next-level counter's display name and forwards refresh requests to its widget
 * class.
 */
#include "Helper/ResourceNextLevel.h"

#include "Helper/UiResourceNextLevel.h"

namespace Keldo {

std::string ResourceNextLevel::getDisplayName() const { return "Next Level"; }

void ResourceNextLevel::instanceRefreshUi() { UiResourceNextLevel::refreshAll(); }

} // namespace Keldo
