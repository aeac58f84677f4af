/*
 * Fills one heal offer: setData derives the coin price from the percentage and the round reached,
 * then writes the heal line and updates the buy button.
 */
#include "Game/Core/ILvHealth.h"

#include <cmath>
#include <string>

#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/StageMap.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ILvHealth::remapReferences(const Engine::CloneMap& map) {
    textHP = map.map(textHP);
    buttonText = map.map(buttonText);
}

std::string ILvHealth::healText(float percent) {
    // Rounded, not truncated: 0.7f is slightly below 0.7 and would otherwise show as 69.
    const std::string shown = std::to_string(std::lround(double(percent) * 100.0));
    // Compared in double precision: 0.2f itself is a little above 0.2 and takes the large form.
    if (double(percent) > 0.2) return "Heal " + shown + "% of every hero's HP";
    return "Heal " + shown + "% HP";
}

void ILvHealth::setData(float percent) {
    percent_ = percent;
    GcVanto* gc = GcVanto::instance();
    const StageMap* map = gc ? gc->stageMap() : nullptr;
    const int round = map ? map->reachedRound() : 0;
    // With percent 0.5 and reachedRound 2 this is 0.5 * 1000 * 3 = 1500 coins. Without a map the
    // round counts as 0, which gives the base price.
    coin_ = int(percent * float(price_coin) * float(round + 1));
    if (Engine::Text* t = textHP.get()) t->setText(healText(percent));
    const PlayerMain* player = PlayerMain::instance();
    const int held = player ? player->currencyCoinInt() : 0;
    if (ButtonText* b = buttonText.get()) {
        // Holding exactly the price is enough to buy.
        b->setInteractable(held >= coin_);
        b->setText(std::to_string(coin_) + " coins");
    }
}

} // namespace Keldo
