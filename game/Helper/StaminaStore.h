#pragma once

namespace Keldo {

// Stamina, the resource paid to enter a stage. The cap is not fixed: hudLimit is 30 plus the
// stamina bonus of the active memberships. The store never clamps: rewards may raise stamina above
// the cap. Every change is stored, saved and announced with StaminaUpdatedEvent; stamina reads 0
// before init().
class StaminaStore {
public:
    static constexpr const char* kStaminaKey = "Stamina_Value";
    static constexpr int kBaseLimit = 30;
    static constexpr int kStageCost = 5;
    static constexpr const char* kInsufficientText = "Not enough stamina";
    static constexpr float kToastLifeTime = 1.5f;

    // A new player starts at the cap.
    static void init();
    static int stamina() { return stamina_; }
    static int hudLimit();
    static bool isFullStamina();
    // A spend from full restarts the regeneration clock with no steps banked; 0 does nothing.
    static void update(int amount);
    static void setStamina(int value);
    // Short stamina: a toast (and the buy popup when asked), false, nothing changed. Otherwise
    // spends, redraws the stamina widgets, counts the spend for the survival pass and returns true.
    static bool tryToConsume(int amount, bool buyOnInsufficient);
    static void showInsufficientToast();
    static int getStaminaCostForStage(int stageIndex);

private:
    static inline int stamina_ = 0;
};

} // namespace Keldo
