#include "Helper/UiResourceMagicRune.h"

#include "Helper/ResourceMagicRune.h"

namespace Keldo {

int UiResourceMagicRune::getValue() const { return ResourceMagicRune::value(); }

} // namespace Keldo
