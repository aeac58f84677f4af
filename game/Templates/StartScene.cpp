#include "Templates/StartScene.h"

#include "ZorvFoundation/Ui/LoadingScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

using namespace Engine;

namespace {
// Above the lobby and board canvases and the global canvas, so it covers the scene change.
constexpr int kLoadingScreenOrder = 500;

UiNode loadingScreenSpec() {
    return Ui::canvas(
        {.id = "LoadingScreen",
         .sortingOrder = kLoadingScreenOrder,
         .children = {Ui::image({.id = "background", .rect = UiRect::fill(), .color = Color::rgba8(28, 32, 48)}),
                      Ui::image({.id = "logo", .rect = UiRect::center({420, 420}, {0, 260}), .sprite = "gem"}),
                      Ui::text({.id = "title", .rect = UiRect::center({900, 160}, {0, -20}), .text = "Keldo", .style = "title", .fontSize = 120.f}),
                      Ui::slider({.id = "loadingBar",
                                  .rect = UiRect::at({0.5f, 0}, {0, 360}, {760, 44}),
                                  .handle = false,
                                  .interactable = false}),
                      Ui::text({.id = "loadingText", .rect = UiRect::at({0.5f, 0}, {0, 280}, {760, 60}), .text = "Loading..."})}});
}
} // namespace

void addLoadingScreen(Scene& scene, const std::vector<GameObject*>& loaders) {
    GameObject* screen = scene.addRoot(buildUi(loadingScreenSpec()));
    UiBindings ui(*screen, "LoadingScreen");
    // The screen outlives the start scene; the component goes with it.
    auto* loading = scene.createRoot("LoadingScene")->addComponent<LoadingScene>();
    loading->rootCanvas = screen->addComponent<CanvasGroup>();
    loading->loadingBar = &ui.get<Slider>("loadingBar");
    // Shown, not touched: no disabled tint.
    loading->loadingBar->setTransition(Selectable::Transition::None);
    for (GameObject* loader : loaders) {
        loader->setActive(false);
        loading->objectsToLoad.emplace_back(loader);
    }
}

} // namespace Keldo
