/*
 * Runs a prize wheel whose result is fixed before it moves: spinLucky works out where the easing
 * curve will stand 0.2 seconds before its end, snapOf turns that angle into a slot, and turn plays
 * the motion out. Prize i, layout slot i and step i of the wheel share one index, from spinSpec
 * through bindSpin and fillWheelItems to the stored prize. angle_ carries the wheel's position
 * from frame to frame, spun_ blocks a second spin, and LuckySpinPrize holds the prize until
 * creditPending pays it.
 */
#include "Popup/PopupLuckySpin.h"

#include <cmath>
#include <string>

#include "Helper/AdHelper.h"
#include "Helper/LuckySpinPrize.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/Ease.h"

namespace Keldo {

using namespace Engine;

namespace {
// Slow at both ends, and the two halves meet at 0.5 when t is 0.5. spinLucky uses it to predict
// the stop and turn to draw it, so the two must stay on the same curve or the wheel would halt
// away from the stored prize.
float cubicInOut(float t) { return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f; }
} // namespace

void PopupLuckySpin::onStart() {
    Popup::onStart();
    LuckySpinPrize::creditPending();
    fillWheelItems(round);
    startSequence(intro());
}

// Rewrites the prize list and the amount labels, but not the icons: spinSpec chose those from
// listLuckySpin(), so both lists need the same reward type at the same index.
void PopupLuckySpin::fillWheelItems(int round_) {
    listSpinItem.clear();
    const std::vector<LuckySpinItem> prizes = LuckySpinTable::getListLuckySpinByAmount(round_);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The prize is kept even when slot i has no transform, since the winning slot is an index
        // into this list.
        listSpinItem.push_back(prizes[i]);
        Transform* slot = i < listItem.size() ? listItem[i].get() : nullptr;
        if (!slot) continue;
        // The label is found by name, the slot's own name plus "Amount" (slot3 gives slot3Amount),
        // so it depends on the ids set in spinSpec.
        if (GameObject* label = slot->gameObject()->findChild(slot->gameObject()->name() + "Amount"))
            if (Text* text = label->getComponent<Text>()) text->setText(std::to_string(prizes[i].amount));
    }
}

// Flies the wheel in over one second. It turns the outer spin object, while updateWheelAngle turns
// its two children, so the fly-in leaves angle_ alone.
Sequence PopupLuckySpin::intro() {
    if (GameObject* b = buttonSpin.get()) b->setActive(false);
    if (GameObject* s = shadow.get()) s->setActive(false);
    Transform* wheel = spin ? spin->transform() : nullptr;
    const Vec3 start = wheel ? wheel->localPosition() : Vec3{};
    // Without a target the end equals the start, and the wheel turns on the spot.
    const Vec3 end = targetPos ? targetPos->localPosition() : start;
    for (float t = 0.f; t < 1.f;) {
        co_await nextFrame();
        t = std::min(1.f, t + Time::deltaTime());
        const float e = evaluateEase(Ease::InOutQuart, t);
        if (wheel) {
            wheel->setLocalPosition(start + (end - start) * e);
            // Two whole turns, so the wheel arrives upright and its slots stand where the layout
            // put them.
            wheel->setLocalEulerZ(720.f * e);
        }
    }
    // The button was hidden to keep taps out during the fly-in; it stays hidden if a spin has been
    // taken meanwhile.
    if (GameObject* b = buttonSpin.get()) b->setActive(!spun_);
    if (GameObject* s = shadow.get()) s->setActive(true);
}

bool PopupLuckySpin::hasSpin() {
    return TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount > 0 ||
           TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinAd, false).availableCount > 0;
}

// Takes the free spin first, then an advert spin, and shows a toast when neither is left.
void PopupLuckySpin::onClickButtonSpin() {
    if (spun_ || !canGrant()) return;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinFree, false).availableCount > 0) {
        spun_ = true;
        spinLucky(TimedRewardId::SpinFree);
        return;
    }
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::SpinAd, false).availableCount <= 0) {
        if (canvas) canvas->showToast(kNoSpinText, kToastSeconds);
        return;
    }
    // Set before the advert opens, so a second tap cannot ask for another one while the first is
    // pending. The second callback clears it again, which lets the player retry.
    spun_ = true;
    // The advert may answer after the popup is gone, so the callbacks hold a Ref and check it
    // instead of capturing this.
    Ref<PopupLuckySpin> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItem,
        [self] {
            PopupLuckySpin* popup = self.get();
            if (!popup) return;
            popup->spinLucky(TimedRewardId::SpinAd);
        },
        [self] {
            if (PopupLuckySpin* popup = self.get()) popup->spun_ = false;
        });
}

// Settles the spin's outcome, records it, then starts the animation. The spin is counted here and
// not at the tap, so an advert that does not lead here uses up nothing.
void PopupLuckySpin::spinLucky(TimedRewardId spent) {
    if (GameObject* b = buttonSpin.get()) b->setActive(false);
    const float from = angle_;
    const float to = from + 1800.f + float(Random::range(0, 720));
    // The turn ends on a known curve, so the prize is known now: it is stored with the spin
    // used up, and a quit before the wheel stops still pays it when the lobby next opens.
    const float duration = std::abs(to - from) / 600.f;
    // Same moment and formula as the last frame of turn's first loop. From 0 with a random part of
    // 0: to is 1800, duration 3 s, progress 2.8 / 3, the curve gives about 0.9988, the wheel
    // stands near 1797.9, and the remainder is about 357.9. With eight slots snapOf then returns
    // slot 0 at 360.
    const float stop = std::fmod(from + (to - from) * cubicInOut((duration - 0.2f) / duration), 360.f);
    const int n = int(listItem.empty() ? listSpinItem.size() : listItem.size());
    const Snap snap = snapOf(stop, n);
    {
        // The braces keep the batch open across both writes and end it before the animation
        // starts.
        StoreWriteBatch batch;
        TimedRewardSchedule::countToNextReward(spent, 1);
        // The slot count comes from the layout, so a slot beyond the prize list has nothing to
        // store.
        if (snap.slot >= 0 && snap.slot < int(listSpinItem.size())) LuckySpinPrize::store(listSpinItem[std::size_t(snap.slot)]);
    }
    startSequence(turn(from, to, snap));
}

// Plays the turn, pays the prize, settles on the slot and closes. The average speed is 600 degrees
// a second, so 1800 degrees take 3 s.
Sequence PopupLuckySpin::turn(float from, float to, Snap snap) {
    const float duration = std::abs(to - from) / 600.f;
    const float snapAt = duration - 0.2f;
    for (float t = 0.f; t < snapAt;) {
        co_await nextFrame();
        // Clamping to snapAt makes the last frame land exactly on the predicted angle, whatever
        // the frame rate.
        t = std::min(snapAt, t + Time::deltaTime());
        updateWheelAngle(from + (to - from) * cubicInOut(t / duration));
    }
    const float c = std::fmod(angle_, 360.f);
    winningSlot_ = snap.slot;
    presentWinningReward(snap.slot);
    // Frees the arrow so that the settling movement can tick it at once.
    isArrowTicking = false;
    // A wheel already at rest on its slot gives 0, which skips the loop and with it the division
    // by settle.
    const float settle = std::abs(snap.angle - c) / 8.f;
    for (float t = 0.f; t < settle;) {
        co_await nextFrame();
        t = std::min(settle, t + Time::deltaTime());
        updateWheelAngle(c + (snap.angle - c) * evaluateEase(Ease::OutElastic, t / settle));
    }
    close();
}

// An angle less than 0.3 of an item past a slot falls back to it; otherwise the wheel goes on to
// the next. With eight items of 45 degrees the limit is 13.5: 100 gives slot 2 at 90, 110 gives
// slot 3 at 135.
PopupLuckySpin::Snap PopupLuckySpin::snapOf(float angle, int n) {
    if (n <= 0) return {};
    const float a = 360.f / float(n);
    const float target = std::abs(std::fmod(angle, a)) < 0.3f * a ? angle : angle + a;
    const int k = int(target / a);
    // The slot wraps but the angle does not: 350 gives slot 0 at 360, so the wheel moves on by 10
    // degrees instead of running back to 0.
    return {((k % n) + n) % n, a * float(k)};
}

void PopupLuckySpin::updateWheelAngle(float angle) {
    angle_ = angle;
    if (Transform* t = spinBack.get()) t->setLocalEulerZ(angle);
    if (Transform* t = spinContent.get()) t->setLocalEulerZ(angle);
    const int n = int(listItem.empty() ? 8 : listItem.size());
    const float a = 360.f / float(n);
    // The clamp matters while settling on 0, where the elastic ease overshoots to a negative
    // angle.
    const float m = std::nearbyint(std::clamp(std::fmod(angle, 360.f), 0.f, 360.f) / a);
    const float g = a * m;
    // While a tick is running lastTickAngle stays as it is, so the next call compares again and
    // can start the missed tick.
    if (g != lastTickAngle && !isArrowTicking) {
        lastTickAngle = g;
        isArrowTicking = true;
        startSequence(tick());
    }
}

// Tilts the arrow for 0.05 s and rests it for 0.05 s before another tick may start. At 600 degrees
// a second eight items pass every 0.075 s, so some go by without a tick.
Sequence PopupLuckySpin::tick() {
    Transform* pointer = arrow.get();
    for (int step = 0; step < 2; ++step) {
        if (pointer) pointer->setLocalEulerZ(step == 0 ? arrowTick : 0.f);
        co_await waitSeconds(0.05);
    }
    isArrowTicking = false;
}

// The slot only decides whether to pay; the amount comes from the stored prize.
void PopupLuckySpin::presentWinningReward(int slot) {
    if (slot < 0 || slot >= int(listSpinItem.size())) return;
    // The stored gold or diamonds: the run's flying coins would pay a run that is not there.
    LuckySpinPrize::creditPending();
}

void PopupLuckySpin::onPopupAction(PopupAction action) {
    // Closed while the wheel turns (the back key): the prize it was turning to is paid now.
    if (action == PopupAction::Closed) LuckySpinPrize::creditPending();
}

// A copied popup still holds the source's references; each one is pointed at the clone's own
// object here, so a new reference member needs a line too.
void PopupLuckySpin::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    spinBack = map.map(spinBack);
    spinContent = map.map(spinContent);
    targetPos = map.map(targetPos);
    arrow = map.map(arrow);
    spin = map.map(spin);
    shadow = map.map(shadow);
    buttonSpin = map.map(buttonSpin);
    for (auto& ref : listItem) ref = map.map(ref);
}

namespace {

using namespace Keldo::PopupLook;

UiNode spinSpec() {
    std::vector<UiNode> slots;
    const std::vector<LuckySpinItem>& prizes = LuckySpinTable::listLuckySpin();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Slot i sits under the pointer (on top) when the wheel has turned by i items.
        const float rad = float(i) * 2.f * 3.14159265f / float(prizes.size());
        const Vec2 pos{-std::sin(rad) * 260.f, std::cos(rad) * 260.f};
        const bool diamond = prizes[i].rewardTypeInGame == RewardTypeInGame::Diamond;
        slots.push_back(Ui::panel({.id = "slot" + std::to_string(i), .rect = UiRect::center({150, 150}, pos),
                                   .children = {Ui::image({.id = "slot" + std::to_string(i) + "Icon", .rect = UiRect::center({90, 90}, {0, 20}),
                                                           .sprite = diamond ? "diamond" : "coin", .raycastTarget = false}),
                                                label("slot" + std::to_string(i) + "Amount", "", UiRect::center({150, 50}, {0, -45}), "heading", 34)}}));
    }
    // The arrow is outside spin and does not turn with it. targetPos is a bare marker for the end
    // of the fly-in: the wheel starts at -200 and rises to 80.
    return untitledFrame(
        {980, 1300},
        {label("spinTitle", "Lucky Spin", UiRect::center({700, 90}, {0, 560}), "title", 64),
         Ui::panel({.id = "targetPos", .rect = UiRect::center({10, 10}, {0, 80})}),
         Ui::panel({.id = "spin", .rect = UiRect::center({700, 700}, {0, -200}),
                    .children = {Ui::image({.id = "spinBack", .rect = UiRect::center({700, 700}), .color = kCell, .raycastTarget = false}),
                                 Ui::panel({.id = "spinContent", .rect = UiRect::center({700, 700}), .children = std::move(slots)})}}),
         label("arrow", "\u25BC", UiRect::center({100, 100}, {0, 470}), "heading", 80),
         Ui::image({.id = "shadow", .rect = UiRect::center({460, 40}, {0, -390}), .color = Color::rgba8(0, 0, 0, 90), .raycastTarget = false}),
         button("buttonSpin", "Spin", UiRect::center({400, 140}, {0, -500})),
         UiPieces::closeButton()});
}

void bindSpin(UiBindings& ui) {
    auto* popup = bindPopup<PopupLuckySpin>(ui);
    popup->spinBack = Ref<Transform>(ui.object("spinBack").transform());
    popup->spinContent = Ref<Transform>(ui.object("spinContent").transform());
    popup->targetPos = Ref<Transform>(ui.object("targetPos").transform());
    popup->arrow = Ref<Transform>(ui.object("arrow").transform());
    popup->spin = Ref<GameObject>(&ui.object("spin"));
    popup->shadow = Ref<GameObject>(&ui.object("shadow"));
    popup->buttonSpin = Ref<GameObject>(&ui.object("buttonSpin"));
    // Slots are added in prize order, which is what lets a slot number serve as a prize index.
    for (std::size_t i = 0; i < LuckySpinTable::listLuckySpin().size(); ++i)
        popup->listItem.emplace_back(ui.object("slot" + std::to_string(i)).transform());
    ui.onClick("buttonSpin", popup, &PopupLuckySpin::onClickButtonSpin);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupLuckySpinLook() { PopupLook::add<PopupLuckySpin>(spinSpec, bindSpin); }

// Needs no data call after opening, because onStart loads the prizes itself.
Popup* showPopupLuckySpin(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupLuckySpin>();
    return popup;
}

} // namespace Keldo
