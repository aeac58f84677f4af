#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/ValueFormation.h"
#include "ZorvFoundation/Utility/ValueIncrement.h"

namespace Keldo {

// Description templates: `content` holds composite placeholders {0}, {1}, ... and placeholder i is
// filled with the display text of listValue[i]. Placeholders may repeat, come in any order or be
// left out. A template that cannot be filled (a placeholder without an entry, a malformed one)
// comes back unformatted and the formatter logs why.
class StringFormation {
public:
    std::string content;
    std::vector<ValueFormation> listValue;

    std::string getFormattedContent() const;
    std::string getHighlightedContentPercentage(const std::string& colorCode) const;
    // The raw value of entry 0 or 1, 0 when there is no such entry.
    float firstValue() const;
    float secondValue() const;
};

class StringFormationLong {
public:
    std::string content;
    std::vector<ValueFormationLong> listValue;

    std::string getFormattedContentPercentage() const;
    std::string getHighlightedContent(const std::string& colorCode) const;
};

class StringValueIncrement {
public:
    std::string content;
    std::vector<ValueIncrement> listValue;

    std::string getFormattedContent(int upgradedLevel, SignOption signOption = SignOption::Auto) const;
    // Entries are shown with SignOption::Auto.
    std::string getHighlightedContent(int upgradedLevel, const std::string& colorCode, float highlightScale) const;
};

} // namespace Keldo
