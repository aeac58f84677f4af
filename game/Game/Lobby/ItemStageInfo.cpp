/*
 * Fills a stage card from the stage's asset data: the round count, an island graphic instantiated
 * under the container, and the lock marker.
 */
#include "Game/Lobby/ItemStageInfo.h"

#include "AssetData/StageAsset.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ItemStageInfo::setStage(int stageIndex, bool isLocked) {
    // Assets are numbered from 1 and cards from 0, so index 0 loads stage 1. The island lookup
    // below needs the same shift.
    const StageAsset* stage = AssetLoader::getStageAsset(stageIndex + 1);
    const int rounds = stage ? int(stage->listRoundAsset.size()) : 0;
    if (Engine::Text* text = textContent.get()) text->setText(StringUtils::FormatString(kRoundsFormat, rounds));
    if (Engine::Transform* container = islandContainer.get())
        if (Engine::GameObject* island = AssetLoader::getPrefabMapIslandGraphic(stageIndex + 1))
            Engine::GameObject::instantiate(*island, container);
    if (Engine::GameObject* marker = markerLocked.get()) marker->setActive(isLocked);
}

void ItemStageInfo::remapReferences(const Engine::CloneMap& map) {
    textContent = map.map(textContent);
    islandContainer = map.map(islandContainer);
    markerLocked = map.map(markerLocked);
}

} // namespace Keldo
