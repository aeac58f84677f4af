#pragma once
#include <vector>

#include "AssetData/AchievementAsset.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class SliderText;

// One achievement: its next level's requirement, the progress towards it and its claim. A claim
// raises the level at once, so the row is redrawn before the reward shows and a second tap on the
// same level finds nothing to claim.
class ILvAchievement : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvAchievement)
    ILvAchievement() = default;

    static constexpr const char* kRewardDescription = "Achievement reward";

    Engine::Ref<Engine::Text> textTitle, textDescription, textReward;
    Engine::Ref<SliderText> progressBar;
    Engine::Ref<Engine::Button> buttonClaim;
    Engine::Ref<Engine::GameObject> markerDone, animationDone;

    bool isReadyClaim() const { return isReadyClaim_; }
    bool isReachedMaxLevel() const { return isReachedMaxLevel_; }
    const AchievementAsset* achievementAsset() const { return asset_; }

    void setData(const AchievementAsset* asset);
    void updateUi();
    void onClickButtonClaim();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvAchievement(const ILvAchievement&) = default;

private:
    void showEffectOnClick();
    const AchievementAsset* asset_ = nullptr;
    bool isReadyClaim_ = false;
    bool isReachedMaxLevel_ = false;
};

// The achievements, one row each; rows ready to claim rise to the top, finished ones sink.
class PopupAchievement : public Popup, public IEventListener<OnQuestClaimed> {
public:
    KELDO_POPUP_CLASS(PopupAchievement)
    PopupAchievement() = default;

    Engine::Ref<Engine::Transform> content;
    std::vector<Engine::Ref<ILvAchievement>> listItem; // data order

    void init();
    void updateUi();
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnQuestClaimed) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupAchievement(const PopupAchievement&) = default;

private:
    bool initialised_ = false;
};

class CanvasGlobal;
Popup* showPopupAchievement(CanvasGlobal& canvas);

} // namespace Keldo
