/*
 * Supplies the magic rune counter's display name and forwards refresh requests to its widget
 * class.
 */
#include "Helper/ResourceMagicRune.h"

#include "Helper/UiResourceMagicRune.h"

namespace Keldo {

std::string ResourceMagicRune::getDisplayName() const { return "Magic Rune"; }

void ResourceMagicRune::instanceRefreshUi() { UiResourceMagicRune::refreshAll(); }

} // namespace Keldo
