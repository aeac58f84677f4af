#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class RectTransform;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class HeroSpinePreview;
class ILvWheel;
class RHero;
class RMagicCard;

// The power wheel after an elite or boss fight: a ring of reward tiles with one of the player's
// heroes standing on it. Each spin spends one energy and moves the hero 1/2 to 1 lap on; the
// tile it stops on is claimed (an energy tile gives the energy back). Coins and diamonds are
// credited when the spins are over, heroes and magic cards when the popup has closed.
class PopupPowerWheel : public Popup {
public:
    KELDO_POPUP_CLASS(PopupPowerWheel)
    PopupPowerWheel() = default;

    static constexpr const char* kAdItemId = "power_wheel_energy";
    static constexpr int kHeroTiles = 4, kCardTiles = 4, kGoldTiles = 2, kGemTiles = 2;
    static constexpr float kTilesPerSecond = 6.f;

    std::vector<Engine::Ref<ILvWheel>> listTile;
    Engine::Ref<Engine::Text> textEnergy, textTouchToContinue;
    Engine::Ref<Engine::RectTransform> layoutHeroSpinePreview, panelReward, panelSpin;
    Engine::Ref<Engine::Button> buttonSpin, buttonAd, touchToContinue;
    // The hop height over one tile, on [0, 1].
    std::function<float(float)> heroJumpingCurve = [](float t) { return 60.f * 4.f * t * (1.f - t); };
    std::vector<std::shared_ptr<RHero>> wonHeroes;
    std::vector<std::shared_ptr<RMagicCard>> wonCards;
    std::vector<Engine::Ref<ILvWheel>> claimedTiles;
    int wonGold = 0, wonGems = 0, energy = 0, position = 0;
    Engine::Ref<HeroSpinePreview> heroFigure;
    Engine::Ref<Engine::RectTransform> heroFigureUi; // the figure's picture inside the holder
    Engine::Ref<Engine::Text> textWon;               // the coins and gems won, once shown

    void setData();
    void setDataListTile();
    void onClickButtonSpin();
    void onClickButtonAd();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    // Steps of one spin on a ring of n tiles: the integer part of U[0.5, 1] x n.
    static int drawSteps(int n);
    bool isSpinning() const { return spinning_; }
    bool spinsDone() const { return done_; }
    // Spins moved so far, with their steps (redrawn targets excluded).
    const std::vector<int>& stepsTaken() const { return stepsTaken_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupPowerWheel(const PopupPowerWheel&) = default;

private:
    Engine::Sequence spin();
    void showEnergy();
    void placeHolder(float at);
    void claim(ILvWheel& tile);
    void showRewards();

    bool spinning_ = false;
    bool done_ = false;
    bool adUsed_ = false;
    std::vector<int> stepsTaken_;
};

class CanvasGlobal;
Popup* showPopupPowerWheel(CanvasGlobal& canvas);

} // namespace Keldo
