/*
 * Converts patrol reward data to and from JSON text. Writing checks nothing; reading checks the
 * presence and kind of each member, and the int range of numbers, and throws on the first
 * mismatch, so a caller gets either complete data or an exception. Whether a milestone or an
 * amount is plausible is not judged here.
 */
#include "Helper/PatrolRewardData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Keldo {

using Json = nlohmann::ordered_json;

namespace {

// The returned reference points into object, which must outlive it. A value that is not an object,
// such as a list or a number, is reported like one without the member.
const Json& member(const Json& object, const char* name, const std::string& where) {
    if (object.is_object()) {
        const auto found = object.find(name);
        if (found != object.end()) return *found;
    }
    throw std::invalid_argument(where + ": no \"" + name + "\"");
}

int wholeNumber(const Json& object, const char* name, const std::string& where) {
    const Json& value = member(object, name, where);
    if (!value.is_number_integer()) throw std::invalid_argument(where + ": \"" + name + "\" is not a whole number");
    // The parser stores non-negative numbers as unsigned, so each kind is compared in its own
    // type. Read as int64_t, 18446744073709551615 would become -1 and pass the check.
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                 : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                       value.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw std::invalid_argument(where + ": \"" + name + "\" is out of range");
    return value.get<int>();
}

RewardType rewardType(const Json& object, const std::string& where) {
    const int number = wholeNumber(object, "rewardType", where);
    // A number without a name in the enumeration is refused before it can be used as a reward
    // type.
    if (enumName(RewardType(number)).empty())
        throw std::invalid_argument(where + ": \"rewardType\" " + std::to_string(number) + " is no reward type");
    return RewardType(number);
}

// The keys must match those itemFromJson looks up; the ordered JSON type writes them in this
// order.
Json itemJson(const PackageItem& item) {
    return Json{{"rewardType", int(item.rewardType)},
                {"randomAmount", item.randomAmount},
                {"amount", item.amount},
                {"rangedAmount", Json{{"min", item.rangedAmount.min}, {"max", item.rangedAmount.max}}},
                {"itemId", item.itemId}};
}

PackageItem itemFromJson(const Json& json, const std::string& where) {
    PackageItem item;
    item.rewardType = rewardType(json, where);
    const Json& random = member(json, "randomAmount", where);
    if (!random.is_boolean()) throw std::invalid_argument(where + ": \"randomAmount\" is not true or false");
    item.randomAmount = random.get<bool>();
    item.amount = wholeNumber(json, "amount", where);
    const Json& range = member(json, "rangedAmount", where);
    item.rangedAmount = MinMaxInt(wholeNumber(range, "min", where + ".rangedAmount"),
                                  wholeNumber(range, "max", where + ".rangedAmount"));
    item.itemId = wholeNumber(json, "itemId", where);
    return item;
}

} // namespace

PatrolRewardData PatrolRewardData::makeNew() {
    PatrolRewardData data;
    for (RewardType type : {RewardType::Gold, RewardType::Diamond, RewardType::UserXp, RewardType::HeroFragment,
                            RewardType::EquipmentEnhancementStone, RewardType::EquipmentAdvancementStone})
        data.listPatrolRewardInfo.push_back({type, 0, {}});
    return data;
}

std::string PatrolRewardData::toJson() const {
    // Made a list explicitly: a default Json is null, which would be written for an empty list and
    // refused by fromJson.
    Json infos = Json::array();
    for (const PatrolRewardInfo& info : listPatrolRewardInfo) {
        Json items = Json::array();
        for (const PackageItem& item : info.listPackageReward) items.push_back(itemJson(item));
        infos.push_back(Json{{"rewardType", int(info.rewardType)}, {"milestone", info.milestone}, {"listPackageReward", items}});
    }
    return Json{{"listPatrolRewardInfo", infos}}.dump();
}

PatrolRewardData PatrolRewardData::fromJson(const std::string& text) {
    // With exceptions switched off, bad text gives a discarded value, so this failure too leaves
    // as std::invalid_argument instead of the parser's own type.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) throw std::invalid_argument("patrol data is not JSON");
    const Json& infos = member(root, "listPatrolRewardInfo", "patrol data");
    if (!infos.is_array()) throw std::invalid_argument("patrol data: \"listPatrolRewardInfo\" is not a list");
    PatrolRewardData data;
    for (size_t i = 0; i < infos.size(); ++i) {
        // Positions count from 0, so the second item of the first info is reported as patrol info
        // 0 item 1.
        const std::string where = "patrol info " + std::to_string(i);
        PatrolRewardInfo info;
        info.rewardType = rewardType(infos[i], where);
        info.milestone = wholeNumber(infos[i], "milestone", where);
        const Json& items = member(infos[i], "listPackageReward", where);
        if (!items.is_array()) throw std::invalid_argument(where + ": \"listPackageReward\" is not a list");
        for (size_t j = 0; j < items.size(); ++j)
            info.listPackageReward.push_back(itemFromJson(items[j], where + " item " + std::to_string(j)));
        data.listPatrolRewardInfo.push_back(std::move(info));
    }
    return data;
}

} // namespace Keldo
