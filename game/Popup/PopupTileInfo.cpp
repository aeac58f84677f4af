#include "Popup/PopupTileInfo.h"

#include "Game/Core/Tile.h"
#include "Helper/TileTexts.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupTileInfo::setData(Tile* tile_) {
    tile = tile_;
    if (!tile) return;
    const TileEventType kind = tile->tileEvent();
    if (Transform* c = container.get()) {
        for (int i = c->childCount() - 1; i >= 0; --i) destroy(c->child(i)->gameObject());
        // The tile's picture alone: the screen form of its event object, which carries no board
        // connectors.
        const std::string path = AssetLoader::pathTileEventsCanvas(kind);
        if (Templates::has(path)) Templates::instantiate(path, c);
    }
    if (textName) textName->setText(TileTexts::getNameTile(kind));
    if (textDesc) textDesc->setText(TileTexts::getDescriptionTile(kind));
}

void PopupTileInfo::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textName = map.map(textName);
    textDesc = map.map(textDesc);
    container = map.map(container);
}

} // namespace Keldo
