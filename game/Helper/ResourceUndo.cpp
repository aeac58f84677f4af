/*
 * Supplies the undo counter's display name and forwards refresh requests to its widget class.
 */
#include "Helper/ResourceUndo.h"

#include "Helper/UiResourceUndo.h"

namespace Keldo {

std::string ResourceUndo::getDisplayName() const { return "Undo"; }

void ResourceUndo::instanceRefreshUi() { UiResourceUndo::refreshAll(); }

} // namespace Keldo
