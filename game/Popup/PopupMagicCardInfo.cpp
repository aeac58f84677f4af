#include "Popup/PopupMagicCardInfo.h"

namespace Keldo {

void PopupMagicCardInfo::setData(RMagicCard* cardStarHolder_) {
    cardStarHolder = cardStarHolder_;
}
} // namespace Keldo
