#pragma once
#include "Popup/PopupBattlePass.h"
#include "Popup/PopupMythicSale.h"
#include "ZorvFoundation/Ui/MetaPopupEntrance.h"
#include "ZorvFoundation/Ui/NotificationSource.h"

namespace Keldo {

// The shop offers' feature buttons, each with its red-dot rule read live from the player's data.

// A reward of the battle pass can be claimed.
class MetaBattlePass : public MetaPopupEntrance<PopupBattlePass>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaBattlePass)
    MetaBattlePass() = default;
    static bool isDue() { return PopupBattlePass::hasClaimable(); }
    bool hasNotification() const override { return isDue(); }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    MetaBattlePass(const MetaBattlePass&) = default;
};

// A bought mythic sale has a day to claim.
class MetaMythicSale : public MetaPopupEntrance<PopupMythicSale>, public NotificationSource {
public:
    KELDO_CLONEABLE(MetaMythicSale)
    MetaMythicSale() = default;
    static bool isDue() { return PopupMythicSale::hasClaimableDay(); }
    bool hasNotification() const override { return isDue(); }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    MetaMythicSale(const MetaMythicSale&) = default;
};

} // namespace Keldo
