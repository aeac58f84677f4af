#include "Popup/PopupTileInfo.h"

namespace Keldo {

void PopupTileInfo::setData(Tile* tile_) {
    tile = tile_;
}
} // namespace Keldo
