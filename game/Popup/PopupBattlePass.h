#pragma once
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"
#include "Helper/BattlePassProgress.h"
#include "Helper/PassEnums.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ItemNode3;
class ILvPackageReward;

// One reward of the pass: locked (level too low, or its membership not active), claimable, or
// claimed for ever. A claim is stored before the reward list credits it, so a second tap finds
// it claimed and pays nothing. A paid reward whose membership ends goes back to locked.
class ItemBattlePass : public Engine::Component, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(ItemBattlePass)
    ItemBattlePass() = default;

    static constexpr const char* kRewardDescription = "Battle pass reward";
    static constexpr const char* kLevelLockedFormat = "Level {0}";
    static constexpr const char* kMembershipLockedText = "Unlock";

    Engine::Ref<ILvPackageReward> itemResourceContainer;
    Engine::Ref<ItemNode3> nodeClaim;
    Engine::Ref<Engine::GameObject> animationDone; // the glow shown while claimable
    Engine::Ref<Engine::Text> textLocked;          // why a locked reward waits: its level, or its membership

    BattlePassTier tier = BattlePassTier::Free;
    int levelRequired = 0;
    PackageItem reward;
    bool claimed = false;
    bool claimable = false;

    static bool isTierUnlocked(BattlePassTier tier);
    // The rule of the cell, read from the stored pass and memberships.
    static bool isClaimable(BattlePassTier tier, int levelRequired);

    void setData(BattlePassTier tier, int levelRequired, const PackageItem& reward);
    void updateUi();
    void onClickClaimReward();
    void onClickUnlockMembership();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent e) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemBattlePass(const ItemBattlePass&) = default;
};

// A level of the pass and its three rewards.
class ILvBattlePass : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvBattlePass)
    ILvBattlePass() = default;

    static constexpr const char* kLevelPrefix = "Level ";

    Engine::Ref<Engine::Text> textLevelRequired;
    Engine::Ref<ItemBattlePass> itemRewardFree, itemRewardStandard, itemRewardPremium;
    BattlePassRewardInfo info;

    void setData(const BattlePassRewardInfo& info);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvBattlePass(const ILvBattlePass&) = default;
};

// The fifteen levels of the battle pass on three tracks: free, and the two paid ones that the
// Standard and Premium memberships open. The pass never resets.
class PopupBattlePass : public PopupSingleton<PopupBattlePass> {
public:
    KELDO_POPUP_CLASS(PopupBattlePass)
    PopupBattlePass() = default;

    static constexpr int kLevels = 15;
    static constexpr const char* kLevelFormat = "Pass level {0}";

    std::vector<Engine::Ref<ILvBattlePass>> rows;
    Engine::Ref<Engine::Slider> levelProgress;
    Engine::Ref<Engine::Text> textLevel;

    // Any reward of the pass that can be claimed now.
    static bool hasClaimable();

    void init();
    void refreshLevel();
    void onEnable() override;
    void onClickMembership();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBattlePass(const PopupBattlePass&) = default;

private:
    bool initialised_ = false;
};

class CanvasGlobal;
Popup* showPopupBattlePass(CanvasGlobal& canvas);

} // namespace Keldo
