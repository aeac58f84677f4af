#pragma once
#include "AssetData/BuffFormation.h"
#include "AssetData/EnumNames.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/Buff/BuffTarget.h"
#include "ZorvFoundation/Utility/Pair.h"
#include "ZorvFoundation/Utility/ValueFormation.h"
#include "ZorvFoundation/Utility/ValueIncrement.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Keldo {

// Buff keys, buff display texts and adding buff descriptions into a BuffHolder. Stateless.
class BuffText {
public:
    BuffText() = delete;

    // The parts' text forms concatenated with nothing between: an enumeration member gives its name
    // (its decimal value when it names no member), an integer its decimal digits, text itself.
    // (Hero, Atk) gives HeroAtk; every buff sum is keyed with it.
    template <typename... Parts>
    static std::string buildTargetKey(const Parts&... parts) {
        std::string key;
        (appendKeyPart(key, parts), ...);
        return key;
    }

    // Empty for None, TrueDmg and the stats above AtkDefHp.
    static std::string getStatKey(StatType stat);
    static std::string getBuffTargetPrimaryKey(const BuffTarget& target);
    static std::string getBuffTargetSecondaryKey(const BuffTarget& target);
    static Pair<std::string, std::string> getBuffDescKeyPair(const BuffTarget& target);

    static std::string getStringGrowthBuffEffect(const ValueFormation& v, const Pair<std::string, std::string>& keys,
                                                 const BuffFormatOption& option);
    static std::string getStringGrowthBuffEffect(const ValueIncrement& v, const Pair<std::string, std::string>& keys,
                                                 int upgradedLevel, const BuffFormatOption& option);

    static std::string getStringBuffEffect(const BuffFormation& formation, const std::string& highlightColorCode = {});
    static std::string getStringBuffEffect(const BuffIncrement& increment, int upgradedLevel,
                                           bool includeIncrementValue, const std::string& highlightColorCode = {});
    // One line per buff, each ending in a line break.
    static std::string getStringBuffEffect(const std::vector<BuffFormation>& list);
    static std::string getStringBuffEffect(const ListBuffFormation& list);
    static std::string getStringBuffEffect(const std::vector<BuffIncrement>& list, int upgradedLevel,
                                           bool includeIncrementValue, const std::string& highlightColorCode = {});

    static void addBuffTo(BuffHolder& output, const BuffFormation& formation);
    static void addBuffTo(BuffHolder& output, const std::vector<BuffFormation>& list);
    static void addBuffTo(BuffHolder& output, const BuffTarget& target, float value, bool isPercentage);
    static void addBuffTo(BuffHolder& output, const BuffIncrement& increment, int upgradedLevel);

private:
    template <typename T>
    static void appendKeyPart(std::string& out, const T& part) {
        if constexpr (std::is_enum_v<T>) {
            std::string_view name = enumName(part);
            if (name.empty())
                out += std::to_string(static_cast<long long>(part));
            else
                out += name;
        } else if constexpr (std::is_integral_v<T>) {
            out += std::to_string(part);
        } else {
            static_assert(std::convertible_to<const T&, std::string_view>, "a key part is an enumeration, an integer or text");
            out += std::string_view(part);
        }
    }
};

} // namespace Keldo
