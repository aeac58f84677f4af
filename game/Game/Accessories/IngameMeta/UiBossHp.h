#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Slider;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class Enemy;

// The boss health bar: while enabled it follows its boss on the run's frames; without a boss it
// shows a full bar and a fixed text.
class UiBossHp : public Engine::Component {
public:
    KELDO_CLONEABLE(UiBossHp)
    UiBossHp() = default;

    static constexpr const char* kNoBossText = "Boss";

    Engine::Ref<Engine::Slider> sliderHp;
    Engine::Ref<Engine::Text> textHpLeft;
    Engine::Ref<Engine::Text> textTimeLeft;
    Engine::Ref<Enemy> boss;

    void onEnable() override;
    void onDisable() override;
    void initUi();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiBossHp(const UiBossHp&) = default;

private:
    void refresh();
};

} // namespace Keldo
