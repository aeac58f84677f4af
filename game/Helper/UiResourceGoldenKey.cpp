#include "Helper/UiResourceGoldenKey.h"

#include "Helper/ResourceGoldenKey.h"

namespace Keldo {

int UiResourceGoldenKey::getValue() const { return ResourceGoldenKey::value(); }

} // namespace Keldo
