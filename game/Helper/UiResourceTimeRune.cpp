/*
 * Forwards the displayed amount from ResourceTimeRune and stores nothing itself.
 */
#include "Helper/UiResourceTimeRune.h"

#include "Helper/ResourceTimeRune.h"

namespace Keldo {

int64_t UiResourceTimeRune::getValue() const { return ResourceTimeRune::value(); }

} // namespace Keldo
