#pragma once
#include "AssetData/BuffFormation.h"
#include "AssetData/EventAttendanceAsset.h"
#include "AssetData/BattleEnums.h"
#include "AssetData/OrderedMap.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"

#include <string>

#include <vector>

namespace Keldo {

// The lobby's shared data, reached through `instance()` while the lobby holds one. It takes its
// tables from the data registry when it comes alive.
class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
public:
    KELDO_CLONEABLE(LobbyResourceHolder)

    std::vector<EventAttendanceAsset> listEventAttendanceAsset; // one per attendance event
    std::vector<TalentDisplay> mapTalentIcon;
    // The tint of what the player does not own yet: this engine draws grey by tint, not material.
    static inline const Engine::Color kGrayScale = Engine::Color::rgba8(110, 110, 110);
    Engine::Color grayScaleMaterial = kGrayScale;
    std::string iconEquipmentAdvancementStone = "advancement stone";
    OrderedMap<Profession, std::string> mapIconEquipmentEnhancementStone;
    OrderedMap<Grade, std::string> mapGradeFrameItemPack;

    // The frame colour of a hero or relic card of that grade.
    static Engine::Color gradeColor(Grade grade);

    void onCreate() override;
};

} // namespace Keldo
