/*
 * Forwards the displayed amount from ResourceMagicRune and stores nothing itself.
 */
#include "Helper/UiResourceMagicRune.h"

#include "Helper/ResourceMagicRune.h"

namespace Keldo {

int64_t UiResourceMagicRune::getValue() const { return ResourceMagicRune::value(); }

} // namespace Keldo
