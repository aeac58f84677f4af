/*
 * Shows an amount and at most one icon for a reward that is already decided. showPopupClaimReward
 * opens the popup, and setData writes the text and switches the icons; after that only the button
 * is left, which closes it. The registration function describes the look and ties the ids of its
 * nodes to the popup's fields.
 */
#include "Popup/PopupClaimReward.h"

#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "engine/ui/Slider.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupClaimReward::remapReferences(const CloneMap& map) {
    iconDiamond = map.map(iconDiamond);
    iconEnergy = map.map(iconEnergy);
    iconFreeAdTicket = map.map(iconFreeAdTicket);
    textAmount = map.map(textAmount);
}

void PopupClaimReward::setData(ClaimRewardType reward_, int value_) {
    reward = reward_;
    value = value_;
    // A value of 50 reads x50.
    if (Text* text = textAmount.get()) text->setText(StringUtils::FormatString(kAmountFormat, value));
    // The amount is already written here, but the icons stay as they were, which on a newly built
    // popup means all inactive.
    if (reward == ClaimRewardType::IngameGold) return;
    auto show = [](const Ref<GameObject>& icon, bool on) {
        if (GameObject* g = icon.get()) g->setActive(on);
    };
    // Each icon is set on or off, not just the wanted one on, so a second setData with another of
    // these kinds leaves no old icon showing.
    show(iconEnergy, reward == ClaimRewardType::Energy);
    show(iconDiamond, reward == ClaimRewardType::Diamond);
    show(iconFreeAdTicket, reward == ClaimRewardType::FreeAdTicket);
}

void registerPopupClaimRewardLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaimReward>(),
                     {.spec = [] {
                          // Built inactive, so no icon shows until setData picks one.
                          auto icon = [](std::string id, std::string sprite) {
                              return Ui::image({.id = std::move(id), .rect = UiRect::center({220, 220}, {0, 80}), .active = false,
                                                .sprite = std::move(sprite), .raycastTarget = false});
                          };
                          return frame("Claimed!", {800, 800},
                                       {icon("iconDiamond", "icon_Diamond"), icon("iconEnergy", "icon_Stamina"),
                                        icon("iconFreeAdTicket", "icon_FreeAdTicket"),
                                        Ui::text({.id = "textAmount", .rect = UiRect::center({600, 90}, {0, -100}), .text = "", .style = "value",
                                                  .align = TextAnchor::MiddleCenter}),
                                        UiPieces::button("buttonClaim", "OK", UiRect::at({0.5f, 0}, {0, 50}, {360, 120}))});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupClaimReward>();
                          animate(ui);
                          // These lookups give references, not pointers to test, so each id must
                          // exist in the spec above.
                          popup->iconDiamond = &ui.object("iconDiamond");
                          popup->iconEnergy = &ui.object("iconEnergy");
                          popup->iconFreeAdTicket = &ui.object("iconFreeAdTicket");
                          popup->textAmount = &ui.get<Text>("textAmount");
                          ui.onClick("buttonClaim", popup, &PopupClaimReward::onClick);
                      }});
}

// Returns null when the popup did not open; nothing is set then.
Popup* showPopupClaimReward(CanvasGlobal& canvas, ClaimRewardType reward, int amount) {
    auto* popup = canvas.open<PopupClaimReward>();
    if (popup) popup->setData(reward, amount);
    return popup;
}

} // namespace Keldo
