#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

struct CurveTransitionOption;
using CurveTransitionOptionRef = std::shared_ptr<CurveTransitionOption>;

// The run's coin counter: shows the run player's coins, redrawn on UpdateUiIngameCoinEvent.
class UiIngameCoin : public InstanceStack<UiIngameCoin>, public IEventListener<UpdateUiIngameCoinEvent> {
public:
    KELDO_CLONEABLE(UiIngameCoin)
    UiIngameCoin() = default;

    Engine::Ref<Engine::Text> textAmount;

    void onEnable() override;
    void onDisable() override;
    void refresh() override;
    void showEffectGetCoinVisually() { refresh(); }
    // Coin icons fly from startPosition (world) into the counter, then it redraws and runs
    // onComplete; it credits nothing. Until the flight is built it redraws at once.
    void showEffectGetCoinVisually(Engine::Vec3 startPos, CurveTransitionOptionRef transitionOption,
                                   std::function<void()> onComplete);

    void OnEvent(UpdateUiIngameCoinEvent) override { refresh(); }

protected:
    UiIngameCoin(const UiIngameCoin&) = default;
};

// The run's diamond counter: shows the run player's diamonds, redrawn on UpdateUiInGameDiamond.
class UiInGameDiamond : public InstanceStack<UiInGameDiamond>, public IEventListener<UpdateUiInGameDiamond> {
public:
    KELDO_CLONEABLE(UiInGameDiamond)
    UiInGameDiamond() = default;

    Engine::Ref<Engine::Text> textValue;

    void onEnable() override;
    void onDisable() override;
    void refresh() override;
    // Diamond icons fly from startPos (world) into the counter, then it redraws and runs
    // onComplete; it credits nothing. Until the flight is built it redraws at once.
    void showEffectGetDiamondVisually(Engine::Vec3 startPos, CurveTransitionOptionRef transitionOption,
                                      std::function<void()> onComplete);

    void OnEvent(UpdateUiInGameDiamond) override { refresh(); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiInGameDiamond(const UiInGameDiamond&) = default;
};

} // namespace Keldo
