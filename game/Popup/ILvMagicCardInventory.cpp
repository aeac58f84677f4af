/*
 * Holds a magic card and writes its label; setting a null card is how the slot is emptied.
 */
#include "Popup/ILvMagicCardInventory.h"

#include "Game/Core/RMagicCard.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ILvMagicCardInventory::setData(std::shared_ptr<RMagicCard> card) {
    card_ = std::move(card);
    // A card named Frost with a star count of 2 reads "Frost 2"; no card, or one without an asset,
    // clears the text.
    if (Engine::Text* text = label.get())
        text->setText(card_ && card_->magicCardAsset
                          ? card_->magicCardAsset->cardName + " " + std::to_string(card_->starCount)
                          : std::string());
}

ILvMagicCardInventory* ILvMagicCardInventory::setActiveContainer(bool isActive) {
    if (Engine::GameObject* c = container.get()) c->setActive(isActive);
    return this;
}

} // namespace Keldo
