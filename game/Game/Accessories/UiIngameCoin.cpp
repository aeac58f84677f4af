/*
 * Draws the run player's coins, diamonds, fate cards and hearts, taking a missing player as 0. The
 * coin and diamond counters read the amount at refresh and write it a moment later; their reward
 * flights run the caller's callback and then refresh the counters of that kind. The gold, fate and
 * heart displays redraw at once, on the events they listen to. Each display registers its
 * listeners in onEnable and must remove the same ones in onDisable.
 */
#include "Game/Accessories/UiIngameCoin.h"

#include "Game/Core/PlayerMain.h"
#include "Helper/TextFormat.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupGetIngameCoin.h"

namespace Keldo {

using Engine::Ref;

namespace {

constexpr const char* kCountPrefix = "";
constexpr const char* kCountSuffix = "";

// Flies icons of `pool` into `iconPoint`; without a pool there is nothing to wait for.
void flyInto(ObjectPooler* pool, const Engine::Transform* iconPoint, const Engine::Transform* fallback,
             Engine::Vec3 startPos, CurveTransitionOptionRef option, std::function<void()> landed) {
    if (!pool) {
        landed();
        return;
    }
    // The target is read once, at take-off, so a counter that moves during the flight is not
    // followed. Without an icon point the icons go to the counter itself.
    const Engine::Vec3 to = iconPoint ? iconPoint->position() : fallback->position();
    ItemCurveTransitionHelper::doTransition(pool, startPos, to, option ? option : ItemCurveTransitionHelper::defaultOption(),
                                            std::move(landed));
}

// The value is fixed when the refresh is asked for, not when it is drawn: with 50 coins at refresh
// and 60 just after, the text shows 50 until another refresh. The label is looked up again at
// drawing time, since it may be gone by then.
template <typename Counter> void drawLater(Counter* counter, int value) {
    Ref<Engine::Text> label = counter->textValue;
    counter->invoke(
        [label, value] {
            if (Engine::Text* text = label.get()) text->setText(TextFormat::formatNumber(value, kCountPrefix, kCountSuffix));
        },
        UiIngameCoin::kRefreshDelay);
}

} // namespace

void UiIngameCoin::onEnable() {
    InstanceStack<UiIngameCoin>::onEnable();
    EventListenerExtensions::StartEventListener<UpdateUiIngameCoinEvent>(this);
}

void UiIngameCoin::onDisable() {
    InstanceStack<UiIngameCoin>::onDisable();
    EventListenerExtensions::StopEventListener<UpdateUiIngameCoinEvent>(this);
}

void UiIngameCoin::refresh() {
    // An inactive counter schedules nothing and keeps its old number until a refresh finds it
    // active.
    if (!isActiveAndEnabled()) return;
    const PlayerMain* player = PlayerMain::instance();
    drawLater(this, player ? player->currencyCoinInt() : 0);
}

void UiIngameCoin::showEffectGetCoinVisually() {
    const ObjectPooler* pool = poolerIct.get();
    showEffectGetCoinVisually(pool ? pool->transform()->position() : transform()->position(), nullptr, {});
}

void UiIngameCoin::showEffectGetCoinVisually(Engine::Vec3 startPos, CurveTransitionOptionRef transitionOption,
                                             std::function<void()> onComplete) {
    flyInto(poolerIct.get(), iconPoint.get(), transform(), startPos, std::move(transitionOption),
            [onComplete = std::move(onComplete)] {
                // onComplete goes first, so coins it credits are already in the balance the
                // refresh reads. The lambda does not capture this counter, so the landing does not
                // depend on it still existing.
                if (onComplete) onComplete();
                InstanceStack<UiIngameCoin>::refreshAll();
            });
}

void UiIngameCoin::onClick() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) return;
    // The queue gets a factory, not a popup: the canvas is looked up only when the factory runs,
    // and the result is null if there is none then.
    queue->addPopupToQueue(
        []() -> Popup* {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? showPopupGetIngameCoin(*canvas) : nullptr;
        },
        false);
}

// The copy constructor copies the source's references, so each Ref field must be mapped here, a
// newly added one too, or the clone would keep drawing into the source's objects.
void UiIngameCoin::remapReferences(const Engine::CloneMap& map) {
    textValue = map.map(textValue);
    iconPoint = map.map(iconPoint);
    poolerIct = map.map(poolerIct);
}

void UiInGameDiamond::onEnable() {
    InstanceStack<UiInGameDiamond>::onEnable();
    EventListenerExtensions::StartEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::onDisable() {
    InstanceStack<UiInGameDiamond>::onDisable();
    EventListenerExtensions::StopEventListener<UpdateUiInGameDiamond>(this);
}

void UiInGameDiamond::refresh() {
    if (!isActiveAndEnabled()) return;
    const PlayerMain* player = PlayerMain::instance();
    drawLater(this, player ? player->currencyDiamondInt() : 0);
}

void UiInGameDiamond::showEffectGetDiamondVisually(Engine::Vec3 startPos, CurveTransitionOptionRef transitionOption,
                                                   std::function<void()> onComplete) {
    flyInto(poolerIct.get(), iconPoint.get(), transform(), startPos, std::move(transitionOption),
            [onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
                InstanceStack<UiInGameDiamond>::refreshAll();
            });
}

void UiInGameDiamond::remapReferences(const Engine::CloneMap& map) {
    textValue = map.map(textValue);
    iconPoint = map.map(iconPoint);
    poolerIct = map.map(poolerIct);
}

void UiIngameGold::onEnable() {
    // Nothing is drawn on enabling; the text keeps its content until one of these two events
    // arrives.
    EventListenerExtensions::StartEventListener<OnGameInitializedEvent>(this);
    EventListenerExtensions::StartEventListener<OnIngameGoldUpdated>(this);
}

void UiIngameGold::onDisable() {
    EventListenerExtensions::StopEventListener<OnGameInitializedEvent>(this);
    EventListenerExtensions::StopEventListener<OnIngameGoldUpdated>(this);
}

void UiIngameGold::updateUi() {
    const PlayerMain* player = PlayerMain::instance();
    if (Engine::Text* text = textAmount.get())
        text->setText(TextFormat::shortenAmount1M(player ? player->currencyCoinInt() : 0, kCountPrefix));
}

void UiIngameFate::onEnable() {
    EventListenerExtensions::StartEventListener<OnGameInitializedEvent>(this);
    EventListenerExtensions::StartEventListener<OnIngameFateCardUpdatedEvent>(this);
}

void UiIngameFate::onDisable() {
    EventListenerExtensions::StopEventListener<OnGameInitializedEvent>(this);
    EventListenerExtensions::StopEventListener<OnIngameFateCardUpdatedEvent>(this);
}

void UiIngameFate::updateUi() {
    const PlayerMain* player = PlayerMain::instance();
    if (Engine::Text* text = textValue.get())
        text->setText(TextFormat::formatNumber(player ? player->currencyFateCard() : 0, kCountPrefix, kCountSuffix));
}

// The hearts follow their own event, not the fate-card event, although both displays read the same
// count; code that changes it must raise both to update both.
void UiPlayerHeart::onEnable() { EventListenerExtensions::StartEventListener<OnPlayerHeartUpdatedEvent>(this); }

void UiPlayerHeart::onDisable() { EventListenerExtensions::StopEventListener<OnPlayerHeartUpdatedEvent>(this); }

void UiPlayerHeart::updateUi() {
    const PlayerMain* player = PlayerMain::instance();
    const int fate = player ? player->currencyFateCard() : 0;
    // With 2 fate cards and 3 hearts, hearts 0 and 1 show and heart 2 hides; with 5 cards all
    // three show. The cast keeps the comparison signed, so a negative count would hide them all
    // instead of becoming a huge unsigned number.
    for (size_t i = 0; i < listHeart.size(); ++i)
        if (Engine::GameObject* heart = listHeart[i].get()) heart->setActive(int(i) < fate);
}

} // namespace Keldo
