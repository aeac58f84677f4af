#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/UiResourceVisual.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSpec.h"

namespace Keldo {

// Flying reward icons (ItemCurveTransition templates), one per picture.
inline constexpr const char* kFlyingIconCoin = "Ui/FlyingIcon/Coin";
inline constexpr const char* kFlyingIconDiamond = "Ui/FlyingIcon/Diamond";
inline constexpr const char* kFlyingIconStar = "Ui/FlyingIcon/Star";

// The flying icons, the hero and magic cards and the first-run tutorial.
void registerHudTemplates();

// Nodes the run canvas carries for its counters, fly-ins, speed and pause buttons.
std::vector<Engine::UiNode> runHudNodes();
// Binds those nodes (and the run canvas's coin counter) to their behaviour.
void bindRunHud(Engine::UiBindings& ui, Engine::GameObject& manager);

// The first-run tutorial's own canvas, drawn over the popups and the fights it explains (and
// under the loading screen). Its tutorial layer is bound when the canvas is built.
inline constexpr int kTutorialCanvasOrder = 150;
std::unique_ptr<Engine::GameObject> buildTutorialCanvas();

// A counter node with an icon pool beside it: ids `id`, `id`Icon, `id`Value, `id`Pool.
Engine::UiNode visualCounterSpec(const std::string& id, const std::string& iconSprite, Engine::UiRect rect);
// Binds a node of visualCounterSpec to counter T, its icons flying from iconTemplate; a tap on
// the counter is its onClick.
template <typename T>
T* bindVisualCounter(Engine::UiBindings& ui, const std::string& id, const std::string& iconTemplate) {
    Engine::GameObject& node = ui.object(id);
    T* counter = node.addComponent<T>();
    counter->textValue = Engine::Ref<Engine::Text>(&ui.get<Engine::Text>(id + "Value"));
    counter->iconPoint = Engine::Ref<Engine::Transform>(ui.object(id + "Icon").transform());
    auto* pool = ui.object(id + "Pool").addComponent<ObjectPooler>();
    pool->prefab = Engine::Ref<Engine::GameObject>(Engine::Resources::load(iconTemplate));
    counter->itemPooler = Engine::Ref<ObjectPooler>(pool);
    node.addComponent<Engine::Button>()->onClick.addListener(static_cast<UiResource<T>*>(counter), &UiResource<T>::onClick);
    return counter;
}

} // namespace Keldo
