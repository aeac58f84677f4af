/*
 * Forwards the displayed amount from ResourceGoldenKey and stores nothing itself.
 */
#include "Helper/UiResourceGoldenKey.h"

#include "Helper/ResourceGoldenKey.h"

namespace Keldo {

int64_t UiResourceGoldenKey::getValue() const { return ResourceGoldenKey::value(); }

} // namespace Keldo
