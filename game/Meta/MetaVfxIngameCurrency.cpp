/*
 * Credits coins or gems to the player, floats the amount at a world position and later sends icons
 * to the counter. The update methods change the balance and then call the show methods, which
 * display without crediting. A show method floats the text at once and starts flyLater, which
 * takes over onDone: it hands the callback to the counter, or runs it itself when there is no
 * counter.
 */
#include "Meta/MetaVfxIngameCurrency.h"

#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Meta/FxFloatingHp.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void MetaVfxIngameCurrency::remapReferences(const Engine::CloneMap& map) {
    poolerFxCoin = map.map(poolerFxCoin);
    poolerFxDiamond = map.map(poolerFxDiamond);
}

void MetaVfxIngameCurrency::updateCoinUi(Engine::Vec3 position, int amount, std::function<void()> onDone,
                                         std::string prefix) {
    // The gain is measured as the balance after minus the balance before, because it can differ
    // from amount: with 100 before and 112 after, 12 is floated even if amount was 10. Without a
    // player it stays 0, and the effect still plays.
    double gained = 0;
    if (PlayerMain* player = PlayerMain::instance()) {
        const float before = player->currencyCoin();
        player->updateCoin(float(amount), false);
        gained = double(player->currencyCoin() - before);
    }
    showFxCoin(position, gained, std::move(onDone), std::move(prefix));
}

void MetaVfxIngameCurrency::updateDiamondUi(Engine::Vec3 position, int amount, std::function<void()> onDone,
                                            std::string prefix) {
    if (PlayerMain* player = PlayerMain::instance()) player->updateGem(float(amount), false);
    showFxDiamond(position, amount, std::move(onDone), std::move(prefix));
}

void MetaVfxIngameCurrency::showFxCoin(Engine::Vec3 position, double amount, std::function<void()> onDone,
                                       std::string prefix) {
    floatAmount(poolerFxCoin.get(), position, amount, prefix);
    // Started even when floatAmount showed nothing for lack of a pool or a copy, so onDone does
    // not depend on the floating text.
    startSequence(flyLater(true, position, std::move(onDone)));
}

void MetaVfxIngameCurrency::showFxDiamond(Engine::Vec3 position, double amount, std::function<void()> onDone,
                                          std::string prefix) {
    floatAmount(poolerFxDiamond.get(), position, amount, prefix);
    startSequence(flyLater(false, position, std::move(onDone)));
}

void MetaVfxIngameCurrency::floatAmount(ObjectPooler* pool, Engine::Vec3 position, double amount,
                                        const std::string& prefix) {
    if (!pool) return;
    Engine::GameObject* shown = pool->pullObjectNSetPosition(position, true);
    if (!shown) return;
    if (FxFloatingHp* fx = shown->getComponent<FxFloatingHp>()) {
        // A pooled copy can still hold the prefix of its last use, so it is overwritten each time,
        // with an empty one too.
        fx->prefix = prefix;
        fx->show(amount, position);
    } else if (Engine::WorldText* text = shown->getComponentInChildren<Engine::WorldText>()) {
        text->setText(FxFloatingHp::displayText(prefix, amount));
    }
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the first wait.
Engine::Sequence MetaVfxIngameCurrency::flyLater(bool coin, Engine::Vec3 from, std::function<void()> onDone) {
    if (GcVanto* gc = GcVanto::instance()) co_await gc->wait(kFlightDelay);
    else co_await Engine::waitSeconds(kFlightDelay);
    // Only y is raised: a win at y 1.5 starts its flight at 3.5.
    const Engine::Vec3 start{from.x, from.y + kFlightStartAbove, from.z};
    if (coin) {
        if (UiIngameCoin* counter = UiIngameCoin::instance()) {
            counter->showEffectGetCoinVisually(start, nullptr, std::move(onDone));
            co_return;
        }
    } else if (UiInGameDiamond* counter = UiInGameDiamond::instance()) {
        counter->showEffectGetDiamondVisually(start, nullptr, std::move(onDone));
        co_return;
    }
    // Reached only when the counter for this currency is absent. onDone has not been moved away on
    // this path, so it can still be called, and an empty one is skipped.
    if (onDone) onDone();
}

} // namespace Keldo
