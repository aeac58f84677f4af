/*
 * Plays a reward that needs no click to be claimed. showPopupCurrency opens the popup and passes
 * the reward to setData, and actionReward adds what is special here: it starts the text moving and
 * schedules claim(), each on its own time. The registration function gives it the text, glow and
 * picture to work with.
 */
#include "Popup/PopupCurrency.h"

#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// layoutText must be bound: without it the claim is not scheduled either.
void PopupCurrency::actionReward() {
    RectTransform* text = layoutText.get();
    if (!text) return;
    // A move still running on the same text would pull against the new one.
    TweenManager::killTarget(text);
    // OutQuart covers most of the way early: of the rise from the look's -330 to 350, about 86% is
    // done at 0.5 s, when the claim starts, and the rest takes another 0.8 s.
    Tween::localMoveY(text, kRiseTo, kRiseDuration).setEase(Ease::OutQuart).setLink(gameObject());
    invoke([this] { claim(); }, kClaimDelay);
}

void registerPopupCurrencyLook() {
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupCurrency>(),
                     {.spec = [] {
                          return untitledFrame(
                              {700, 860},
                              {Ui::image({.id = "effect", .rect = UiRect::center({460, 460}, {0, -80}), .color = Color::rgba8(255, 236, 150, 110),
                                          .sprite = "reward glow", .raycastTarget = false}),
                               Ui::image({.id = "imageReward", .rect = UiRect::center({300, 300}, {0, -80}), .raycastTarget = false}),
                               // Below the picture at first; it rises over it to the top.
                               Ui::panel({.id = "layoutText",
                                          .rect = UiRect::center({600, 110}, {0, -330}),
                                          .children = {Ui::text({.id = "textAmount", .rect = UiRect::fill(), .text = "", .style = "value", .fontSize = 72,
                                                                 .align = TextAnchor::MiddleCenter})}})});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupCurrency>();
                          animate(ui);
                          popup->textAmount = ref<Text>(ui, "textAmount");
                          popup->layoutText = rectOf(ui, "layoutText");
                          popup->effect = Ref<GameObject>(&ui.object("effect"));
                          popup->imageReward = ref<Image>(ui, "imageReward");
                      }});
}

Popup* showPopupCurrency(CanvasGlobal& canvas, const RewardInGameAsset& rewardInGame) {
    auto* popup = canvas.open<PopupCurrency>();
    if (popup) popup->setData(rewardInGame);
    return popup;
}

} // namespace Keldo
