#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/ItemCurveTransitionHelper.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo::Engine {
class Text;
class Transform;
}

namespace Keldo {

class ObjectPooler;

// The run's coin counter: the run player's coins, drawn 0.1 s (scaled) after each refresh. A
// refresh comes when it is enabled, on UpdateUiIngameCoinEvent, and for every coin counter when
// a coin flight lands; coins credited without a refresh keep the old number on screen until then.
// A tap queues the coin-purchase popup in the run's popup queue.
class UiIngameCoin : public InstanceStack<UiIngameCoin>, public IEventListener<UpdateUiIngameCoinEvent> {
public:
    KELDO_CLONEABLE(UiIngameCoin)
    UiIngameCoin() = default;

    static constexpr float kRefreshDelay = 0.1f;

    Engine::Ref<Engine::Text> textValue;
    Engine::Ref<Engine::Transform> iconPoint; // where the coin icons land
    Engine::Ref<ObjectPooler> poolerIct;      // pool of flying coin icons

    void onEnable() override;
    void onDisable() override;
    void refresh() override;
    // Flies coins from the pool's own place.
    void showEffectGetCoinVisually();
    // Flies coins from startPos (the shared default option when none is given); when they have
    // landed onComplete runs, then every coin counter refreshes. Without a pool both happen at once.
    void showEffectGetCoinVisually(Engine::Vec3 startPos, CurveTransitionOptionRef transitionOption,
                                   std::function<void()> onComplete);
    void onClick();

    void OnEvent(UpdateUiIngameCoinEvent) override { refresh(); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiIngameCoin(const UiIngameCoin&) = default;
};

// The run's diamond counter, as the coin counter; no tap action.
class UiInGameDiamond : public InstanceStack<UiInGameDiamond>, public IEventListener<UpdateUiInGameDiamond> {
public:
    KELDO_CLONEABLE(UiInGameDiamond)
    UiInGameDiamond() = default;

    Engine::Ref<Engine::Text> textValue;
    Engine::Ref<Engine::Transform> iconPoint;
    Engine::Ref<ObjectPooler> poolerIct;

    void onEnable() override;
    void onDisable() override;
    void refresh() override;
    void showEffectGetDiamondVisually(Engine::Vec3 startPos, CurveTransitionOptionRef transitionOption,
                                      std::function<void()> onComplete);

    void OnEvent(UpdateUiInGameDiamond) override { refresh(); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    UiInGameDiamond(const UiInGameDiamond&) = default;
};

// The run's coins, shortened from a million, drawn when the run has started.
class UiIngameGold : public Engine::Component,
                     public IEventListener<OnGameInitializedEvent>,
                     public IEventListener<OnIngameGoldUpdated> {
public:
    KELDO_CLONEABLE(UiIngameGold)
    UiIngameGold() = default;

    Engine::Ref<Engine::Text> textAmount;

    void onEnable() override;
    void onDisable() override;
    void updateUi();
    void OnEvent(OnGameInitializedEvent) override { updateUi(); }
    void OnEvent(OnIngameGoldUpdated) override { updateUi(); }
    void remapReferences(const Engine::CloneMap& map) override { textAmount = map.map(textAmount); }

protected:
    UiIngameGold(const UiIngameGold&) = default;
};

// The run's fate cards as a number.
class UiIngameFate : public Engine::Component,
                     public IEventListener<OnGameInitializedEvent>,
                     public IEventListener<OnIngameFateCardUpdatedEvent> {
public:
    KELDO_CLONEABLE(UiIngameFate)
    UiIngameFate() = default;

    Engine::Ref<Engine::Text> textValue;

    void onEnable() override;
    void onDisable() override;
    void updateUi();
    void OnEvent(OnGameInitializedEvent) override { updateUi(); }
    void OnEvent(OnIngameFateCardUpdatedEvent) override { updateUi(); }
    void remapReferences(const Engine::CloneMap& map) override { textValue = map.map(textValue); }

protected:
    UiIngameFate(const UiIngameFate&) = default;
};

// One heart shown per fate card.
class UiPlayerHeart : public Engine::Component, public IEventListener<OnPlayerHeartUpdatedEvent> {
public:
    KELDO_CLONEABLE(UiPlayerHeart)
    UiPlayerHeart() = default;

    std::vector<Engine::Ref<Engine::GameObject>> listHeart;

    void onEnable() override;
    void onDisable() override;
    void updateUi();
    void OnEvent(OnPlayerHeartUpdatedEvent) override { updateUi(); }
    void remapReferences(const Engine::CloneMap& map) override {
        for (auto& heart : listHeart) heart = map.map(heart);
    }

protected:
    UiPlayerHeart(const UiPlayerHeart&) = default;
};

} // namespace Keldo
