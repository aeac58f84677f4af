#pragma once
#include <map>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo {

class ObjectPooler;
class Tile;

// One pool of tile-event objects per event kind, made on demand from the kind's template.
class EventsPool : public SingletonBehaviour<EventsPool> {
public:
    KELDO_CLONEABLE(EventsPool)
    EventsPool() = default;

    // An object of the tile's kind at its event container, parented there and active; null
    // when the kind has no template (logged once by the loader's caller).
    Engine::GameObject* pull(const Tile& tile);
    void push(TileEventType tileEvent, Engine::GameObject* obj);

protected:
    EventsPool(const EventsPool&) = default;

private:
    ObjectPooler* getOrCreatePooler(TileEventType kind);
    std::map<TileEventType, Engine::Ref<ObjectPooler>> poolers_;
};

} // namespace Keldo
