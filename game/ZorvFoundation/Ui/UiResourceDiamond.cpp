#include "ZorvFoundation/Ui/UiResourceDiamond.h"

#include "Helper/ResourceDiamond.h"

namespace Keldo {

int64_t UiResourceDiamond::getValue() const { return ResourceDiamond::value(); }

} // namespace Keldo
