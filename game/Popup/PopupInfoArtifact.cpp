#include "Popup/PopupInfoArtifact.h"

namespace Keldo {

void PopupInfoArtifact::initUI(const RelicAsset* relicAsset_) {
    relicAsset = relicAsset_;
}
} // namespace Keldo
