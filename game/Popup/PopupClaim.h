#pragma once
#include <functional>

#include "AssetData/RewardInGameAsset.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Image;
class RectTransform;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

// An in-run reward shown with its picture and amount, claimed once. setData draws the amount
// (uniform in the asset's range, both ends included, when it is random) and shows it, then runs
// actionReward (nothing here: the Claim button claims). A claim credits the amount of run
// diamonds or coins as the icons take off (so a close mid-flight loses nothing), flies them from
// the popup to the run's counter and closes when they land; another kind credits nothing and
// closes at once. The first claim since opening is the only one. The back key does nothing.
class PopupClaim : public Popup {
public:
    KELDO_POPUP_CLASS(PopupClaim)
    PopupClaim() = default;

    static constexpr const char* kAmountFormat = "+{0}";

    Engine::Ref<Engine::Text> textAmount;
    Engine::Ref<Engine::RectTransform> layoutText;
    Engine::Ref<Engine::GameObject> effect;
    Engine::Ref<Engine::Image> imageReward;

    void setData(const RewardInGameAsset& rewardInGame_);
    // Flies one icon per claim to the counter of the kind and runs `action` when it lands (at
    // once for other kinds, or with no counter on screen). It credits nothing.
    void giveReward(std::function<void()> action);
    // The Claim button: credits, flies, and closes when the icons land.
    void onClickClaim() { claim(); }
    bool onBackPress() override { return false; }

    const RewardInGameAsset& rewardInGame() const { return rewardInGame_; }
    int amount() const { return amount_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupClaim(const PopupClaim&) = default;
    virtual void actionReward() {}
    // False when the reward was already claimed since this opening.
    bool claim();

private:
    void credit() const;

    RewardInGameAsset rewardInGame_;
    int amount_ = 0;
};

class CanvasGlobal;
Popup* showPopupClaim(CanvasGlobal& canvas, const RewardInGameAsset& rewardInGame);

} // namespace Keldo
