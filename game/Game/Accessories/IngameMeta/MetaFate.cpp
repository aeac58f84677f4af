/*
 * Rewrites the price label on start and on each fate-card event, reading the balance from the
 * player each time instead of caching it.
 */
#include "Game/Accessories/IngameMeta/MetaFate.h"

#include "Game/Core/PlayerMain.h"
#include "engine/ui/Text.h"

namespace Keldo {

void MetaFate::onEnable() { EventListenerExtensions::StartEventListener<OnIngameFateCardUpdatedEvent>(this); }
void MetaFate::onDisable() { EventListenerExtensions::StopEventListener<OnIngameFateCardUpdatedEvent>(this); }

void MetaFate::refresh() {
    const PlayerMain* player = PlayerMain::instance();
    // Without a player, or with a balance of 0, the label reads "Diamonds x1"; a balance of 1 or
    // more gives "Fate card x1".
    const bool hasCard = player && player->currencyFateCard() > 0;
    if (Engine::Text* t = textPrice.get()) t->setText(std::string(hasCard ? "Fate card" : "Diamonds") + " x1");
}

void MetaFate::remapReferences(const Engine::CloneMap& map) {
    SingletonBehaviour<MetaFate>::remapReferences(map);
    textPrice = map.map(textPrice);
}

} // namespace Keldo
