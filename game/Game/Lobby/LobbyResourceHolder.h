#pragma once
#include "AssetData/BuffFormation.h"
#include "AssetData/EventAttendanceAsset.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"

#include <vector>

namespace Keldo {

// The lobby's shared data, reached through `instance()` while the lobby holds one. It takes its
// tables from the data registry when it comes alive.
class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
public:
    KELDO_CLONEABLE(LobbyResourceHolder)

    std::vector<EventAttendanceAsset> listEventAttendanceAsset; // one per attendance event
    std::vector<TalentDisplay> mapTalentIcon;

    void onCreate() override;
};

} // namespace Keldo
