#pragma once
#include <vector>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class HeroMapController;
class Player;
class Round;
class Tile;
struct StageAsset;

// The board of one stage: its rounds in play order, the round being played, the tiles moved in
// it and the token. Only the reached round is active. Hears RollDiceComplete (the token moves
// 0.25 game seconds later) and OnRemoveHero (the token shows another hero when its own leaves)
// while enabled.
//
// `reachedRound` never passes the last round: reaching the end of a last round that is not a
// boss round (stage data refuses that) ends the run as won instead.
class StageMap : public Engine::Component,
                 public IEventListener<RollDiceComplete>,
                 public IEventListener<OnRemoveHero> {
public:
    KELDO_CLONEABLE(StageMap)
    StageMap() = default;

    int unusedLayoutNumber = 0;
    Engine::Ref<Engine::Transform> heroPreviewContainer;
    std::vector<Engine::Ref<Round>> listRound;

    void onEnable() override;
    void onDisable() override;

    // Keeps the asset, activates the reached round and queues the start-heroes popup.
    void loadStage(const StageAsset* stageAsset);
    void loadRound();
    Round* getReachedRound() const;
    // The six tiles after fromTile in the reached round, wrapping round its ring. The list is
    // one buffer refilled by every call.
    const std::vector<Tile*>& getListTileRollable(const Tile* fromTile);
    // Up to six tiles after the token, never past the round's last tile.
    bool findNextRollingTileWithEvent(TileEventType tileEvent, int& distance) const;
    void increaseReachTileCurround() { ++reachedTileInRoundCur_; }
    void resetReachedTileCurround() { reachedTileInRoundCur_ = 0; }
    // False, and nothing changes, on the last round.
    bool onReachedRound();
    bool isLastRound() const { return reachedRound_ + 1 >= int(listRound.size()); }
    void setHeroPreview(Player* player, int id, Tile* tile);
    // The start-heroes popup's callback: the token on the first tile, then 500 coins fly in.
    void onStartHeroesClaimed();

    int reachedRound() const { return reachedRound_; }
    int reachedTileInRoundCur() const { return reachedTileInRoundCur_; }
    HeroMapController* heroInMap() const;
    Round* round() const;
    const StageAsset* stageAsset() const { return stageAsset_; }
    int previewHeroId() const { return previewHeroId_; }
    int roundCount() const { return int(listRound.size()); }
    int tileCountOfReachedRound() const;

    void OnEvent(RollDiceComplete record) override;
    void OnEvent(OnRemoveHero record) override;

protected:
    StageMap(const StageMap&) = default;

private:
    void activateReachedRound();
    void queueStartHeroesPopup();
    void placeFirstHeroOnStart();
    void continueAfterRoll();

    int reachedRound_ = 0;
    int reachedTileInRoundCur_ = 0;
    Engine::Ref<HeroMapController> heroInMap_;
    Engine::Ref<Round> round_;
    const StageAsset* stageAsset_ = nullptr;
    int previewHeroId_ = 0;
    std::vector<Tile*> rollableTiles_;
};

} // namespace Keldo
