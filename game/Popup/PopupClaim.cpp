/*
 * Pays out one in-run reward in two stages. setData settles the amount, draws it and calls the
 * actionReward hook; claim then takes the grant, credits the player and sends an icon to the
 * counter, whose landing closes the popup. amount_ links the stages: it is drawn once, so the
 * number shown is the number credited. giveReward is only the visual part and must not be relied
 * on to pay.
 */
#include "Popup/PopupClaim.h"

#include <utility>

#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/RewardOrigin.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemCurveTransitionHelper.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupClaim::setData(const RewardInGameAsset& rewardInGame_in) {
    rewardInGame_ = rewardInGame_in;
    // A random amount is drawn here and nowhere else. If the draw is 7, the text reads +7 and
    // credit() adds 7.
    amount_ = rewardInGame_.randomAmount ? rewardInGame_.rangedAmount.random() : rewardInGame_.amount;
    if (Text* t = textAmount.get()) t->setText(StringUtils::FormatString(kAmountFormat, amount_));
    if (Image* i = imageReward.get()) i->setSprite(rewardInGame_.imageReward);
    // claim() switches the glow off, so a popup given a new reward needs it on again.
    if (GameObject* e = effect.get()) e->setActive(true);
    // Comes last because an override may claim at once, and by then the amount and the picture
    // must be in place.
    actionReward();
}

void PopupClaim::giveReward(std::function<void()> action) {
    // The icon starts from the picture, or from the popup itself when there is no picture.
    const Vec3 from = RewardOrigin::of(imageReward ? imageReward->transform() : transform());
    if (rewardInGame_.rewardTypeInGame == RewardTypeInGame::Diamond) {
        if (UiInGameDiamond* counter = UiInGameDiamond::instance()) {
            counter->showEffectGetDiamondVisually(from, ItemCurveTransitionHelper::cloneTransitionByAmount(1), std::move(action));
            // The action has been moved into the flight, so the code must leave here and not reach
            // the call at the end.
            return;
        }
    } else if (rewardInGame_.rewardTypeInGame == RewardTypeInGame::Gold) {
        if (UiIngameCoin* counter = UiIngameCoin::instance()) {
            counter->showEffectGetCoinVisually(from, ItemCurveTransitionHelper::cloneTransitionByAmount(1), std::move(action));
            return;
        }
    }
    // Reached for other kinds and when the counter is absent. The test matters because calling an
    // empty std::function throws.
    if (action) action();
}

bool PopupClaim::claim() {
    // Tests and marks in one step, so a second click returns before it can credit again.
    if (!takeGrant()) return false;
    if (GameObject* e = effect.get()) e->setActive(false);
    credit();
    // The popup may be closed or gone when the icon lands. With no flight the callback runs inside
    // giveReward, so the popup can already be closing when claim returns.
    Ref<PopupClaim> self(this);
    giveReward([self] {
        if (PopupClaim* popup = self.get(); popup && !popup->isClosing()) popup->close();
    });
    return true;
}

void PopupClaim::credit() const {
    PlayerMain* player = PlayerMain::instance();
    // With no player or an amount of zero or less nothing is added, yet the claim still goes on to
    // its close.
    if (!player || amount_ <= 0) return;
    // The counters are redrawn when the icons land.
    if (rewardInGame_.rewardTypeInGame == RewardTypeInGame::Diamond) player->updateGem(float(amount_), false);
    else if (rewardInGame_.rewardTypeInGame == RewardTypeInGame::Gold) player->updateCoin(float(amount_), false);
}

// The reward and the amount are plain values and need no mapping.
void PopupClaim::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textAmount = map.map(textAmount);
    layoutText = map.map(layoutText);
    effect = map.map(effect);
    imageReward = map.map(imageReward);
}

namespace {

using namespace Keldo::PopupLook;

// The reward's glow, its picture and, under it, the amount in its own box.
std::vector<UiNode> rewardBody() {
    // Glow and picture share a centre, and 440 against 280 leaves 80 of glow showing on each side.
    return {Ui::image({.id = "effect", .rect = UiRect::center({440, 440}, {0, 70}), .color = Color::rgba8(255, 236, 150, 110),
                       .sprite = "reward glow", .raycastTarget = false}),
            Ui::image({.id = "imageReward", .rect = UiRect::center({280, 280}, {0, 70}), .raycastTarget = false}),
            Ui::panel({.id = "layoutText",
                       .rect = UiRect::center({600, 110}, {0, -210}),
                       .children = {Ui::text({.id = "textAmount", .rect = UiRect::fill(), .text = "", .style = "value", .fontSize = 72,
                                              .align = TextAnchor::MiddleCenter})}})};
}

// Works for a popup type with these four Refs; the click is left to the caller.
template <typename T> T* bindClaim(UiBindings& ui) {
    auto* popup = ui.root().addComponent<T>();
    animate(ui);
    popup->textAmount = ref<Text>(ui, "textAmount");
    popup->layoutText = rectOf(ui, "layoutText");
    popup->effect = Ref<GameObject>(&ui.object("effect"));
    popup->imageReward = ref<Image>(ui, "imageReward");
    return popup;
}

} // namespace

void registerPopupClaimLook() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaim>(),
                     {.spec = [] {
                          std::vector<UiNode> body = rewardBody();
                          body.push_back(button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {0, 50}, {360, 130})));
                          return frame("Reward", {800, 960}, std::move(body));
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = bindClaim<PopupClaim>(ui);
                          ui.onClick("buttonClaim", popup, &PopupClaim::onClickClaim);
                      }});
}

Popup* showPopupClaim(CanvasGlobal& canvas, const RewardInGameAsset& rewardInGame) {
    auto* popup = canvas.open<PopupClaim>();
    // The data is set on the opened popup, whose Refs are its own by then.
    if (popup) popup->setData(rewardInGame);
    return popup;
}

} // namespace Keldo
