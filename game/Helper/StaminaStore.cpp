/*
 * Keeps an in-memory stamina count that mirrors a stored preference. A spend runs from
 * tryToConsume through update to setStamina, which is where the count changes once init has loaded
 * it. init's default asks hudLimit, so the membership bonus has to be readable by then.
 */
#include "Helper/StaminaStore.h"

#include "Helper/MembershipTracker.h"
#include "Helper/SurvivalPassTracker.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "Popup/PopupBuyStamina.h"

namespace Keldo {

using Engine::PreferenceStore;

void StaminaStore::init() { stamina_ = PreferenceStore::getInt(kStaminaKey, hudLimit()); }

int StaminaStore::hudLimit() { return kBaseLimit + MembershipTracker::getStaminaLimitBonus(); }

bool StaminaStore::isFullStamina() { return stamina_ >= hudLimit(); }

void StaminaStore::update(int amount) {
    // Fullness is tested before the new value is written, because afterwards the old state is
    // gone. With a cap of 30, going from 30 to 25 clears the schedule, while 25 to 20 leaves it
    // alone.
    if (amount < 0 && isFullStamina())
        TimedRewardSchedule::clearRemainingReward(TimedRewardId::Stamina);
    else if (amount == 0)
        return;
    setStamina(stamina_ + amount);
}

void StaminaStore::setStamina(int value) {
    stamina_ = value;
    PreferenceStore::setInt(kStaminaKey, value);
    PreferenceStore::save();
    EventBus::TriggerEvent(StaminaUpdatedEvent{});
}

bool StaminaStore::tryToConsume(int amount, bool buyOnInsufficient) {
    // A negative cost would pass the check below and, negated for update, add stamina.
    if (amount < 0) {
        Engine::Log::error(Engine::str("StaminaStore: a spend of ", amount, " stamina is refused: a cost is never negative"));
        return false;
    }
    // An exact match is enough: 5 stamina pays a cost of 5 and leaves 0.
    if (stamina_ < amount) {
        showInsufficientToast();
        if (buyOnInsufficient)
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupBuyStamina(*canvas);
        return false;
    }
    update(-amount);
    UiResourceStamina::refreshAll();
    SurvivalPassTracker::onSpendStamina(amount);
    return true;
}

void StaminaStore::showInsufficientToast() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kInsufficientText, kToastLifeTime);
}

int StaminaStore::getStaminaCostForStage(int) { return kStageCost; }

} // namespace Keldo
