#pragma once
#include "AssetData/EconomyEnums.h"

namespace Keldo {

// The product being bought, packed into one stored int: highValue x 10000 + midValue x 100 +
// packageType (every package type fits two digits). Bought by package type, the two extra
// numbers are 0 and the packed int is the package type's number.
struct PendingPurchase {
    PackageType packageType = PackageType::None;
    int highValue = 0; // 0 and up, at most 214747 so the packed int fits
    int midValue = 0;  // 0..99

    PendingPurchase() = default;
    PendingPurchase(PackageType packageType_, int highValue_, int midValue_)
        : packageType(packageType_), highValue(highValue_), midValue(midValue_) {}

    int serialize() const;
    // A negative value, or one whose last two digits name no package type, reads as
    // (None, 0, 0) with a log line.
    void deserialize(int data);
};

} // namespace Keldo
