#pragma once
#include <string>
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"
#include "Helper/MembershipReward.h"
#include "Helper/PassEnums.h"

namespace Keldo {

// The two 30-day memberships. Nothing is kept in memory: every answer is read from the store on
// the device's local date, so a membership ends with the date alone. Per type three entries: the
// purchase day as yyyymmdd (0: never bought), the days bought since then (absent: 30) and a claim
// string with one character per day bought, character i '1' once the daily reward of day i
// (0 = purchase day) was claimed. Every write is saved at once.
//
// The once-rewards are the membership product's package in the game data (the one list the shop
// shows and the purchase pays); the daily rewards and the stamina bonus are built in.
class MembershipTracker {
public:
    static constexpr int kDurationDays = 30;
    static constexpr const char* kPurchaseDayKeyFormat = "Membership_{0}_PurchaseDay";
    static constexpr const char* kClaimStringKeyFormat = "Membership_{0}_Claims";

    static constexpr const char* kDaysBoughtKeyFormat = "Membership_{0}_DaysBought";

    // Starts the membership today with no day claimed; while it is active, adds 30 days to the
    // days left instead, keeping its purchase day and claims.
    static void purchasedMembership(MembershipType membershipType);
    // 30 for each purchase since the purchase day (30 when never extended).
    static int getDaysBoughtMembership(MembershipType membershipType);
    static int getDayPurchasedMembership(MembershipType membershipType);
    static void setDayPurchasedMembership(MembershipType membershipType);
    // The days bought on the purchase day, 1 on the last day, 0 or less once ended; 0 when never
    // bought or when the stored day is no calendar date; above the days bought while the device
    // date is before the purchase.
    static int getDaysRemainActiveMembership(MembershipType membershipType);
    static bool isPurchasedMembership(MembershipType membershipType);
    static std::string getStringDataMembership(MembershipType membershipType);
    static void setStringDataMembership(MembershipType membershipType, const std::string& stringData);
    static bool isClaimedRewardMembershipToday(MembershipType membershipType);
    // Nothing while the membership is not active.
    static void setClaimedRewardMembershipToday(MembershipType membershipType);
    // The once-rewards were taken on an earlier day of this membership.
    static bool isClaimedListPackageRewardOnce(MembershipType membershipType);
    // The once-rewards unless already taken, then the daily rewards. The caller credits them and
    // then calls setClaimedRewardMembershipToday.
    static std::vector<PackageItem> buildListPackageItemRewardToday(MembershipType membershipType);
    static int getStaminaLimitBonus();
    static MembershipReward getMembershipReward(MembershipType membershipType);
    static PackageType packageTypeOf(MembershipType membershipType);
    static std::string getDisplayNameMembership(MembershipType membershipType);

    // Made once per type: the stamina limit reads them every frame.
    static const std::string& purchaseDayKey(MembershipType membershipType);
    static const std::string& claimStringKey(MembershipType membershipType);
    static const std::string& daysBoughtKey(MembershipType membershipType);
};

} // namespace Keldo
