#include "Game/Accessories/UiResourceCrystal.h"

#include "Helper/ResourceCrystal.h"

namespace Keldo {

int64_t UiResourceCrystal::getValue() const { return ResourceCrystal::value(); }

} // namespace Keldo
