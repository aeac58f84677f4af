/*
 * Keeps the spending total and the claim flags in the preference store with no copy in memory, so
 * each setter saves before it returns.
 */
#include "Helper/DepositGiftHelper.h"

#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Keldo {

using Engine::PreferenceStore;

int DepositGiftHelper::getPriceDeposited() { return PreferenceStore::getInt(kTotalKey, 0); }

void DepositGiftHelper::setPriceDeposited(int value) {
    PreferenceStore::setInt(kTotalKey, value);
    PreferenceStore::save();
}

void DepositGiftHelper::updatePriceDeposited(int value) {
    // The sum is widened before the addition: 2147483600 plus 499 would overflow an int, but here
    // becomes 2147484099 and is stored as 2147483647.
    int64_t total = int64_t(getPriceDeposited()) + value;
    total = std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setPriceDeposited(int(total));
}

std::string DepositGiftHelper::claimedKey(int index) { return std::string(kClaimedPrefix) + std::to_string(index); }

bool DepositGiftHelper::isClaimed(int index) { return PreferenceStore::getBool(claimedKey(index), false); }

void DepositGiftHelper::setClaim(int index) {
    PreferenceStore::setBool(claimedKey(index), true);
    PreferenceStore::save();
}

} // namespace Keldo
