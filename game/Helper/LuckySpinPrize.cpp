/*
 * Keeps one decided prize as two integers in the preference store, its kind and its amount, until
 * it is paid out. The kind's key alone tells whether a prize is waiting. Crediting reads the
 * prize, removes both keys and pays through PackageRewards.
 */
#include "Helper/LuckySpinPrize.h"

#include "Helper/PackageRewards.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <string>

namespace Keldo {

using Engine::PreferenceStore;

void LuckySpinPrize::store(const LuckySpinItem& prize) {
    PreferenceStore::setInt(kTypeKey, int(prize.rewardTypeInGame));
    PreferenceStore::setInt(kAmountKey, prize.amount);
    PreferenceStore::save();
}

std::optional<LuckySpinItem> LuckySpinPrize::pending() {
    if (!PreferenceStore::hasKey(kTypeKey)) return std::nullopt;
    return LuckySpinItem{PreferenceStore::getInt(kAmountKey, 0), RewardTypeInGame(PreferenceStore::getInt(kTypeKey, 0))};
}

bool LuckySpinPrize::creditPending() {
    const std::optional<LuckySpinItem> prize = pending();
    if (!prize) return false;
    {
        // The batch holds the removal and the credit together, and its scope ends before the
        // counters are redrawn.
        Engine::StoreWriteBatch grant;
        PreferenceStore::deleteKey(kTypeKey);
        PreferenceStore::deleteKey(kAmountKey);
        // The keys are already deleted here, so a prize that cannot be credited is dropped with a
        // warning and does not come back at the next start.
        if (prize->amount <= 0) {
            Engine::Log::warning("LuckySpinPrize: a stored prize of " + std::to_string(prize->amount) + " is not credited");
        } else if (prize->rewardTypeInGame == RewardTypeInGame::Diamond) {
            PackageRewards::saveReward(PackageItem(RewardType::Diamond, prize->amount, 0));
        } else if (prize->rewardTypeInGame == RewardTypeInGame::Gold) {
            PackageRewards::saveReward(PackageItem(RewardType::Gold, prize->amount, 0));
        } else {
            Engine::Log::warning("LuckySpinPrize: a stored prize of kind " + std::to_string(int(prize->rewardTypeInGame)) + " is not credited");
        }
        PreferenceStore::save();
    }
    // PackageRewards credits without redrawing the widgets, so both counters are redrawn here.
    ResourceDiamond::refreshUi();
    ResourceCoin::refreshUi();
    return true;
}

} // namespace Keldo
