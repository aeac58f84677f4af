#include "Popup/PopupOpenChest.h"

namespace Keldo {

void PopupOpenChest::setData(PackageType packageType_, int count_) {
    packageType = packageType_;
    count = count_;
}
} // namespace Keldo
