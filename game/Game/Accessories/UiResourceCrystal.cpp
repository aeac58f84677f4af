#include "Game/Accessories/UiResourceCrystal.h"

#include "Helper/ResourceCrystal.h"

namespace Keldo {

int UiResourceCrystal::getValue() const { return ResourceCrystal::value(); }

} // namespace Keldo
