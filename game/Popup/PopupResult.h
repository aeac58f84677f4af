#pragma once
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Button;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ItemNode;
class PanelResultReward;

// The end of every run. On its first frame it shows win or defeat and the fighting heroes with
// their total power, then credits the stage's rewards scaled by the run's completion (before any
// button can be tapped) and reveals them; a win unlocks the next stage; the best wave of the
// stage is kept. One rewarded advert credits the same rewards once more: after its first
// success the double button is off, and a second success (two adverts asked for before the
// first answered) credits nothing. The lobby button is the only way out; the back key does
// nothing.
class PopupResult : public Popup {
public:
    KELDO_POPUP_CLASS(PopupResult)
    PopupResult() = default;

    static constexpr const char* kDoubleRewardAdItem = "result_double_reward";
    static constexpr const char* kReachRoundFormat = "Rounds cleared: {0}";
    static constexpr const char* kBestRecordFormat = "Best wave: {0}";
    static constexpr const char* kHeroPreviewTemplate = "Battle/ILvHeroPreview";
    static constexpr float kHeroPreviewScale = 0.8f;

    Engine::Ref<PanelResultReward> panelResultReward;
    Engine::Ref<Engine::Text> textDmgAttackAllHero, textReachRound, textBestRecord;
    Engine::Ref<Engine::Transform> layoutContainerHeroesPreview;
    Engine::Ref<ItemNode> nodeWin_Defeat, panel_Win;
    std::string heroPreviewTemplate = kHeroPreviewTemplate;
    Engine::Ref<Engine::Button> buttonX2;
    Engine::Ref<Engine::GameObject> glow;
    std::vector<PackageItem> listReward;
    bool isWin = false;
    int totalPower = 0;

    void showReward();
    void onClickButtonDoubleReward();
    void onClickButtonLobby();
    void closeExit() { close(); }
    bool isDoubled() const { return doubled_; }

    bool onBackPress() override { return false; }
    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupResult(const PopupResult&) = default;

private:
    void showHeroes();
    void recordProgress();

    bool doubled_ = false;
    bool leaving_ = false;
};

class CanvasGlobal;
Popup* showPopupResult(CanvasGlobal& canvas);

} // namespace Keldo
