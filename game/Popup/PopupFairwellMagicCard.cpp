#include "Popup/PopupFairwellMagicCard.h"

namespace Keldo {

void PopupFairwellMagicCard::setData(RMagicCard* newCardStarHolder_) {
    newCardStarHolder = newCardStarHolder_;
}
} // namespace Keldo
