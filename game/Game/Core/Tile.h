#pragma once
#include <functional>

#include "AssetData/BattleEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class SpriteRenderer;
}

namespace Keldo {

class Round;

// One tile of a round with its event. When the token stops on it the event runs
// (goToTileEvents); the completion callback decides what follows (the die back, or the round's
// transition). Every kind ends in the die coming back or in the completion, so no turn is left
// without a way on.
class Tile : public Engine::Component {
public:
    KELDO_CLONEABLE(Tile)
    Tile() = default;

    Engine::Ref<Engine::Transform> eventContainer;
    Engine::Ref<Engine::GameObject> tileBroken;
    Engine::Ref<Engine::SpriteRenderer> floorSprite;

    void setAndLoadEvent(TileEventType kind);
    void setTileEvent(TileEventType kind) { tileEvent_ = kind; }
    void onReached(std::function<void()> onComplete);
    void jumpAction();
    void setStepKnock(int step) { stepKnock_ = step; }
    void setTileBroken();

    TileEventType tileEvent() const { return tileEvent_; }
    int stepKnock() const { return stepKnock_; }
    int enemyId() const { return enemyId_; }
    Engine::GameObject* eventObject() const { return eventObject_.get(); }
    Engine::GameObject* enemyPreview() const { return enemyPreview_.get(); }
    Round* round() const;
    // The tile `step` places from this one in the board's active round; none outside it (no wrap).
    Tile* getTileAtOffset(int step) const;

protected:
    Tile(const Tile&) = default;

private:
    void releaseEventObject();
    void updateUi();
    void goToTileEvents(std::function<void()> onComplete);
    void knockTile(std::function<void()> onComplete, int step);
    void changeSceneBattle(int enemyId, std::function<void()> callback);
    void drawBonusCard(const std::function<void()>& onComplete);

    TileEventType tileEvent_ = TileEventType::None;
    int stepKnock_ = 0;
    Engine::Ref<Engine::GameObject> eventObject_;
    Engine::Vec3 eventObjectScale_{1, 1, 1};
    Engine::Ref<Engine::GameObject> enemyPreview_;
    Engine::Ref<Engine::GameObject> knockGraphic_;
    int enemyId_ = 0;
};

} // namespace Keldo
