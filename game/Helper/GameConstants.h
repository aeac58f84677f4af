#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace Keldo {

// The culture the game writes and reads its stored texts in, whatever the device's language:
// date-times as "MM/dd/yyyy HH:mm:ss" (to the second), weeks starting on Monday with week 1 the
// first full week of the year. Composite formats are filled with its number symbols by
// CompositeFormatter ('.' decimal point, ',' groups of three).
class Culture {
public:
    explicit Culture(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    std::string formatDateTime(const Engine::DateTime& value) const;
    // Accepts one- or two-digit month, day, hour, minute and second; nothing when the text is not
    // a valid date-time of this form.
    std::optional<Engine::DateTime> parseDateTime(std::string_view text) const;
    // Days before the first full week belong to the last week of the year before.
    int weekOfYear(const Engine::DateTime& value) const;

private:
    std::string name_;
};

// Game-wide constants, set once on first use.
class GameConstants {
public:
    static const Culture& fixedCulture();

    // The shared one-second pause of the timed sequences, in seconds of scaled engine time.
    static constexpr float waitOneSecond = 1.0f;
    static constexpr int lockedPageToastValue = 2;
    // The reached stage index from which each lobby page opens.
    static constexpr int stageToUnlockShop = 0;
    static constexpr int stageToUnlockHero = 0;
    static constexpr int stageToUnlockRelic = 0;
    static constexpr int stageToUnlockResearch = 0;

    static constexpr float endlessEffectTime = 10000000.f;
    static constexpr int adFreeDiamonds = 3500;
    static constexpr int adFreeTickets = 10;
    static constexpr int adRewardIntervalSeconds = 1800;
    static constexpr float noBattlePositionX = 999.0f;
    static constexpr int coinRewardBase = 170;
};

} // namespace Keldo
