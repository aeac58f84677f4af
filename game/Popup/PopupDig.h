#pragma once
#include <map>
#include <string>

#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

// The dig game of the empty tile: one hidden find drawn when it opens (a skeleton, coins,
// diamonds, a chest or a trap, one in five each), dug up by the investigate button and paid when
// the popup closes 1.5 s of run time later.
class PopupDig : public Popup {
public:
    KELDO_POPUP_CLASS(PopupDig)
    PopupDig() = default;

    static constexpr float PERCENT_HP_LOSS_BY_TRAP = 0.3f;

    Engine::Ref<Engine::RectTransform> GroupHole, talk;
    Engine::Ref<Engine::Image> reward;
    Engine::Ref<Engine::Button> buttonRelease, buttonInvistigate;
    Engine::Ref<Engine::Text> textDescription;
    std::map<VfxRewardType, std::string> mapRewardImage{{VfxRewardType::Coin, "coin"},
                                                        {VfxRewardType::Diamond, "diamond"},
                                                        {VfxRewardType::Skeleton, "skeleton"},
                                                        {VfxRewardType::Chest, "chest"},
                                                        {VfxRewardType::Trap, "trap open"}};
    std::string trapClose = "trap closed";
    VfxRewardType rewardKind = VfxRewardType::Skeleton;
    int amount = 0;

    void setData();
    void onClick();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

    // The find for a draw r in [0, 1].
    static VfxRewardType kindFor(float r);
    bool paid() const { return paid_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupDig(const PopupDig&) = default;

private:
    Engine::Sequence dig();
    void describe();
    void pay();

    bool dug_ = false;
    bool paid_ = false;
};

class CanvasGlobal;
Popup* showPopupDig(CanvasGlobal& canvas);

} // namespace Keldo
