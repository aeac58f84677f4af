#pragma once
#include <optional>
#include <string>

namespace Keldo {

// Lets one source of discount-card popups show them until the program restarts.
class DiscountCardGate {
public:
    // True while nothing was shown, afterwards only for the popup that showed first.
    static bool canShowDiscoundCard(const std::string& namePopup);
    // Only the first call records.
    static void setShowed(const std::string& namePopup);
    static std::optional<std::string> getShownDiscountSource();

private:
    static inline bool shown_ = false;
    static inline std::optional<std::string> source_;
};

} // namespace Keldo
