#pragma once
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupDepositGift.h"
#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupMembership.h"
#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupStageAchievement.h"
#include "Popup/PopupTravel.h"
#include "ZorvFoundation/Ui/MetaPopupEntrance.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Keldo::Engine {
class Text;
class GameObject;
}

namespace Keldo {

// The lobby's feature buttons. Those with a red dot are NotificationSources: the node on the same
// object asks them at each refresh of the lobby's red-dot tree. Each rule is also a static
// isDue(), read live from the player's data.

class MetaDailyReward : public MetaPopupEntrance<PopupDailyReward>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaDailyReward)
    MetaDailyReward() = default;
    static bool isDue();
    bool hasNotification() const override { return isDue(); }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    MetaDailyReward(const MetaDailyReward&) = default;
};

class MetaLuckySpin : public MetaPopupEntrance<PopupLuckySpin>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaLuckySpin)
    MetaLuckySpin() = default;
    static bool isDue();
    bool hasNotification() const override { return isDue(); }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    MetaLuckySpin(const MetaLuckySpin&) = default;
};

// A bought membership whose reward of today is not claimed.
class MetaMembership : public MetaPopupEntrance<PopupMembership>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaMembership)
    MetaMembership() = default;
    static bool isDue();
    bool hasNotification() const override { return isDue(); }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    MetaMembership(const MetaMembership&) = default;
};

// The free patrol claim is due; the seconds left are read at the first frame, each enable and
// each refresh.
class MetaPatrolReward : public MetaPopupEntrance<PopupPatrolReward>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaPatrolReward)
    MetaPatrolReward() = default;
    void onEnable() override { refreshNotification(); }
    void onStart() override { refreshNotification(); }
    bool hasNotification() const override { return secondsLeft_ <= 0; }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override;

protected:
    MetaPatrolReward(const MetaPatrolReward&) = default;

private:
    int64_t secondsLeft_ = 1;
};

// Some wave chest of stages 1 to 6 is reached and not claimed.
class MetaStageAchievement : public MetaPopupEntrance<PopupStageAchievement>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaStageAchievement)
    MetaStageAchievement() = default;
    static bool isDue();
    bool hasNotification() const override { return isDue(); }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    MetaStageAchievement(const MetaStageAchievement&) = default;
};

// Deposit milestones reached and not claimed; counted at the first frame, at each refresh and
// when its popup has closed.
class MetaDepositGift : public MetaPopupEntrance<PopupDepositGift>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaDepositGift)
    MetaDepositGift() = default;
    static int countClaimable();
    void onStart() override { count_ = countClaimable(); }
    bool hasNotification() const override { return count_ > 0; }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override { count_ = countClaimable(); }

protected:
    MetaDepositGift(const MetaDepositGift&) = default;
    void opened(PopupDepositGift& popup) override;

private:
    int count_ = 0;
};

class MetaTravel : public MetaPopupEntrance<PopupTravel> {
public:
    KELDO_CLONEABLE(MetaTravel)
    MetaTravel() = default;

protected:
    MetaTravel(const MetaTravel&) = default;
};

class UiButtonSetting : public MetaPopupEntrance<PopupSetting> {
public:
    KELDO_CLONEABLE(UiButtonSetting)
    UiButtonSetting() = default;

protected:
    UiButtonSetting(const UiButtonSetting&) = default;
};

// The advert-removal offer's button: hidden once adverts are removed, and gone 1 s after a
// purchase that removes them. The offer is the popup template kPopupId.
class MetaStopAd : public Engine::Component, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(MetaStopAd)
    MetaStopAd() = default;
    static constexpr const char* kPopupId = "PopupBuyRemoveAdPack";
    static constexpr float kRemoveDelay = 1.f;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent record) override;
    void onClick();

protected:
    MetaStopAd(const MetaStopAd&) = default;

private:
    Engine::Sequence removeLater();
};

// The black market's button, shown 4 hours of every 6 from the stored show-up time, with the
// time left of its window. Checked at its first frame and on return from a pause.
class MetaBlackMarket : public MetaPopupEntrance<PopupBlackMarket> {
public:
    KELDO_CLONEABLE(MetaBlackMarket)
    MetaBlackMarket() = default;
    static constexpr int64_t kWindowSeconds = 14400;
    static constexpr int64_t kCycleSeconds = 21600;

    Engine::Ref<Engine::GameObject> buttonBlackMarket;
    Engine::Ref<Engine::Text> textTimeLeft;

    void onStart() override { checkWindow(); }
    void onApplicationPause(bool paused) override {
        if (!paused) checkWindow();
    }
    void checkWindow();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaBlackMarket(const MetaBlackMarket&) = default;

private:
    Engine::Sequence countdown(int64_t remaining);
};

// Opens the popup template `popupId` (the cache key as well).
class MetaPopupEntranceWithId : public MetaPopupEntrance<Popup> {
public:
    KELDO_CLONEABLE(MetaPopupEntranceWithId)
    MetaPopupEntranceWithId() = default;
    std::string popupId;

protected:
    MetaPopupEntranceWithId(const MetaPopupEntranceWithId&) = default;
    std::optional<std::string> customId() const override { return popupId; }
};

// The entrance of a package sold once: `root` is shown only while the package has never been
// bought, and destroyed kRemoveDelay after a purchase of it (so the purchase's own popups and
// the tap's feedback run first).
class MetaPopupEntranceIapOnce : public MetaPopupEntranceWithId, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(MetaPopupEntranceIapOnce)
    MetaPopupEntranceIapOnce() = default;
    static constexpr float kRemoveDelay = 0.1f;

    PackageType packageType = PackageType::None;
    Engine::Ref<Engine::GameObject> root;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent record) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaPopupEntranceIapOnce(const MetaPopupEntranceIapOnce&) = default;

private:
    Engine::Sequence removeLater();
};

// The starter pack's purchase popup.
class MetaStarterPack : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaStarterPack)
    MetaStarterPack() = default;
    void onClick();

protected:
    MetaStarterPack(const MetaStarterPack&) = default;
};

// The daily deal's popup.
class DailyDealMeta : public Engine::Component {
public:
    KELDO_CLONEABLE(DailyDealMeta)
    DailyDealMeta() = default;
    void onClick();

protected:
    DailyDealMeta(const DailyDealMeta&) = default;
};

// The free-gems button: 50 gems for a rewarded advert, 5 times a day.
class GetFreeDiamondMeta : public Engine::Component, public NotificationSource {
public:
    KELDO_CLONEABLE(GetFreeDiamondMeta)
    GetFreeDiamondMeta() = default;
    static constexpr int kGems = 50;
    static constexpr int kPerDay = 5;
    static constexpr const char* kNoneLeftText = "No free gems left today";
    static constexpr const char* kAdItemId = "lobby_free_gems";

    Engine::Ref<Engine::Text> textCountLeft, textMenu;
    Engine::Ref<Engine::GameObject> groupCount, fxShine;

    void onStart() override;
    void onClick();
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    GetFreeDiamondMeta(const GetFreeDiamondMeta&) = default;

private:
    void showCount(int count);
    int count_ = 0;
};

} // namespace Keldo
