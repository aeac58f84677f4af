/*
 * Packs three values into one int by decimal places, so a pending purchase can be stored as a
 * single number, and unpacks it again.
 */
#include "Helper/PendingPurchase.h"

#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace Keldo {

int PendingPurchase::serialize() const {
    KELDO_ASSERT(midValue >= 0 && midValue <= 99, "a pending purchase's midValue must be 0..99");
    // highValue 12, midValue 34 and type 5 give 123405. The sum is built in 64 bits so that the
    // check below sees an overflow.
    const int64_t packed = int64_t(highValue) * 10000 + int64_t(midValue) * 100 + int64_t(packageType);
    KELDO_ASSERT(highValue >= 0 && packed <= std::numeric_limits<int>::max(),
                 "a pending purchase's highValue must be 0..214747");
    return static_cast<int>(packed);
}

void PendingPurchase::deserialize(int data) {
    *this = PendingPurchase();
    // Checked before any field is set, so a refused number leaves the defaults.
    if (data < 0 || enumName(PackageType(data % 100)).empty()) {
        Engine::Log::warning(Engine::str("StorePurchases: the stored pending purchase ", data,
                                         " names no package; read as none"));
        return;
    }
    highValue = data / 10000;
    midValue = (data % 10000) / 100;
    packageType = PackageType(data % 100);
}

} // namespace Keldo
