/*
 * Runs a prize wheel popup. The look registered near the end builds the holders and buttons,
 * setData fills the holders from GoldSpinTable, and buttonSpin starts a coroutine that turns the
 * wheel, settles it on a slot and pays that slot out. The steps share angle_: setAngle applies it
 * to the wheel parts, and the winner is read back from it. spinning_ shuts out further clicks
 * meanwhile, and isFirstSpin decides whether a finished spin offers an advert or closes the popup.
 */
#include "Popup/PopupWheelGoldSpin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/Core/PlayerMain.h"
#include "Helper/AdHelper.h"
#include "Helper/GoldSpinTable.h"
#include "Meta/MetaVfxIngameCurrency.h"
#include "Popup/WheelCells.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "Popup/PopupLook.h"

namespace Keldo {

using namespace Engine;

namespace {

// Easing of the main turn. Both branches give 0.5 at t = 0.5, so the angle does not jump where
// they meet.
float inOutCubic(float t) { return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f; }

// Shoots past 1 and swings back, which gives the settle its bounce. The early returns pin both
// ends: at t = 1 the formula alone gives about 1.0005.
float outElastic(float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    constexpr float c4 = 2.f * 3.14159265f / 3.f;
    return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c4) + 1.f;
}

void show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject()->setActive(on);
}

// Credits through the currency effect when the scene has one, else directly.
void payCurrency(bool coin, Vec3 at, int amount) {
    if (MetaVfxIngameCurrency* fx = MetaVfxIngameCurrency::instance()) {
        if (coin) fx->updateCoinUi(at, amount, {});
        else fx->updateDiamondUi(at, amount, {});
        // Leaving here keeps the amount from being credited a second time below.
        return;
    }
    // With neither the effect nor a player, the amount is dropped.
    if (PlayerMain* player = PlayerMain::instance()) {
        if (coin) player->updateCoin(float(amount), true);
        else player->updateGem(float(amount), true);
    }
}

} // namespace

// e counts slots onward from the current one; it is not the index of the winner. With n = 8, from
// = 45 and e = 3: s = 45, c = 1, and the result is 45 * (1 + 3 + 40) = 1980, which winningSlot
// reads as 44 % 8 = 4.
float PopupWheelGoldSpin::spinTarget(float from, int e, int n) {
    const float s = 360.f / float(n);
    const float c = std::nearbyint(from / s); // halves to even under the default rounding mode
    return s * (c + float(e) + 5.f * float(n));
}

// Adding n before the second modulo handles negative angles, since % keeps the sign: with n = 8,
// -45 gives k = -1 and slot 7. n must not be 0.
int PopupWheelGoldSpin::winningSlot(float angle, int n) {
    const float s = 360.f / float(n);
    const int k = int(std::nearbyint(angle / s));
    return ((k % n) + n) % n;
}

float PopupWheelGoldSpin::settleDuration(float degrees) { return std::clamp(std::fabs(degrees) / kDegreesPerSecond, 0.3f, 1.f); }

void PopupWheelGoldSpin::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
    init();
}

// Adds cells without removing old ones, so a refill must call clearItems first.
void PopupWheelGoldSpin::init() {
    const auto& slots = GoldSpinTable::listSlot();
    const int n = int(slots.size());
    // Stops at the shorter list, so slots beyond the holders get no cell.
    for (int i = 0; i < n && i < int(listItem.size()); ++i) {
        RectTransform* holder = listItem[size_t(i)].get();
        if (!holder) continue;
        const std::string path = AssetLoader::pathItemGoldSpin(slots[size_t(i)].rewardTypeInGame);
        if (Templates::has(path)) {
            GameObject* cell = Templates::instantiate(path, holder);
            if (auto* item = cell->getComponent<ILvItemGoldSpin>()) {
                item->setData(slots[size_t(i)].amount, slots[size_t(i)].rewardTypeInGame);
                // A slot without a holder or template adds nothing here, so an index into items
                // need not equal the slot index.
                items.emplace_back(item);
            }
        } else {
            Log::warning("PopupWheelGoldSpin: no slot template at " + path);
        }
        // Slot 0 goes to the top and the others follow clockwise: with eight slots and radius 180,
        // slot 0 is at (0, 180) and slot 1 near (127, 127). Turning the content by 45 degrees
        // brings slot 1 to the top, matching winningSlot.
        const float a = (360.f / float(n) * float(i) - 90.f) * 3.14159265f / 180.f;
        holder->setLocalPosition({std::cos(a) * float(radius), -std::sin(a) * float(radius), 0});
        // Kept upright while the wheel turns: the placeholder texts are not drawn rotated.
        holder->setLocalEulerZ(-angle_);
    }
    // The advert is offered only after the first spin, so each fill of the wheel hides its button.
    show(buttonAds, false);
}

void PopupWheelGoldSpin::clearItems() {
    for (auto& item : items)
        if (ILvItemGoldSpin* cell = item.get()) destroy(cell->gameObject());
    items.clear();
}

// Every change of the wheel's angle goes through here, so the parts, the upright cells and the
// pointer's tick stay in step.
void PopupWheelGoldSpin::setAngle(float a) {
    angle_ = a;
    if (spinBack) spinBack->setLocalEulerZ(a);
    if (spinContent) spinContent->setLocalEulerZ(a);
    // The holders turn with spinContent; the opposite angle cancels that and keeps them upright.
    for (auto& holder : listItem)
        if (holder) holder->setLocalEulerZ(-a);
    const float s = 360.f / float(std::max<size_t>(1, listItem.size()));
    const float nearest = std::nearbyint(a / s) * s;
    // The tick fires when the nearest slot changes; 0.1 is slack for float comparison. During a
    // wobble lastSlotAngle stays as it is, so slots passed meanwhile give no ticks of their own.
    if (std::fabs(nearest - lastSlotAngle) > 0.1f && !isWobbling) {
        lastSlotAngle = nearest;
        startSequence(wobble());
    }
}

// Tilts the pointer for 0.05 s and rests it for 0.05 s, so a fast wheel ticks at most about ten
// times a second.
Sequence PopupWheelGoldSpin::wobble() {
    isWobbling = true;
    if (spinCenter) {
        spinCenter->setLocalEulerZ(wobbleAngles.z);
        co_await waitSeconds(0.05);
        spinCenter->setLocalEulerZ(0.f);
        co_await waitSeconds(0.05);
    }
    isWobbling = false;
}

void PopupWheelGoldSpin::onClickButttonSpin() {
    // Filled items also mean the slot table is not empty, so spin does not divide by zero.
    if (spinning_ || items.empty()) return;
    spinning_ = true;
    show(buttonClose, false);
    show(buttonSpin, false);
    show(buttonAds, false);
    startSequence(spin());
}

Sequence PopupWheelGoldSpin::spin() {
    const int n = int(GoldSpinTable::listSlot().size());
    const float s = 360.f / float(n);
    // Brings the angle into [0, 360) without a visible change: 1980 becomes 180. The added 360
    // covers a negative remainder from the inner fmod.
    const float from = std::fmod(std::fmod(angle_, 360.f) + 360.f, 360.f);
    const int e = Random::range(0, n);
    const float to = spinTarget(from, e, n);
    const float duration = (to - from) / kDegreesPerSecond;
    setAngle(from);
    // The turn, cut 0.2 s (unscaled) before its end, where the settle takes over.
    double t = 0.0;
    // By the cut the easing has nearly stopped. A turn of 1935 degrees lasts 3.225 s and has under
    // 2 degrees left here, far less than half of a 45 degree slot, so rounding still finds the
    // drawn slot.
    while (t < double(duration) - 0.2) {
        co_await nextFrame();
        t += double(Time::unscaledDeltaTime());
        // The cap at 1 stops a long frame from carrying the wheel past its target.
        const float k = inOutCubic(float(std::min(1.0, t / double(duration))));
        setAngle(from + (to - from) * k);
    }
    const int slot = winningSlot(angle_, n);
    const float start = angle_;
    // Rounds the same way as winningSlot, so the slot shown at rest is the one paid. Resting on an
    // exact slot also gives the next spin a clean start.
    const float end = std::nearbyint(angle_ / s) * s;
    const float settle = settleDuration(end - start);
    double u = 0.0;
    while (u < double(settle)) {
        co_await nextFrame();
        u += double(Time::deltaTime());
        setAngle(start + (end - start) * outElastic(float(std::min(1.0, u / double(settle)))));
    }
    setAngle(end);
    lastWinningSlot_ = slot;
    ++spinsDone_;
    // Cleared before the buttons return, because onClickAds and OnClickButtonClose ignore clicks
    // while it is set.
    spinning_ = false;
    handOut(slot);
    // Stays true after the first spin; only a rewarded advert clears it, so the other branch
    // belongs to the extra spin.
    if (isFirstSpin) {
        show(buttonClose, true);
        show(buttonAds, true);
    } else {
        closingAfterSpin_ = true;
        close();
    }
}

void PopupWheelGoldSpin::handOut(int slot) {
    const auto& slots = GoldSpinTable::listSlot();
    if (slot < 0 || slot >= int(slots.size())) return;
    const GoldSpinSlot& reward = slots[size_t(slot)];
    const Vec3 at = transform()->position();
    // The cell that sits in the won slot's holder.
    Transform* holder = size_t(slot) < listItem.size() ? listItem[size_t(slot)].get() : nullptr;
    ILvItemGoldSpin* cell = nullptr;
    // Matched by parent because items may have gaps. Cells removed by clearItems are no longer
    // listed and cannot match.
    for (auto& item : items)
        if (ILvItemGoldSpin* i = item.get(); i && holder && i->transform()->parent() == holder) cell = i;
    PlayerMain* player = PlayerMain::instance();
    switch (reward.rewardTypeInGame) {
    case RewardTypeInGame::Diamond: payCurrency(false, at, reward.amount); break;
    case RewardTypeInGame::Gold: payCurrency(true, at, reward.amount); break;
    case RewardTypeInGame::Hero:
        // The hero comes from the cell, not from the table, so the cell must still exist when the
        // prize is paid. A null cell makes the cast null and nothing is added; the card case works
        // alike.
        if (auto* h = dynamic_cast<ItemHero*>(cell); h && h->hero && player) player->checkToAddToListHero(h->hero, false);
        break;
    case RewardTypeInGame::MagicCard:
        if (auto* m = dynamic_cast<ItemMagic*>(cell); m && m->starHolder && player) player->checkToAddMagicCard(m->starHolder, false);
        break;
    default: break;
    }
}

void PopupWheelGoldSpin::onClickAds() {
    if (spinning_ || !isFirstSpin) return;
    // The answer arrives through a call-back, so the popup is held by a Ref that can be tested
    // then, not by a bare this.
    Ref<PopupWheelGoldSpin> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            // Ignores an answer that finds the popup gone, closing or already granted its extra
            // spin.
            if (!self || !self->isFirstSpin || self->isClosing()) return;
            self->isFirstSpin = false;
            self->clearItems();
            show(self->buttonSpin, true);
            show(self->buttonAds, true);
            // Must follow clearItems, or the holders would carry two sets of cells. It also hides
            // buttonAds again, leaving buttonSpin to start the extra spin.
            self->init();
        },
        [] {
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kAdFailedText, AdHelper::kToastLifeTime);
        });
}

void PopupWheelGoldSpin::OnClickButtonClose() {
    if (spinning_) return;
    close();
}

void PopupWheelGoldSpin::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}

// Points a clone's references at its own objects instead of the source's. A new Ref member needs a
// line here too.
void PopupWheelGoldSpin::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    spinBack = map.map(spinBack);
    spinContent = map.map(spinContent);
    spinCenter = map.map(spinCenter);
    buttonSpin = map.map(buttonSpin);
    buttonAds = map.map(buttonAds);
    buttonClose = map.map(buttonClose);
    for (auto& r : listItem) r = map.map(r);
    for (auto& r : items) r = map.map(r);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// The gold wheel's slot cells, one template per reward kind.
void registerGoldSpinItems() {
    for (RewardTypeInGame kind : {RewardTypeInGame::Gold, RewardTypeInGame::Diamond}) {
        const bool gold = kind == RewardTypeInGame::Gold;
        // The flag is captured by value, so each template keeps its own after the loop moves on.
        UiCatalogue::add(AssetLoader::pathItemGoldSpin(kind), {.spec = [gold] {
            return Ui::panel({.id = "item", .rect = UiRect::center({120, 130}),
                              .children = {Ui::image({.id = "icon", .rect = UiRect::center({80, 80}, {0, 20}), .sprite = gold ? "coin" : "diamond",
                                                      .raycastTarget = false}),
                                           label("textValue", "", UiRect::bottom(40), "heading", 30)}});
        },
        .bind = [](UiBindings& ui) {
            auto* item = ui.root().addComponent<ItemCoinDiamonSpin>();
            item->textValue = ref<Text>(ui, "textValue");
        }});
    }
    for (RewardTypeInGame kind : {RewardTypeInGame::Hero, RewardTypeInGame::MagicCard}) {
        const bool hero = kind == RewardTypeInGame::Hero;
        UiCatalogue::add(AssetLoader::pathItemGoldSpin(kind), {.spec = [hero] {
            std::vector<UiNode> children{
                Ui::image({.id = "frame", .rect = UiRect::fill(), .color = kCell, .raycastTarget = false}),
                Ui::image({.id = "preview", .rect = UiRect::center({80, 80}, {0, 14}), .sprite = hero ? "hero figure" : "magic card",
                           .raycastTarget = false}),
                label("kind", hero ? "Hero" : "Card", UiRect::top(30, 4), "caption", 22)};
            // Centres the row at a spacing of 22: three hero stars sit at -22, 0 and 22, five card
            // stars from -44 to 44.
            for (int i = 0; i < (hero ? 3 : 5); ++i)
                children.push_back(Ui::image({.id = "star" + std::to_string(i),
                                              .rect = UiRect::at({0.5f, 0}, {(float(i) - (hero ? 1.f : 2.f)) * 22.f, 14}, {20, 20}),
                                              .sprite = "star gold", .raycastTarget = false}));
            return Ui::panel({.id = "item", .rect = UiRect::center({120, 130}), .children = std::move(children)});
        },
        .bind = [hero](UiBindings& ui) {
            std::vector<Ref<Image>> stars;
            // Count and ids must match those built in the spec above.
            for (int i = 0; i < (hero ? 3 : 5); ++i) stars.push_back(ref<Image>(ui, "star" + std::to_string(i)));
            if (hero) {
                auto* item = ui.root().addComponent<ItemHero>();
                item->frame = ref<Image>(ui, "frame");
                item->preview = ref<Image>(ui, "preview");
                item->listStar = std::move(stars);
            } else {
                auto* item = ui.root().addComponent<ItemMagic>();
                item->frame = ref<Image>(ui, "frame");
                item->preview = ref<Image>(ui, "preview");
                item->listStar = std::move(stars);
            }
        }});
    }
}

} // namespace

// Must run before the popup is opened, as init finds its cells by the paths registered here.
void registerPopupWheelGoldSpinLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    registerGoldSpinItems();
    UiCatalogue::add(AssetLoader::getPathPopup<PopupWheelGoldSpin>(), {.spec = [] {
        std::vector<UiNode> holders;
        // All holders start in the centre; init spreads them over the circle.
        for (int i = 0; i < 8; ++i) holders.push_back(Ui::panel({.id = "slot" + std::to_string(i), .rect = UiRect::center({120, 130})}));
        return frame("Gold Wheel", {1000, 1400},
                     {Ui::image({.id = "spinBack", .rect = UiRect::center({560, 560}, {0, 120}), .color = Color::rgba8(90, 70, 40),
                                 .sprite = "circle", .raycastTarget = false}),
                      Ui::panel({.id = "spinContent", .rect = UiRect::center({560, 560}, {0, 120}), .children = std::move(holders)}),
                      Ui::image({.id = "spinCenter", .rect = UiRect::center({60, 110}, {0, 440}), .color = Color::rgba8(230, 60, 60),
                                 .raycastTarget = false}),
                      button("buttonSpin", "Spin", UiRect::at({0.5f, 0}, {0, 130}, {380, 140})),
                      button("buttonAds", "Spin again (ad)", UiRect::at({0.5f, 0}, {220, 130}, {380, 140})),
                      button("buttonClose", "Close", UiRect::at({0.5f, 0}, {-220, 130}, {340, 140}), "secondary")});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupWheelGoldSpin>();
        animate(ui);
        p->spinBack = rectOf(ui, "spinBack");
        p->spinContent = rectOf(ui, "spinContent");
        p->spinCenter = rectOf(ui, "spinCenter");
        p->buttonSpin = ref<Button>(ui, "buttonSpin");
        p->buttonAds = ref<Button>(ui, "buttonAds");
        p->buttonClose = ref<Button>(ui, "buttonClose");
        // Pushed in slot order, because listItem is indexed by slot number.
        for (int i = 0; i < 8; ++i) p->listItem.push_back(rectOf(ui, "slot" + std::to_string(i)));
        // Hidden until the first spin has paid out.
        ui.object("buttonClose").setActive(false);
        ui.onClick("buttonSpin", p, &PopupWheelGoldSpin::onClickButttonSpin);
        ui.onClick("buttonAds", p, &PopupWheelGoldSpin::onClickAds);
        ui.onClick("buttonClose", p, &PopupWheelGoldSpin::OnClickButtonClose);
    }});
}

// setData has to follow open, since it fills the wheel. If open gives null, action is not run.
Popup* showPopupWheelGoldSpin(CanvasGlobal& canvas, std::function<void()> action) {
    auto* popup = canvas.open<PopupWheelGoldSpin>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

} // namespace Keldo
