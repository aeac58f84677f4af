#pragma once
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/MinMax.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class RectTransform;
class ScrollView;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class CharacterClimbing;
class ILvTrampoline;
class ItemNode;

// The tower-climbing tile's game. Climbing points summon climbers at the foot (20 points each;
// a player short of 20 cannot summon, so the points never go below 0); a climber jumps from a
// trampoline of its floor with the trampoline's success rate, and a failed jump loses it.
// Climbers at the top (the camp) earn the rewards when the popup closes: five or more a hero
// (and, from six, a second treasure for the extra ones), fewer a second treasure.
class PopupTowerClimbing : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTowerClimbing)
    PopupTowerClimbing() = default;

    static constexpr int SUMMON_PRICE = 20;
    static constexpr int MAX_CHARACTER_ARRIVED = 5;
    static constexpr const char* kAdItemId = "tower_climbers";
    static constexpr const char* kShortText = "Not enough climbing points";
    static constexpr const char* kClimberTemplate = "Ui/CharacterClimbing";

    Engine::Ref<Engine::Text> textCurrency, textAmountCharArrivedCamp, textRate, textStage;
    std::vector<Engine::Ref<ILvTrampoline>> listTrampoline;
    std::vector<Engine::Ref<Engine::RectTransform>> listContainerCharStanding;
    Engine::Ref<Engine::Button> buttonClose, buttonAds, buttonSummon;
    Engine::Ref<ItemNode> itemNodeReward;
    MinMax minMaxPosX{-0.8f, 0.8f};
    Engine::Ref<Engine::RectTransform> panelInfo;
    Engine::Ref<Engine::ScrollView> scrollRect;
    std::vector<Engine::Ref<CharacterClimbing>> climbers;
    int climbPoints = 120;
    int arrivedCount = 0;
    Engine::Ref<ILvTrampoline> selectedTrampoline;

    void setData();
    void onClickButtonSummon();
    void onClickTrampoline(int index);
    void onClickButtonJump();
    void onClickButtonAds();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    // The number of floors: the standing places, the last of which is the camp.
    int campFloor() const { return int(listContainerCharStanding.size()); }
    int climbersOnFloor(int floor) const;
    bool isJumping() const { return jumping_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupTowerClimbing(const PopupTowerClimbing&) = default;

private:
    void refresh();
    CharacterClimbing* spawn();
    Engine::Sequence jump(Engine::Ref<CharacterClimbing> climber, Engine::Ref<ILvTrampoline> trampoline);
    void hidePanelInfo();
    void handOutRewards();

    bool jumping_ = false;
    bool rewarded_ = false;
};

class CanvasGlobal;
Popup* showPopupTowerClimbing(CanvasGlobal& canvas);

} // namespace Keldo
