/*
 * Runs a small digging game in which the find is settled before the player acts. showPopupDig()
 * opens the popup and setData() draws the find, its amount and its picture; the dig button then
 * starts the dig() sequence, which shakes the hole, reveals the picture, describes it and sets a
 * timer to close and pay. Leaving calls close() directly and so pays nothing. The flags dug_ and
 * paid_ keep the sequence and the payment from running twice.
 */
#include "Popup/PopupDig.h"

#include <string>

#include "Helper/RewardOrigin.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/UiRollingDice.h"
#include "Popup/RunPopupWait.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "engine/scene/Templates.h"
#include "Popup/PopupTreasure1.h"

namespace Keldo {

using namespace Engine;

// Each bound belongs to the next band: 0.2 gives Coin, not Skeleton. The last band has no upper
// test, so a draw of exactly 1 still gives Trap.
VfxRewardType PopupDig::kindFor(float r) {
    if (r < 0.2f) return VfxRewardType::Skeleton;
    if (r < 0.4f) return VfxRewardType::Coin;
    if (r < 0.6f) return VfxRewardType::Diamond;
    if (r < 0.8f) return VfxRewardType::Chest;
    return VfxRewardType::Trap;
}

void PopupDig::setData() {
    // An amount is drawn whatever the kind, but only coins (50 to 100) and diamonds (50 to 80) use
    // it. The kind has to be drawn first because it picks the range.
    rewardKind = kindFor(Random::value());
    // Random::range's int form excludes its upper end.
    amount = rewardKind == VfxRewardType::Coin ? Random::range(50, 101) : Random::range(50, 81);
    if (Image* r = reward.get()) {
        auto it = mapRewardImage.find(rewardKind);
        r->setSprite(it == mapRewardImage.end() ? std::string() : it->second);
    }
}

void PopupDig::onClick() {
    if (dug_) return;
    // Set before the sequence starts, so a second click during the animation returns above.
    dug_ = true;
    startSequence(dig());
}

// A coroutine spread over several frames: about 0.1 s of shaking, 0.1 s of rising, then 1.5 s
// until the close. Every reference is tested before use, so a missing piece skips its own step and
// the payment is still scheduled.
Sequence PopupDig::dig() {
    // Both buttons go dead at once. If the leave button stayed live, the player could close the
    // popup between the dig and its payment.
    if (buttonRelease) buttonRelease->setInteractable(false);
    if (buttonInvistigate) buttonInvistigate->setInteractable(false);
    if (talk) Tween::scale(talk.get(), 0.f, 0.1f);
    if (RectTransform* hole = GroupHole.get()) {
        // A short shake that fades out.
        const Vec2 home = hole->anchoredPosition();
        // The offset limit falls in a straight line from 50 to 0: halfway, at 0.05 s, each axis
        // moves by at most 25. Offsets are taken from home rather than from the last position, so
        // they don't add up.
        for (float t = 0.f; t < 0.1f; t += Time::deltaTime()) {
            const float strength = 50.f * (1.f - t / 0.1f);
            hole->setAnchoredPosition(home + Vec2{Random::range(-strength, strength), Random::range(-strength, strength)});
            co_await nextFrame();
        }
        // The last random offset is still applied when the loop ends, so the hole is put back
        // exactly.
        hole->setAnchoredPosition(home);
    }
    if (RectTransform* r = reward ? RectTransform::of(reward->transform()) : nullptr) {
        Tween::scale(r, 1.f, 0.1f);
        auto rise = Tween::localMoveY(r, 103.f, 0.1f).setEase(Ease::OutBack);
        // Waiting here keeps the description and the timers below from starting before the find
        // has risen.
        co_await rise;
    }
    describe();
    if (rewardKind == VfxRewardType::Trap)
        afterRunTime<PopupDig>(this, 0.2f, [](PopupDig& p) {
            if (p.reward) p.reward->setSprite(p.trapClose);
        });
    // Both timers count from this point, so a trap snaps shut at 0.2 s and stays visible for
    // another 1.3 s before the popup closes.
    afterRunTime<PopupDig>(this, 1.5f, [](PopupDig& p) {
        p.close();
        p.pay();
    });
}

void PopupDig::describe() {
    if (!textDescription) return;
    switch (rewardKind) {
    case VfxRewardType::Chest: textDescription->setText("A treasure chest!"); break;
    case VfxRewardType::Trap:
        // Adding 0.5 before the cut to int rounds to the nearest whole: 0.3 gives about 30.5 and
        // prints 30. Without it, a product just under 30 would print 29.
        textDescription->setText("A trap! Every hero loses " + std::to_string(int(PERCENT_HP_LOSS_BY_TRAP * 100.f + 0.5f)) +
                                 "% of its HP");
        break;
    case VfxRewardType::Skeleton: textDescription->setText("Only an old skeleton..."); break;
    case VfxRewardType::Coin: textDescription->setText("You found " + std::to_string(amount) + " coins"); break;
    case VfxRewardType::Diamond: textDescription->setText("You found " + std::to_string(amount) + " diamonds"); break;
    default: break;
    }
}

void PopupDig::pay() {
    if (paid_) return;
    paid_ = true;
    switch (rewardKind) {
    case VfxRewardType::Coin:
    case VfxRewardType::Diamond: MetaShowVfxReward::showReward(rewardKind, amount, RewardOrigin::of(transform()), {}, {}); break;
    case VfxRewardType::Chest:
        // The chest is not opened here but handed to the RunPopups queue as a function that opens
        // it later. It captures nothing from this popup, which has already been told to close.
        RunPopups::queue([]() -> Popup* {
            auto dieOn = [] {
                if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
            };
            CanvasGlobal* canvas = CanvasGlobal::instance();
            Popup* popup = canvas ? showPopupTreasure1(*canvas, dieOn, 1) : nullptr;
            // If no treasure popup opened, nothing else would call dieOn, so it is called here to
            // make the dice usable again.
            if (!popup) dieOn();
            return popup;
        });
        break;
    case VfxRewardType::Trap:
        // The loss is a share of each hero's own hp(): a hero with 200 is given a change of -60.
        if (PlayerMain* player = PlayerMain::instance())
            for (auto& hero : player->listHero) hero->updateHp(-PERCENT_HP_LOSS_BY_TRAP * hero->hp());
        break;
    default: break;
    }
}

void PopupDig::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed) return;
    if (buttonRelease) buttonRelease->setInteractable(false);
    if (buttonInvistigate) buttonInvistigate->setInteractable(false);
}

void PopupDig::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    GroupHole = map.map(GroupHole);
    talk = map.map(talk);
    reward = map.map(reward);
    buttonRelease = map.map(buttonRelease);
    buttonInvistigate = map.map(buttonInvistigate);
    textDescription = map.map(textDescription);
}

void registerPopupDigLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupDig>(), {.spec = [] {
        return frame("Dig", {900, 1100},
                     {Ui::image({.id = "GroupHole", .rect = UiRect::center({420, 200}, {0, -40}), .color = Color::rgba8(70, 50, 36),
                                 .raycastTarget = false,
                                 .children = {label("holeText", "?", UiRect::fill(), "title", 80)}}),
                      Ui::image({.id = "reward", .rect = UiRect::center({200, 200}, {0, -40}), .sprite = "coin", .raycastTarget = false}),
                      Ui::image({.id = "talk", .rect = UiRect::center({560, 100}, {0, 230}), .color = Color::rgba8(70, 80, 110), .raycastTarget = false,
                                 .children = {Ui::text({.id = "talkText", .rect = UiRect::fill(8), .text = "Something is buried here...",
                                                        .style = "caption", .fontSize = 30.f})}}),
                      label("textDescription", "", UiRect::at({0.5f, 0}, {0, 300}, {800, 90}), "heading", 40),
                      button("buttonRelease", "Leave", UiRect::at({0.5f, 0}, {-200, 110}, {340, 130}), "secondary"),
                      button("buttonInvistigate", "Dig", UiRect::at({0.5f, 0}, {200, 110}, {340, 130}))});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupDig>();
        animate(ui);
        p->GroupHole = rectOf(ui, "GroupHole");
        p->talk = rectOf(ui, "talk");
        p->reward = ref<Image>(ui, "reward");
        p->buttonRelease = ref<Button>(ui, "buttonRelease");
        p->buttonInvistigate = ref<Button>(ui, "buttonInvistigate");
        p->textDescription = ref<Text>(ui, "textDescription");
        // The find starts at scale 0 so that it can't be seen before the dig; dig() scales it back
        // to 1.
        sizeNow(ui, "reward", 0.f);
        ui.onClick("buttonInvistigate", p, &PopupDig::onClick);
        ui.onClick("buttonRelease", static_cast<Popup*>(p), &Popup::close);
    }});
}

Popup* showPopupDig(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupDig>();
    if (popup) popup->setData();
    return popup;
}

} // namespace Keldo
