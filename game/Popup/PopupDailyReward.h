#pragma once
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ILvPackageReward;

// One day of the login calendar: its rewards and exactly one of its three marks.
class ILvDailyReward : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvDailyReward)
    ILvDailyReward() = default;

    static constexpr const char* kDayFormat = "Day {0}";

    std::vector<Engine::Ref<ILvPackageReward>> listRewardHolder;
    Engine::Ref<Engine::Text> textDay;
    Engine::Ref<Engine::GameObject> markerLocked;
    Engine::Ref<Engine::GameObject> markerClaimed;
    Engine::Ref<Engine::GameObject> decorReadyClaim;

    const std::vector<PackageItem>& listPackageReward() const { return rewards_; }
    void setData(int day, const std::vector<PackageItem>& rewards);
    void setUnclaimed() { mark(false, false, true); }
    void setReadyClaim() { mark(true, false, false); }
    void setClaimed() { mark(false, true, false); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvDailyReward(const ILvDailyReward&) = default;

private:
    void mark(bool ready, bool claimed, bool locked);
    std::vector<PackageItem> rewards_;
};

// The seven-day login calendar. Once a local day (the DailyLogin allowance) the player takes the
// day after the last one taken, plainly or doubled after a rewarded advert; after day 7 the cycle
// starts again at day 1. Missed days do not reset it. A claim is one tap: the popup's grant guard
// and the day's step both stand in the way of a second.
class PopupDailyReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupDailyReward)
    PopupDailyReward() = default;

    static constexpr int kDays = 7;
    static constexpr const char* kRewardDescription = "Daily reward";
    static constexpr const char* kAdItemId = "daily_reward_x2";

    static inline Engine::Ref<PopupDailyReward> instance;
    // One list per day, day 1 first.
    static const std::vector<std::vector<PackageItem>>& listReward();

    Engine::Ref<Engine::Button> buttonAdx2;
    Engine::Ref<Engine::Button> buttonGet;
    std::vector<Engine::Ref<ILvDailyReward>> listItemDailyReward;

    void onCreate() override;
    void onEnable() override;
    void refresh();
    void onClickButtonGet();
    void onClickButtonGetX2();
    void claimTheReward(int multiply);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupDailyReward(const PopupDailyReward&) = default;
};

class CanvasGlobal;
Popup* showPopupDailyReward(CanvasGlobal& canvas);

} // namespace Keldo
