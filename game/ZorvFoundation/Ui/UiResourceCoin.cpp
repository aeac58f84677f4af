#include "ZorvFoundation/Ui/UiResourceCoin.h"

#include "Helper/ResourceCoin.h"

namespace Keldo {

int64_t UiResourceCoin::getValue() const { return ResourceCoin::value(); }

} // namespace Keldo
