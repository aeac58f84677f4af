#include "ZorvFoundation/Ui/UiResourceCoin.h"

#include "Helper/ResourceCoin.h"

namespace Keldo {

int UiResourceCoin::getValue() const { return ResourceCoin::value(); }

} // namespace Keldo
