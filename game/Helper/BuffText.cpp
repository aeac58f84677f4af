/*
 * Builds the words shown for a buff and passes buff values on to a BuffHolder. The
 * getStringBuffEffect overloads all come down to getStringGrowthBuffEffect: they derive the keys
 * from the buff's target, pack the format options and let it join keys, value and highlight tags.
 * The text is either a short form with a signed value or a sentence that tells the direction in a
 * word. The addBuffTo overloads use no text: they hand target, number and percentage flag to the
 * holder.
 */
#include "Helper/BuffText.h"

#include "Helper/TextFormat.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/StringUtils.h"

#include <cctype>

namespace Keldo {

namespace {

constexpr std::string_view kKeySeparator = " ";
constexpr std::string_view kCoinTriggerRateText = "coin drop chance";
constexpr std::string_view kDmgTakenSecondaryText = "from enemies";
constexpr std::string_view kTextSeparator = " ";
constexpr std::string_view kConnector = " by ";
constexpr std::string_view kIncreaseWord = "Increase ";
constexpr std::string_view kDecreaseWord = "Decrease ";
// {0} and {2} are the highlight tags around the increment {1}. The leading space belongs to the
// format, so the result can be appended straight after the value.
constexpr std::string_view kGrowthFormat = " ({0}{1}{2} per level)";

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // std::tolower is defined only for EOF and unsigned char values, and a plain char may be
    // negative, hence the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The word after the value stands apart from it: "8.4% defense", not "8.4%defense".
std::string tail(const std::string& secondary) { return secondary.empty() ? std::string() : std::string(kTextSeparator) + secondary; }

Pair<std::string, std::string> highlightTags(const std::string& colorCode) {
    return TextFormat::getHighlightedPrefixSuffix(colorCode, 1.f);
}

} // namespace

std::string BuffText::getStatKey(StatType stat) {
    switch (stat) {
    case StatType::Atk: return "attack";
    case StatType::Def: return "defense";
    case StatType::Hp: return "HP";
    case StatType::AtkSpeed: return "attack speed";
    case StatType::AtkRange: return "attack range";
    case StatType::CritRate: return "critical rate";
    case StatType::CritDamage: return "critical damage";
    case StatType::Duration: return "duration";
    case StatType::Interval: return "interval";
    case StatType::MovSpeed: return "movement speed";
    case StatType::TriggerRate: return "trigger rate";
    case StatType::Penetration: return "penetration";
    case StatType::ResourceGain: return "resource gain";
    case StatType::BeginningValue: return "starting value";
    case StatType::DmgTaken: return "damage taken";
    case StatType::StunDuration: return "stun duration";
    case StatType::DmgToStunned: return "damage to stunned enemies";
    case StatType::Recovery: return "recovery";
    case StatType::LifeSteal: return "life steal";
    case StatType::CooldownSkill: return "skill cooldown";
    case StatType::AtkDefHp: return "attack, defense and HP";
    default: return {};
    }
}

std::string BuffText::getBuffTargetPrimaryKey(const BuffTarget& target) {
    // The general rule below would give "coin trigger rate" for this pair.
    if (target.entity == BuffEntity::Coin && target.stat == StatType::TriggerRate) return std::string(kCoinTriggerRateText);
    // Only the entity's name is lowered, before the stat key is joined, so "HP" keeps its
    // capitals: (Hero, Atk) gives "hero attack" and (Hero, Hp) gives "hero HP".
    return lowerCase(enumName(target.entity)) + std::string(kKeySeparator) + getStatKey(target.stat);
}

std::string BuffText::getBuffTargetSecondaryKey(const BuffTarget& target) {
    return target.stat == StatType::DmgTaken ? std::string(kDmgTakenSecondaryText) : std::string();
}

Pair<std::string, std::string> BuffText::getBuffDescKeyPair(const BuffTarget& target) {
    return {getBuffTargetPrimaryKey(target), getStatKey(target.stat)};
}

std::string BuffText::getStringGrowthBuffEffect(const ValueFormation& v, const Pair<std::string, std::string>& keys,
                                                const BuffFormatOption& option) {
    auto [hp, hs] = highlightTags(option.highlightColorCode);
    // The short form has no word for the direction, so the sign has to be shown with the value.
    if (option.isShortType)
        return BehaviourExtensions::FirstCharToUpper(keys.value1) + std::string(kTextSeparator) + hp +
               v.getDisplayedValue(SignOption::Always) + hs + tail(keys.value2);
    // The word carries the sign here, so the value is asked for without one; 0 counts as an
    // increase. With "hero attack" as the first key the text starts "Increase hero attack by ".
    return std::string(v.value >= 0.f ? kIncreaseWord : kDecreaseWord) + keys.value1 + std::string(kConnector) + hp +
           v.getDisplayedValue(SignOption::Never) + hs + tail(keys.value2);
}

std::string BuffText::getStringGrowthBuffEffect(const ValueIncrement& v, const Pair<std::string, std::string>& keys,
                                                int upgradedLevel, const BuffFormatOption& option) {
    std::string growth;
    // In this overload only the growth part gets the highlight tags, so without
    // includeIncrementValue the color code has no effect and growth stays empty.
    if (option.includeIncrementValue) {
        auto [hp, hs] = highlightTags(option.highlightColorCode);
        growth = StringUtils::FormatString(kGrowthFormat, hp, v.getDisplayedIncrementValue(SignOption::AlwaysPositive), hs);
    }
    if (option.isShortType)
        return BehaviourExtensions::FirstCharToUpper(keys.value1) + std::string(kTextSeparator) +
               v.getDisplayedValue(upgradedLevel, SignOption::Always) + growth + tail(keys.value2);
    // After the value come the growth and then the second key; both bring their own leading space
    // and are empty when unused, so nothing is added between them.
    return std::string(v.value >= 0.f ? kIncreaseWord : kDecreaseWord) + keys.value1 + std::string(kConnector) +
           v.getDisplayedValue(upgradedLevel, SignOption::Never) + growth + tail(keys.value2);
}

std::string BuffText::getStringBuffEffect(const BuffFormation& formation, const std::string& highlightColorCode) {
    // Filled by position: short form, increment, color code. A BuffFormation has no growth per
    // level, so the increment is off.
    BuffFormatOption option{formation.isShortDesc, false, highlightColorCode};
    return getStringGrowthBuffEffect(formation.buffValue, getBuffDescKeyPair(formation.target), option);
}

std::string BuffText::getStringBuffEffect(const BuffIncrement& increment, int upgradedLevel, bool includeIncrementValue,
                                          const std::string& highlightColorCode) {
    BuffFormatOption option{increment.isShortDesc, includeIncrementValue, highlightColorCode};
    return getStringGrowthBuffEffect(increment.buffValue, getBuffDescKeyPair(increment.target), upgradedLevel, option);
}

std::string BuffText::getStringBuffEffect(const std::vector<BuffFormation>& list) {
    std::string text;
    // No color code is passed on, so this overload uses the default; an empty list gives empty
    // text.
    for (const BuffFormation& formation : list) text += getStringBuffEffect(formation) + "\n";
    return text;
}

std::string BuffText::getStringBuffEffect(const ListBuffFormation& list) { return getStringBuffEffect(list.list); }

std::string BuffText::getStringBuffEffect(const std::vector<BuffIncrement>& list, int upgradedLevel,
                                          bool includeIncrementValue, const std::string& highlightColorCode) {
    std::string text;
    for (const BuffIncrement& increment : list)
        text += getStringBuffEffect(increment, upgradedLevel, includeIncrementValue, highlightColorCode) + "\n";
    return text;
}

void BuffText::addBuffTo(BuffHolder& output, const BuffFormation& formation) {
    // The percentage flag travels with the number, since the value alone does not tell 5 from 5%.
    output.update(formation.target, formation.buffValue.value, formation.buffValue.isPercentage);
}

void BuffText::addBuffTo(BuffHolder& output, const std::vector<BuffFormation>& list) {
    for (const BuffFormation& formation : list) addBuffTo(output, formation);
}

void BuffText::addBuffTo(BuffHolder& output, const BuffTarget& target, float value, bool isPercentage) {
    output.update(target, value, isPercentage);
}

void BuffText::addBuffTo(BuffHolder& output, const BuffIncrement& increment, int upgradedLevel) {
    // The value is worked out for upgradedLevel at this moment, so a later level-up needs a new
    // call to reach the holder.
    output.update(increment.target, increment.buffValue.getValue(upgradedLevel), increment.buffValue.isPercentage);
}

} // namespace Keldo
