#pragma once
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Keldo {

class UiBattleCard;

// The battle scene's own canvas: the battle card bar and the in-run menu button.
class CanvasLocalBattle : public SingletonBehaviour<CanvasLocalBattle> {
public:
    KELDO_CLONEABLE(CanvasLocalBattle)
    CanvasLocalBattle() = default;

    Engine::Ref<Engine::Canvas> canvas;       // default: the canvas on the same object
    Engine::Ref<UiBattleCard> uiBattle;       // the battle card bar, set in the scene

    void onCreate() override;
    // Queues the in-run settings behind the popups already waiting; the run is paused while it is open.
    void onClickMenu();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    CanvasLocalBattle(const CanvasLocalBattle&) = default;
};

} // namespace Keldo
