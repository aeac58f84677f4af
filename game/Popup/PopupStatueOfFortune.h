#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
}

namespace Keldo {

class ILvItemStateOfFortune;

// The statue of fortune: three cells hide Coin (170 coins), Treasure1 (the first treasure,
// queued) and Crock (a bonus card not held yet), in a random order. The tile's action runs
// exactly once: when the chosen reward's flow has ended, or at the close when nothing was chosen.
class PopupStatueOfFortune : public Popup {
public:
    KELDO_POPUP_CLASS(PopupStatueOfFortune)
    PopupStatueOfFortune() = default;

    static constexpr int kCoinReward = 170;

    std::vector<Engine::Ref<Engine::Button>> listButtonClaim;
    std::vector<Engine::Ref<ILvItemStateOfFortune>> listIlvItemStateOfFortune;

    void setData(std::function<void()> action_);
    void onClickClaim(int index);
    void onPopupAction(PopupAction step) override;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupStatueOfFortune(const PopupStatueOfFortune&) = default;

private:
    std::function<void()> onClosedCallback_;
};

class CanvasGlobal;
Popup* showPopupStatueFortune(CanvasGlobal& canvas, std::function<void()> action);

} // namespace Keldo
