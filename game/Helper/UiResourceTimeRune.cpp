#include "Helper/UiResourceTimeRune.h"

#include "Helper/ResourceTimeRune.h"

namespace Keldo {

int UiResourceTimeRune::getValue() const { return ResourceTimeRune::value(); }

} // namespace Keldo
