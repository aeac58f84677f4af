#include "Game/Lobby/LobbyResourceHolder.h"

#include "AssetData/PersistenceAsset.h"

namespace Keldo {

void LobbyResourceHolder::onCreate() {
    SingletonBehaviour<LobbyResourceHolder>::onCreate();
    const PersistenceAsset& registry = PersistenceAsset::instance();
    listEventAttendanceAsset = registry.listEventAttendanceAsset;
    mapTalentIcon = registry.mapTalentIcon;
}

} // namespace Keldo
