#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class RectTransform;
}

namespace Keldo {

class ILvHeroCard;
class RHero;

// Hero cards won in the run: revealed face down, then all opened; claim takes every hero into
// the party in order (a full party asks which hero to release) and closes with the action. The
// back key is ignored; the action also runs after a close without a claim.
class PopupClaimCardReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaimCardReward)
    PopupClaimCardReward() = default;

    static constexpr int MAX_COUNT_SWAP = 2;

    Engine::Ref<Engine::RectTransform> layout;
    Engine::Ref<Engine::GameObject> buttonClaim;
    std::string cardTemplate;
    std::vector<Engine::Ref<ILvHeroCard>> listCard;

    void setData(std::vector<std::shared_ptr<RHero>> listHeroBattleHolder_, std::function<void()> action_);
    void onClickClaim();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupClaimCardReward(const PopupClaimCardReward&) = default;

private:
    void onLastOpen();
    std::function<void()> callback_;
    std::vector<std::shared_ptr<RHero>> heroes_;
};

class CanvasGlobal;
Popup* showPopupClaimCardReward(CanvasGlobal& canvas, std::vector<std::shared_ptr<RHero>> listHero, std::function<void()> action);

} // namespace Keldo
