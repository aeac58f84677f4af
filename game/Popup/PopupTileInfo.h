#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class Tile;

// The event of a board tile. Until its own screen is built it shows a title and a close button.
class PopupTileInfo : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTileInfo)
    PopupTileInfo() = default;

    void setData(Tile* tile_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    Tile* tile = nullptr;

protected:
    PopupTileInfo(const PopupTileInfo&) = default;
};

} // namespace Keldo
