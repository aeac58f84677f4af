/*
 * Gives the run's popups shared access to round and coins, and keeps their buy buttons in line
 * with what the player can afford. The readers fall back to 0 when the game or player is absent,
 * and showBuyButtons combines the exact balance with the label helpers below it.
 */
#include "Popup/RunPopupSupport.h"

#include <cmath>
#include <cstdio>

#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/UiRollingDice.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Keldo::RunPopupSupport {

int reachedRound() {
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    return map ? map->reachedRound() : 0;
}

PlayerMain* mainPlayer() { return PlayerMain::instance(); }

int coins() {
    PlayerMain* p = mainPlayer();
    return p ? p->currencyCoinInt() : 0;
}

float coinsExact() {
    PlayerMain* p = mainPlayer();
    return p ? p->currencyCoin() : 0.f;
}

namespace {
// Relies on a child named "Label"; null means no button, no such child or no Text on it.
Engine::Text* labelOf(const Engine::Button* button) {
    if (!button) return nullptr;
    Engine::GameObject* label = button->gameObject()->findChild("Label");
    return label ? label->getComponent<Engine::Text>() : nullptr;
}
} // namespace

void hideBuyButtons(const std::vector<Engine::Ref<Engine::Button>>& buttons, Engine::CanvasGroup* group) {
    for (const auto& b : buttons)
        if (Engine::Button* button = b.get()) {
            button->gameObject()->setActive(false);
            button->setInteractable(false);
        }
    // showBuyButtons does not raise this alpha again; the caller has to.
    if (group) group->setAlpha(0.f);
}

// Buttons from index offered onward are hidden, and priceOf is not asked about them. Call again
// after a purchase, as labels do not follow the balance.
void showBuyButtons(const std::vector<Engine::Ref<Engine::Button>>& buttons, size_t offered,
                    const std::function<float(int)>& priceOf, bool equalCoinsBuy) {
    const float held = coinsExact();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Engine::Button* b = buttons[i].get();
        if (!b) continue;
        const bool shown = i < offered;
        b->gameObject()->setActive(shown);
        if (!shown) continue;
        const float price = priceOf(int(i));
        // At price 100 with 100 coins held, equalCoinsBuy decides between "Buy" and "Need".
        const bool affordable = equalCoinsBuy ? price <= held : price < held;
        setButtonLabel(b, priceLabel(price, affordable));
        b->setInteractable(affordable);
    }
}

void setButtonLabel(Engine::Button* button, const std::string& text) {
    if (!button) return;
    if (Engine::Text* label = labelOf(button)) {
        label->setText(text);
        return;
    }
    // A price set on a button that cannot show it would let the player pay blind.
    Engine::Log::error("the button '" + button->gameObject()->name() + "' has no label to show \"" + text + "\"");
}

std::string buttonLabel(const Engine::Button* button) {
    Engine::Text* label = labelOf(button);
    return label ? label->text() : std::string();
}

void dieOn() {
    // Without a dice instance this does nothing.
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}

std::string priceLabel(float price, bool affordable, const std::string& currency) {
    return std::string(affordable ? "Buy " : "Need ") + formatPrice(price) + " " + currency;
}

std::string formatPrice(float price) {
    // Whole prices lose the decimals: 12 gives "12", 12.5 gives "12.5".
    if (price == std::floor(price)) return std::to_string(static_cast<long long>(price));
    // Large enough: floats from 2^23 up are whole and have already returned.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", double(price));
    return buffer;
}

} // namespace Keldo::RunPopupSupport
