#include "Helper/UiResourceNextLevel.h"

#include "Helper/ResourceNextLevel.h"

namespace Keldo {

int UiResourceNextLevel::getValue() const { return ResourceNextLevel::value(); }

} // namespace Keldo
