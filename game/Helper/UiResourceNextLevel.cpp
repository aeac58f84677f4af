/*
 * Forwards the displayed amount from ResourceNextLevel and stores nothing itself.
 */
#include "Helper/UiResourceNextLevel.h"

#include "Helper/ResourceNextLevel.h"

namespace Keldo {

int64_t UiResourceNextLevel::getValue() const { return ResourceNextLevel::value(); }

} // namespace Keldo
