/*
 * Switches a star's two objects from one flag, skipping an unset one.
 */
#include "ZorvFoundation/Ui/RatingStar.h"

namespace Keldo {

void RatingStar::setActive(bool isActive) {
    if (positive) positive->setActive(isActive);
    if (negative) negative->setActive(!isActive || keepNegativeOnActive);
}

} // namespace Keldo
