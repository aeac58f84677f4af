/*
 * Sets up the rounds of a stage and keeps the hero token in step with them. loadStage activates a
 * round and queues the start popup, whose callback makes sure the player has a hero and puts the
 * token on the first tile. After that the token moves in answer to RollDiceComplete. Going to the
 * next round takes two calls in order: onReachedRound raises reachedRound_, then loadRound
 * switches the board over and moves the token. Callbacks that run later hold a Ref to the map and
 * do nothing once it is gone.
 */
#include "Game/Core/StageMap.h"

#include "Helper/RewardOrigin.h"
#include "AssetData/PersistenceAsset.h"
#include "AssetData/StageAsset.h"
#include "Helper/HeroRoster.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Player.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/Round.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace Keldo {

using namespace Engine;

void StageMap::onEnable() {
    EventListenerExtensions::StartEventListener<RollDiceComplete>(this);
    EventListenerExtensions::StartEventListener<OnRemoveHero>(this);
}

void StageMap::onDisable() {
    EventListenerExtensions::StopEventListener<RollDiceComplete>(this);
    EventListenerExtensions::StopEventListener<OnRemoveHero>(this);
}

void StageMap::loadStage(const StageAsset* stageAsset) {
    stageAsset_ = stageAsset;
    activateReachedRound();
    queueStartHeroesPopup();
}

void StageMap::activateReachedRound() {
    // roundForTest counts from 1, so 3 selects index 2. The override must end after one use:
    // loadRound runs this method again, and a lasting one would undo the step made by
    // onReachedRound.
    if (GcVanto* gc = GcVanto::instance(); gc && gc->testMap && gc->roundForTest > 0) {
        reachedRound_ = gc->roundForTest - 1;
        gc->disableRoundTesting();
    }
    if (listRound.empty()) {
        Log::error("StageMap: the board has no round");
        return;
    }
    // Has to follow the empty check, as std::clamp needs an upper bound that is not below the
    // lower one. With three rounds, a test round of 9 gives index 8 and is cut to 2.
    reachedRound_ = std::clamp(reachedRound_, 0, int(listRound.size()) - 1);
    round_ = listRound[size_t(reachedRound_)];
    for (size_t i = 0; i < listRound.size(); ++i)
        if (Round* r = listRound[i].get()) r->gameObject()->setActive(int(i) == reachedRound_);
    if (Round* r = round_.get()) r->init(this);
}

void StageMap::queueStartHeroesPopup() {
    Ref<StageMap> self(this);
    RunPopups::queue([self]() -> Popup* {
        StageMap* map = self.get();
        if (!map) return nullptr;
        return RunPopups::showStartHeroes([self] {
            if (StageMap* m = self.get()) m->onStartHeroesClaimed();
        });
    });
}

void StageMap::onStartHeroesClaimed() {
    PlayerMain* player = PlayerMain::instance();
    if (player && player->listHero.empty()) {
        // A start popup closed without a claim must not leave the run without a token.
        const HeroAsset* first = !HeroRoster::listHeroAssetOwned.empty() ? HeroRoster::listHeroAssetOwned.front()
                                 : !PersistenceAsset::instance().listHero.empty()
                                     ? &PersistenceAsset::instance().listHero.front()
                                     : nullptr;
        // With both hero lists empty, first stays null and no hero joins; placeFirstHeroOnStart
        // then logs and places no token.
        if (first) {
            Log::warning("StageMap: no hero was claimed at the start; " + first->displayName + " joins the run");
            auto hero = std::make_shared<RHero>();
            hero->setData(player, first, 1);
            player->onPurchasedHero(hero);
        }
    }
    placeFirstHeroOnStart();
    HeroMapController* token = heroInMap();
    MetaShowVfxReward::showReward(VfxRewardType::Coin, 500, RewardOrigin::of(token ? token->transform() : nullptr), {}, {});
}

void StageMap::placeFirstHeroOnStart() {
    PlayerMain* player = PlayerMain::instance();
    Round* r = round_.get();
    if (!player || player->listHero.empty() || !r || r->tileCount() == 0) {
        Log::error("StageMap: no hero or no tile to place the token on");
        return;
    }
    setHeroPreview(player, player->listHero.front()->heroAsset->id, r->tileAt(0));
    if (HeroMapController* token = heroInMap_.get())
        if (HeroSpinePreview* preview = token->heroPreview()) preview->resetSpawningState();
}

// Makes the token on the first call and reuses it later, giving it another hero through setData. A
// null tile leaves the token where it stands.
void StageMap::setHeroPreview(Player* player, int id, Tile* tile) {
    previewHeroId_ = id;
    if (!heroInMap_) {
        const std::string path = AssetLoader::pathHeroMapControllerd();
        if (!Templates::has(path)) {
            Log::error("StageMap: no token template at " + path);
            return;
        }
        GameObject* token = Templates::instantiate(path, heroPreviewContainer.get());
        heroInMap_ = Ref<HeroMapController>(token->getComponent<HeroMapController>());
        if (!heroInMap_) return;
    }
    HeroMapController* token = heroInMap_.get();
    // Read before setData and put back at the end, so a change of hero does not turn the token
    // round.
    const FacingSide face = token->currentFace();
    token->setData(player, id);
    if (tile) {
        token->transform()->setPosition(tile->transform()->position());
        token->setTargetTile(tile);
    }
    if (HeroSpinePreview* preview = token->heroPreview()) preview->flipFace(face);
}

void StageMap::OnEvent(OnRemoveHero record) {
    if (!record.hero || !record.hero->heroAsset || record.hero->heroAsset->id != previewHeroId_) return;
    PlayerMain* player = PlayerMain::instance();
    HeroMapController* token = heroInMap_.get();
    if (!player || !token || player->listHero.empty()) return;
    // The next hero is the front of listHero, so the removed one must be out of that list before
    // the event fires, or its id could be picked again. Passing the current target tile keeps the
    // token's place on the board.
    setHeroPreview(player, player->listHero.front()->heroAsset->id, token->currentTargetTile());
}

void StageMap::OnEvent(RollDiceComplete) {
    GcVanto* gc = GcVanto::instance();
    if (!gc) return;
    Ref<StageMap> self(this);
    gc->wait(0.25f, [self] {
        if (StageMap* m = self.get()) m->continueAfterRoll();
    });
}

void StageMap::continueAfterRoll() {
    if (HeroMapController* token = heroInMap_.get()) token->onCompleteRollingDice(0);
}

HeroMapController* StageMap::heroInMap() const { return heroInMap_.get(); }

Round* StageMap::round() const { return round_.get(); }

Round* StageMap::getReachedRound() const {
    // Looks the round up by index, while round() returns the one last activated. Between
    // onReachedRound and loadRound the two differ: this gives the new round, round() still the old
    // one.
    if (reachedRound_ < 0 || reachedRound_ >= int(listRound.size())) return nullptr;
    return listRound[size_t(reachedRound_)].get();
}

int StageMap::tileCountOfReachedRound() const {
    Round* r = getReachedRound();
    return r ? r->tileCount() : 0;
}

const std::vector<Tile*>& StageMap::getListTileRollable(const Tile* fromTile) {
    rollableTiles_.clear();
    Round* r = getReachedRound();
    if (!r || r->tileCount() == 0) return rollableTiles_;
    int i = r->indexOf(fromTile);
    for (int k = 0; k < 6; ++k) {
        // In a round of 10 tiles, index 7 gives 8, 9, 0, 1, 2, 3. A round of fewer than six tiles
        // repeats some of them.
        i = (i + 1) % r->tileCount();
        rollableTiles_.push_back(r->tileAt(i));
    }
    return rollableTiles_;
}

bool StageMap::findNextRollingTileWithEvent(TileEventType tileEvent, int& distance) const {
    distance = 0;
    Round* r = getReachedRound();
    HeroMapController* token = heroInMap_.get();
    if (!r || !token) return false;
    const int from = r->indexOf(token->currentTargetTile());
    for (int d = 1; d <= 6; ++d) {
        const int i = from + d;
        // Unlike getListTileRollable there is no wrap: in a round of 20 tiles with the token on
        // 16, 17 to 19 are tried and the search then ends with distance 0.
        if (i >= r->tileCount()) break;
        Tile* t = r->tileAt(i);
        if (t && t->tileEvent() == tileEvent) {
            distance = d;
            return true;
        }
    }
    return false;
}

bool StageMap::onReachedRound() {
    if (isLastRound()) {
        Log::error("StageMap: the last round was left; there is no round after it");
        return false;
    }
    // Moves the index alone; the board and the token still show the old round until loadRound.
    ++reachedRound_;
    return true;
}

void StageMap::loadRound() {
    activateReachedRound();
    Round* r = round_.get();
    HeroMapController* token = heroInMap_.get();
    if (r && token && r->tileCount() > 0) {
        Tile* first = r->tileAt(0);
        token->transform()->setPosition(first->transform()->position());
        token->transform()->setLocalScale({1, 1, 1});
        token->setTargetTile(first);
        if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimIdle();
    }
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}

} // namespace Keldo
