#pragma once
#include "AssetData/BattleEnums.h"
#include "Game/Lobby/LobbyPageView.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <utility>
#include <vector>

namespace Keldo::Engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
class UiListTalent;
struct TalentAsset;
struct TalentSingleAsset;

// One talent of the ladder: its icon (grey while the player's level is short of its tier) and
// whether it is bought. A tap opens the ladder's detail for it.
class ILvTalentSingle : public Engine::Component, public NotificationSource {
public:
    KELDO_CLONEABLE(ILvTalentSingle)
    ILvTalentSingle() = default;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<ItemNode> nodeUnlock; // positive: bought
    Engine::Ref<Engine::GameObject> redNotice;

    const TalentSingleAsset* talentSingleAsset() const { return talentSingleAsset_; }
    bool isReached() const { return isReached_; }
    bool canPay() const { return canPay_; }

    void setData(UiListTalent* panelListTalent, const TalentSingleAsset* talentSingleAsset);
    void updateUi();
    void setReached(bool isReached);
    void setCanPay(bool canPay);
    // What becomes payable once this talent is bought.
    void setListenerUpgrade(std::function<void()> upgradeAction) { upgradeAction_ = std::move(upgradeAction); }
    void setUnlocked(bool isOwned);
    void setRedNotice(bool isEnabled);
    bool isUnlocked() const;
    void onClick();

    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return hasNotification(); }
    void refreshNotification() override {}

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvTalentSingle(const ILvTalentSingle&) = default;

private:
    // The notice marks the talent that can be bought now (its level reached, its predecessor bought).
    void refreshNotice();
    Engine::Ref<UiListTalent> list_;
    const TalentSingleAsset* talentSingleAsset_ = nullptr;
    bool isReached_ = false;
    bool canPay_ = false;
    std::function<void()> upgradeAction_;
};

// One tier of the ladder: the level it needs, its chain of talents bought in order and, on some
// tiers, one more talent on the right.
class ILvTalent : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvTalent)
    ILvTalent() = default;

    std::vector<Engine::Ref<ILvTalentSingle>> listTalentSingle; // the chain, in order
    Engine::Ref<ILvTalentSingle> itemRight;
    Engine::Ref<Engine::Text> textLevel;

    const TalentAsset* talentAsset() const { return talentAsset_; }
    int index() const { return index_; }

    void setData(UiListTalent* list, const TalentAsset* asset, int index);
    void updateUi();
    void updateRight();
    bool isChainUnlocked() const;
    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvTalent(const ILvTalent&) = default;

private:
    ILvTalent* row(int index) const;
    bool reached() const;
    Engine::Ref<UiListTalent> list_;
    const TalentAsset* talentAsset_ = nullptr;
    int index_ = 0;
};

// The ladder's detail: the talent's title and effect, and its price on the buy button (shown only
// while the talent can be bought).
class PanelTalentDetail : public Engine::Component {
public:
    KELDO_CLONEABLE(PanelTalentDetail)
    PanelTalentDetail() = default;

    // The background tint per stat kind; a stat with no entry takes Def's.
    std::vector<std::pair<StatType, Engine::Color>> mapBackground;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> textTitle, textDescription, textPrice, textStatus;
    Engine::Ref<Engine::GameObject> groupButtonPay;
    Engine::Ref<ItemNode> itemNodePrice; // positive: the gold icon

    const TalentSingleAsset* shown() const { return talent_; }
    Engine::Color backgroundOf(StatType stat) const;

    void setData(const TalentSingleAsset* talentSingle, bool canPay, std::function<void()> onPay);
    void onClickButtonPay();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelTalentDetail(const PanelTalentDetail&) = default;

private:
    const TalentSingleAsset* talent_ = nullptr;
    bool canPay_ = false;
    std::function<void()> onPaid_;
};

// The talent ladder: its tier rows top to bottom, the level bar beside them, the detail and the
// catcher that closes the detail on a tap outside it.
class UiListTalent : public Engine::Component {
public:
    KELDO_CLONEABLE(UiListTalent)
    UiListTalent() = default;

    std::vector<Engine::Ref<ILvTalent>> listILvTalent;
    Engine::Ref<Engine::Slider> progessionLevel;
    Engine::Ref<Engine::GameObject> touchDownRaycaster;
    Engine::Ref<PanelTalentDetail> panelDetail;

    // (level - 1) / (rows - 1), in 0..1.
    static float progressOf(float level, int rowCount);
    // The player's level, fractional; 1 before there is a player.
    static float playerLevel();
    static int playerLevelRounded();

    void init();
    void updateProgress();
    void showDetail(ILvTalentSingle* cell, bool canBuy, std::function<void()> onPaid);
    void hideDetail();
    void onEnable() override { updateProgress(); }
    void onDisable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiListTalent(const UiListTalent&) = default;
};

// The talent page: fills its ladder before the page's own start-up.
class PageTalent : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageTalent)
    PageTalent() = default;

    Engine::Ref<UiListTalent> panelListTalent;

    Engine::Sequence init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PageTalent(const PageTalent&) = default;
};

} // namespace Keldo
