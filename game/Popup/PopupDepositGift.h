#pragma once
#include <string>
#include <vector>

#include "Helper/DepositGiftHelper.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ILvPackageReward;

// One milestone of the deposit gift: its rewards, and a claim open once the money spent in the
// store reaches its price. A milestone is claimed once, ever.
class ILvDepositGift : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvDepositGift)
    ILvDepositGift() = default;

    static constexpr const char* kPriceFormat = "Spend {0}";
    static constexpr const char* kClaimText = "Claim";
    static constexpr const char* kRewardDescription = "Deposit gift";

    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::Button> buttonClaim;
    Engine::Ref<Engine::Text> textClaim;
    Engine::Ref<Engine::GameObject> markerSoldOut;
    std::string prefabPackageReward; // the reward cell template

    void setData(const DepositMilestone& milestone, int index);
    void refresh();
    void onClickClaimReward();
    int index() const { return index_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvDepositGift(const ILvDepositGift&) = default;

private:
    DepositMilestone milestone_;
    int index_ = -1;
};

// The deposit gift milestones: one row each, filled on its first start.
class PopupDepositGift : public PopupSingleton<PopupDepositGift> {
public:
    KELDO_POPUP_CLASS(PopupDepositGift)
    PopupDepositGift() = default;

    std::vector<Engine::Ref<ILvDepositGift>> listILvDepositGift;
    std::string prefabPackageReward;

    void onStart() override { init(); }
    void init();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupDepositGift(const PopupDepositGift&) = default;
};

class CanvasGlobal;
Popup* showPopupDepositGift(CanvasGlobal& canvas);

} // namespace Keldo
