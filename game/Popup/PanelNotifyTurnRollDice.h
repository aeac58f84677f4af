#pragma once
#include <string>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The die-roll notice banner: pops in over 0.3 s and, a second later, shrinks away. A new
// notice restarts it from nothing; each notice's own hide comes 1 s after it.
class PanelNotifyTurnRollDice : public SingletonBehaviour<PanelNotifyTurnRollDice> {
public:
    KELDO_CLONEABLE(PanelNotifyTurnRollDice)
    PanelNotifyTurnRollDice() = default;

    Engine::Ref<Engine::Text> textNotification;

    void show(const std::string& content);
    void hideDelayed(float seconds);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelNotifyTurnRollDice(const PanelNotifyTurnRollDice&) = default;

private:
    Engine::Tween tween_;
};

} // namespace Keldo
