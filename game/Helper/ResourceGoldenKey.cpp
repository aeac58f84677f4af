/*
 * Supplies the golden key counter's display name and forwards refresh requests to its widget
 * class.
 */
#include "Helper/ResourceGoldenKey.h"

#include "Helper/UiResourceGoldenKey.h"

namespace Keldo {

std::string ResourceGoldenKey::getDisplayName() const { return "Golden Key"; }

void ResourceGoldenKey::instanceRefreshUi() { UiResourceGoldenKey::refreshAll(); }

} // namespace Keldo
