/*
 * Fills the lobby's shared tables when the holder is created: two are taken from the persistence
 * registry, and two are built here with one text entry per listed enum value. Grade colours come
 * from a fixed switch that needs no instance.
 */
#include "Game/Lobby/LobbyResourceHolder.h"

#include "AssetData/PersistenceAsset.h"

namespace Keldo {

using Engine::Color;

void LobbyResourceHolder::onCreate() {
    SingletonBehaviour<LobbyResourceHolder>::onCreate();
    const PersistenceAsset& registry = PersistenceAsset::instance();
    listEventAttendanceAsset = registry.listEventAttendanceAsset;
    mapTalentIcon = registry.mapTalentIcon;
    // emplace_back appends without looking for an existing key, so the empty check keeps an
    // already filled table as it is.
    if (mapIconEquipmentEnhancementStone.empty())
        for (Profession p : {Profession::Vanguard, Profession::Ronin, Profession::Luminar, Profession::Arcanist, Profession::Striker})
            mapIconEquipmentEnhancementStone.entries.emplace_back(p, "enhancement stone");
    if (mapGradeFrameItemPack.empty())
        for (Grade g : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary})
            mapGradeFrameItemPack.entries.emplace_back(g, "frame " + std::string(enumName(g)));
}

Color LobbyResourceHolder::gradeColor(Grade grade) {
    switch (grade) {
    case Grade::Common: return Color::rgba8(96, 110, 128);
    case Grade::Rare: return Color::rgba8(52, 110, 200);
    case Grade::Epic: return Color::rgba8(150, 70, 200);
    case Grade::Legendary: return Color::rgba8(224, 160, 40);
    default: return Color::rgba8(70, 74, 90);
    }
}

} // namespace Keldo
