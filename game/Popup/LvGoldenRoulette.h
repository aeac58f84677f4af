#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Keldo::Engine {
class Image;
class RectTransform;
} // namespace Keldo::Engine

namespace Keldo {

class PopupGoldenRoulette;

// One symbol of a golden-roulette reel.
class ILvGoldenRoulette : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvGoldenRoulette)
    ILvGoldenRoulette() = default;

    Engine::Ref<Engine::Image> image;

    // Shows symbol `index` of the popup's roulette symbols.
    void setData(PopupGoldenRoulette* popup, int index);
    const std::string& sprite() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvGoldenRoulette(const ILvGoldenRoulette&) = default;
};

// One reel: a strip of symbols under a mask. The spin runs the strip from near its end down to
// its cell 1, which is where the drawn result lies, so the reel always stops on the result.
class LvGoldenRoulette : public Engine::Component {
public:
    KELDO_CLONEABLE(LvGoldenRoulette)
    LvGoldenRoulette() = default;

    static constexpr int MAX_LENGTH = 30;

    std::string prefabItem;                 // template of a symbol cell
    Engine::Ref<Engine::RectTransform> strip; // moved by the spin; the cells lie under it
    float cellHeight = 160.f;
    float spinDuration = 2.f;               // the spinning tween's length
    std::vector<Engine::Ref<ILvGoldenRoulette>> listItem;
    Engine::Ref<PopupGoldenRoulette> popup;

    // Makes sure there are maxCount cells; cell 1 shows resultRandom, the others a random
    // symbol; then rewinds the spin.
    void setData(PopupGoldenRoulette* owner, int resultRandom, int maxCount);
    void playTween();
    float getDuration() const { return spinDuration; }
    bool isSpinning() const { return spinning_.isActive(); }
    // The cell the strip's position centres (what the reel shows now).
    int shownCell() const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    LvGoldenRoulette(const LvGoldenRoulette&) = default;

private:
    void rewind();
    Engine::Tween spinning_;
    int count_ = 0;
};

} // namespace Keldo
