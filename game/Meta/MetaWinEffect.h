#pragma once
#include "Game/Core/GameResult.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

class ObjectPooler;
namespace Engine {
class GameObject;
class Transform;
}

// The end-of-run effects: a burst at a point, and the background swelling behind the result
// with the run's queued popups closed (the menu shows again unless the run was won).
class MetaWinEffect : public SingletonBehaviour<MetaWinEffect> {
public:
    KELDO_CLONEABLE(MetaWinEffect)
    MetaWinEffect() = default;

    Engine::Ref<ObjectPooler> tubeFullEffectPooler;
    Engine::Ref<ObjectPooler> winEffectPooler;
    Engine::Ref<Engine::GameObject> menu;
    Engine::Ref<Engine::GameObject> backgroudGame;

    Engine::GameObject* showEffect(Engine::Vec3 position);
    void showEffectPopupWin(GameResult gameResult);
    void showEffectWin(Engine::Transform*) {}

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaWinEffect(const MetaWinEffect&) = default;
};

} // namespace Keldo
