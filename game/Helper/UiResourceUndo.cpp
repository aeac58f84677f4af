/*
 * Forwards the displayed amount from ResourceUndo and stores nothing itself.
 */
#include "Helper/UiResourceUndo.h"

#include "Helper/ResourceUndo.h"

namespace Keldo {

int64_t UiResourceUndo::getValue() const { return ResourceUndo::value(); }

} // namespace Keldo
