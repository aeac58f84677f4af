#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class Tile;

// What a board tile will do: its picture, name and description. Changes nothing in the run.
class PopupTileInfo : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTileInfo)
    PopupTileInfo() = default;

    Engine::Ref<Engine::Text> textName, textDesc;
    Engine::Ref<Engine::Transform> container;

    void setData(Tile* tile_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    Tile* tile = nullptr;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupTileInfo(const PopupTileInfo&) = default;
};

} // namespace Keldo
