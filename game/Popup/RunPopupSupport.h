#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

class PlayerMain;

// Small shared reads and writes of the run's popups.
namespace RunPopupSupport {
// The stage map's index of the reached round; 0 outside a run.
int reachedRound();
// The run's human player, or null outside a run.
PlayerMain* mainPlayer();
// Whole run coins of the main player; 0 outside a run.
int coins();
float coinsExact();
// The text of a button's "Label" child; a button without one is an error line.
void setButtonLabel(Engine::Button* button, const std::string& text);
std::string buttonLabel(const Engine::Button* button);
// Makes the die tappable again.
void dieOn();
// A whole number, or a float price with its fraction when it has one ("200", "175.5").
std::string formatPrice(float price);
// "Buy 250 coins" when the player can pay, "Need 250 coins" when not.
std::string priceLabel(float price, bool affordable, const std::string& currency = "coins");
// A shop's buy buttons switched off and its button group hidden, until its cards have opened.
void hideBuyButtons(const std::vector<Engine::Ref<Engine::Button>>& buttons, Engine::CanvasGroup* group);
// Opens every card cell together; the last one's opening ends with onAllOpen (at once without cells).
template <typename Cell>
void openCards(const std::vector<Engine::Ref<Cell>>& cells, const std::function<void()>& onAllOpen) {
    if (cells.empty()) {
        onAllOpen();
        return;
    }
    for (size_t i = 0; i < cells.size(); ++i)
        if (Cell* c = cells[i].get()) c->open(i + 1 == cells.size() ? onAllOpen : std::function<void()>());
}
// The buy buttons of a shop once its cards have opened: one per offered card, showing its price,
// tappable when the player's coins cover it (`equalCoinsBuy`: coins equal to the price are enough).
void showBuyButtons(const std::vector<Engine::Ref<Engine::Button>>& buttons, size_t offered,
                    const std::function<float(int)>& priceOf, bool equalCoinsBuy);
} // namespace RunPopupSupport

} // namespace Keldo
