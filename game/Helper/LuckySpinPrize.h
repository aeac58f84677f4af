#pragma once
#include <optional>

#include "Helper/LuckySpinTable.h"

namespace Keldo {

// The lucky spin's prize from the spin's start, where it is decided, to its credit: kept in the
// store, so that a quit while the wheel turns loses nothing. Credited once, by whichever comes
// first: the wheel's snap, the popup's close, or the lobby's next start.
class LuckySpinPrize {
public:
    LuckySpinPrize() = delete;

    static constexpr const char* kTypeKey = "LuckySpin_PendingPrizeType";
    static constexpr const char* kAmountKey = "LuckySpin_PendingPrizeAmount";

    static void store(const LuckySpinItem& prize);
    static std::optional<LuckySpinItem> pending();
    // Credits the pending prize to the stored gold or diamonds and forgets it, in one store
    // change; false when none is pending.
    static bool creditPending();
};

} // namespace Keldo
