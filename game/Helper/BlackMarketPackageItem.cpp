/*
 * Turns package items into black-market offers and carries a list of offers to and from JSON text.
 * Offers built from package items have their amounts settled and their prices left at 0 for the
 * caller to set. toJson and fromJson work as a pair: a member added to the offer has to go into
 * both, and fromJson gives back either the whole list or nothing.
 */
#include "Helper/BlackMarketPackageItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Keldo {

using Json = nlohmann::ordered_json;

PackageItem BlackMarketPackageItem::toPackageItem() const { return PackageItem(RewardType(rewardType), amount, itemId); }

BlackMarketPackageItem BlackMarketPackageItem::fromPackageItem(const PackageItem& packageItem) {
    BlackMarketPackageItem offer;
    offer.rewardType = int(packageItem.rewardType);
    offer.amount = packageItem.randomAmount ? packageItem.rangedAmount.random() : packageItem.amount;
    offer.itemId = packageItem.itemId;
    return offer;
}

BlackMarketPackageCache BlackMarketPackageCache::fromListPackageItem(const std::vector<PackageItem>& list) {
    BlackMarketPackageCache cache;
    for (const PackageItem& item : list) cache.listPackage.push_back(BlackMarketPackageItem::fromPackageItem(item));
    return cache;
}

std::string BlackMarketPackageCache::toJson() const {
    Json offers = Json::array();
    for (const BlackMarketPackageItem& o : listPackage)
        offers.push_back(Json{{"rewardType", o.rewardType},
                              {"amount", o.amount},
                              {"itemId", o.itemId},
                              {"priceCurrency", o.priceCurrency},
                              {"price", o.price}});
    return Json{{"listPackage", offers}}.dump();
}

BlackMarketPackageCache BlackMarketPackageCache::fromJson(const std::string& text) {
    // With exceptions turned off, bad text comes back as a discarded value, so it ends in the same
    // std::invalid_argument as a root that is not an object.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw std::invalid_argument("black-market cache is not a JSON object");
    const auto list = root.find("listPackage");
    if (list == root.end() || !list->is_array()) throw std::invalid_argument("black-market cache has no listPackage array");
    BlackMarketPackageCache cache;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        auto field = [&](const char* name) {
            const auto found = entry.is_object() ? entry.find(name) : entry.end();
            if (found == entry.end() || !found->is_number_integer())
                throw std::invalid_argument("black-market offer " + std::to_string(i) + ": \"" + name +
                                            "\" is missing or not a whole number");
            // The parser stores whole numbers without a minus sign as unsigned, so each kind is
            // compared in its own 64-bit type before narrowing: 3000000000 is refused here instead
            // of being squeezed into an int.
            const bool fits = found->is_number_unsigned()
                                  ? found->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                  : found->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        found->get<int64_t>() <= std::numeric_limits<int>::max();
            if (!fits)
                throw std::invalid_argument("black-market offer " + std::to_string(i) + ": \"" + name + "\" is out of range");
            return found->get<int>();
        };
        // The braces fill the struct by position, so this order must stay that of its members.
        // They also run left to right, so the first bad member is the one the error names.
        cache.listPackage.push_back(
            {field("rewardType"), field("amount"), field("itemId"), field("priceCurrency"), field("price")});
    }
    return cache;
}

} // namespace Keldo
