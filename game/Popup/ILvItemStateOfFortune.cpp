/*
 * Shows a tile event by instantiating its canvas template and writing its name. The made object is
 * remembered in shown_, so that a later setData can remove it before building the next.
 */
#include "Popup/ILvItemStateOfFortune.h"

#include "Helper/TileTexts.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void ILvItemStateOfFortune::setData(TileEventType tileEvent) {
    tileEvent_ = tileEvent;
    if (GameObject* old = shown_.get()) destroy(old);
    shown_.reset();
    const std::string path = AssetLoader::pathTileEventsCanvas(tileEvent);
    // Without a container the object is placed directly under the cell.
    Transform* under = container ? container.get() : transform();
    // If there is no template for the event, shown_ stays empty and the name is still written.
    if (Templates::has(path)) shown_ = Ref<GameObject>(Templates::instantiate(path, under));
    if (Text* t = textName.get()) t->setText(TileTexts::getNameTile(tileEvent));
}

void ILvItemStateOfFortune::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    container = map.map(container);
    textName = map.map(textName);
    shown_ = map.map(shown_);
}

} // namespace Keldo
