/*
 * Supplies the diamond counter's display name and forwards refresh requests to its widget class.
 */
#include "Helper/ResourceDiamond.h"

#include "ZorvFoundation/Ui/UiResourceDiamond.h"

namespace Keldo {

std::string ResourceDiamond::getDisplayName() const { return "Diamond"; }

void ResourceDiamond::instanceRefreshUi() { UiResourceDiamond::refreshAll(); }

} // namespace Keldo
