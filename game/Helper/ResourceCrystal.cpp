/*
 * Supplies the crystal counter's display name and forwards refresh requests to its widget class.
 */
#include "Helper/ResourceCrystal.h"

#include "Game/Accessories/UiResourceCrystal.h"

namespace Keldo {

std::string ResourceCrystal::getDisplayName() const { return "Crystal"; }

void ResourceCrystal::instanceRefreshUi() { UiResourceCrystal::refreshAll(); }

} // namespace Keldo
