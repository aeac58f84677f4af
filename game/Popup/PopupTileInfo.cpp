/*
 * Shows a board tile's picture, name and description in a popup, and registers the looks it is
 * built from. registerPopupTileInfoLook() adds a picture per event kind and the popup's own
 * layout, whose bind step stores the parts in the component. setData() finds the picture by the
 * path it was registered under, so both sides must keep using pathTileEventsCanvas().
 */
#include "Popup/PopupTileInfo.h"

#include "Game/Core/Tile.h"
#include "Helper/TileTexts.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include <cmath>

namespace Keldo {

using namespace Engine;

// A null tile is stored too, but the picture and texts then stay as they were.
void PopupTileInfo::setData(Tile* tile_) {
    tile = tile_;
    if (!tile) return;
    const TileEventType kind = tile->tileEvent();
    if (Transform* c = container.get()) {
        // Runs from the last child to the first, so removing one can't shift the index of those
        // still to come.
        for (int i = c->childCount() - 1; i >= 0; --i) destroy(c->child(i)->gameObject());
        // The tile's picture alone: the screen form of its event object, which carries no board
        // connectors.
        const std::string path = AssetLoader::pathTileEventsCanvas(kind);
        // A kind without a registered picture leaves the container empty; name and description are
        // still set.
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

void registerPopupTileInfoLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    for (const auto& [kind, name] : EnumNames<TileEventType>::entries) {
        if (int(kind) <= int(TileEventType::Empty)) continue;
        const std::string sprite = "event " + std::string(name);
        // The lambda holds its own copy of the sprite name, because it outlives this pass of the
        // loop.
        UiCatalogue::add(AssetLoader::pathTileEventsCanvas(kind),
                         {.spec = [sprite] { return Ui::image({.id = "event", .rect = UiRect::center({160, 160}), .sprite = sprite, .raycastTarget = false}); }});
    }
    UiCatalogue::add(AssetLoader::getPathPopup<PopupTileInfo>(), {.spec = [] {
        return frame("Tile", {860, 760},
                     {Ui::panel({.id = "container", .rect = UiRect::center({200, 200}, {0, 120})}),
                      label("textName", "", UiRect::center({760, 70}, {0, -40}), "heading", 44),
                      label("textDesc", "", UiRect::center({760, 160}, {0, -170}), "body", 32), UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupTileInfo>();
        animate(ui);
        p->container = Ref<Transform>(ui.object("container").transform());
        p->textName = ref<Text>(ui, "textName");
        p->textDesc = ref<Text>(ui, "textDesc");
        ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
    }});
}

} // namespace Keldo
