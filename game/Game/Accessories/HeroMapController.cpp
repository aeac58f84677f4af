/*
 * Walks the hero's token over the board after a die roll and moves the run on from where it lands.
 * A roll becomes a step count, and each step becomes a queued hop that hands over to the next one
 * on landing. The last hop goes to onReachedTile, which lets the tile act and then checks whether
 * the round is over. From there the path leads back to the die, on to the next round, or into the
 * boss fight. Callbacks hold references and look the token or map up again, since either may be
 * gone by the time they run.
 */
#include "Game/Accessories/HeroMapController.h"

#include "engine/render/WorldText.h"

#include <algorithm>

#include "AssetData/StageAsset.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Player.h"
#include "Game/Core/Round.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/core/Log.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

namespace Keldo {

using namespace Engine;

namespace {
StageMap* board() {
    GcVanto* gc = GcVanto::instance();
    return gc ? gc->stageMap() : nullptr;
}
UiRollingDice* die() { return UiRollingDice::instance(); }
} // namespace

// Only the player and the facing are copied; the preview, target tile and walk state start from
// their defaults, so a copy needs setData to get a figure of its own.
HeroMapController::HeroMapController(const HeroMapController& other)
    : Component(other), player_(other.player_), currentFace_(other.currentFace_) {}

void HeroMapController::setData(Player* player, int heroId) {
    player_ = Ref<Player>(player);
    // Calling setData again swaps heroes, so the old figure is destroyed first. If the new hero
    // has no template, the token is left without a preview, which the walking code allows for.
    if (HeroSpinePreview* old = heroPreview_.get()) destroy(old->gameObject());
    heroPreview_.reset();
    const std::string path = AssetLoader::pathHeroSpinePreview(heroId);
    if (Templates::has(path)) {
        GameObject* preview = Templates::instantiate(path, transform());
        fitOnTile(*preview);
        heroPreview_ = Ref<HeroSpinePreview>(preview->getComponent<HeroSpinePreview>());
        if (HeroSpinePreview* p = heroPreview_.get()) p->setIsSpineGraphic(false);
    } else {
        Log::warning("HeroMapController: no preview template at " + path);
    }
    transform()->setLocalScale({1, 1, 1});
}

// The hero's figure is two units tall with its name above its head: on the board it is shrunk to
// stand inside its own tile, its name under its feet, so nothing reaches the tile above.
void HeroMapController::fitOnTile(GameObject& preview) {
    preview.transform()->setLocalScale({kTokenScale, kTokenScale, 1});
    preview.transform()->setLocalPosition({0, kTokenOriginY, 0});
    if (Transform* name = preview.transform()->find("Name")) {
        // The name is a child of the scaled figure, so the offset is divided by the scale:
        // multiplied by kTokenScale and added to kTokenOriginY, it lands exactly at kTokenNameY.
        // The font size is divided for the same reason.
        name->setLocalPosition({0, (kTokenNameY - kTokenOriginY) / kTokenScale, 0});
        if (auto* text = name->gameObject()->getComponent<WorldText>()) text->setFontSize(kTokenNameSize / kTokenScale);
    }
}

Player* HeroMapController::player() const { return player_.get(); }

void HeroMapController::setTargetTile(Tile* targetTile) { currentTargetTile_ = Ref<Tile>(targetTile); }

Tile* HeroMapController::currentTargetTile() const { return currentTargetTile_.get(); }

int HeroMapController::tilesLeftInRound() const {
    StageMap* map = board();
    Round* r = map ? map->getReachedRound() : nullptr;
    if (!r) return 0;
    const int index = r->indexOf(currentTargetTile_.get());
    // In a round of 10 tiles, standing on index 7 leaves 2.
    return std::max(0, r->tileCount() - 1 - index);
}

void HeroMapController::computeStepCount() {
    StageMap* map = board();
    Round* r = map ? map->getReachedRound() : nullptr;
    const int value = die() ? die()->resultValue() : 0;
    // A boss round takes the full roll, while in other rounds the token stops at the last tile: a
    // 5 with 2 tiles left becomes 2.
    if (r && r->roundBoos())
        stepCount_ = value;
    else
        stepCount_ = std::min(value, tilesLeftInRound());
}

void HeroMapController::setRollValue(int value) { stepCount_ = std::min(value, tilesLeftInRound()); }

void HeroMapController::onCompleteRollingDice(int rollDiceCount) {
    moveQueue_->clear();
    computeStepCount();
    // A non-zero argument replaces the die's result; 0 keeps it.
    if (rollDiceCount != 0) setRollValue(rollDiceCount);
    StageMap* map = board();
    tilesAhead_.clear();
    if (map)
        for (Tile* t : map->getListTileRollable(currentTargetTile_.get())) tilesAhead_.push_back(Ref<Tile>(t));
    // addMovingActionToQueue indexes tilesAhead_ up to stepCount_, so the count must not exceed
    // the list.
    stepCount_ = std::min(stepCount_, int(tilesAhead_.size()));
    if (stepCount_ <= 0) {
        // Nothing to walk: the turn is over and the die comes back.
        stepCount_ = 0;
        if (UiRollingDice* d = die()) d->activeRaycatDice(true);
        return;
    }
    addMovingActionToQueue();
}

// stepCount_ and tilesAhead_ must be final here, as hop compares its index with stepCount_ to
// recognise the last step.
void HeroMapController::addMovingActionToQueue() {
    if (HeroSpinePreview* preview = heroPreview_.get()) preview->setLastPos(transform()->position());
    totalJumpStep_ = float(stepCount_) * 0.15f;
    Ref<HeroMapController> self(this);
    moving_ = true;
    for (int i = 0; i < stepCount_; ++i) {
        Ref<Tile> target = tilesAhead_[size_t(i)];
        // Each task holds its own tile, so it does not depend on tilesAhead_ when it runs.
        moveQueue_->enqueue(std::make_shared<QueuedTask>([self, i, target](std::function<void()> handOver) {
            HeroMapController* token = self.get();
            if (token && target) token->hop(i, target.get(), std::move(handOver));
        }));
    }
}

void HeroMapController::hop(int index, Tile* target, std::function<void()> handOver) {
    const bool last = stepCount_ == index + 1;
    // The last hop is 2.2 times as long and as high: 0.33 s instead of 0.15 s. A hop to a lower
    // tile rises 1.8 times as high in the same time.
    const float c = last ? 2.2f : 1.f;
    const Vec3 to = target->transform()->position();
    const float h = to.y < transform()->position().y ? 1.8f : 1.f;
    HeroSpinePreview* preview = heroPreview_.get();
    if (preview) preview->trackFaceDirection(to);
    Tween::move(transform(), to, c * 0.15f).setEase(Ease::Linear);
    Ref<HeroMapController> self(this);
    Ref<Tile> tile(target);
    auto landed = [self, tile, last, handOver = std::move(handOver)] {
        HeroMapController* token = self.get();
        Tile* t = tile.get();
        if (!token || !t) return;
        // Counted as reached, not as planned: the round's share of a lost run's reward reads it.
        if (StageMap* map = board()) map->increaseReachTileCurround();
        t->jumpAction();
        // The last hop does not hand over; the queue is cleared when the next roll begins.
        if (last)
            token->onReachedTile(t);
        else if (handOver)
            handOver();
    };
    // The token slides in a straight line while this inner transform bobs up and down, which makes
    // the arc. Two loops of 0.075 s match the 0.15 s slide, so landed runs as the token arrives.
    // Without the transform, a delayed call of the same length takes its place.
    Transform* bob = preview && preview->flipXTransform ? preview->flipXTransform.get() : nullptr;
    if (bob) {
        const float y0 = bob->localPosition().y;
        Tween::localMoveY(bob, y0 + c * h * 0.3f, c * 0.075f)
            .setEase(Ease::OutQuad)
            .setLoops(2, LoopType::Yoyo)
            .onComplete(std::move(landed));
    } else {
        Tween::delayedCall(c * 0.15f, std::move(landed)).setLink(this);
    }
    if (GcVanto* gc = GcVanto::instance()) gc->wait(0.1f, [] { MoveCameraEvent::trigger(); });
}

void HeroMapController::onReachedTile(Tile* tile) {
    if (!tile) return;
    moving_ = false;
    HeroSpinePreview* preview = heroPreview_.get();
    if (preview) {
        currentFace_ = preview->currentFaceDirection();
        preview->showAnimIdle();
    }
    if (Round* r = tile->round()) r->setRollTest();
    // Updated only at the end of a walk and before the tile acts, so during the hops it is still
    // the tile the walk began on.
    currentTargetTile_ = Ref<Tile>(tile);
    Ref<HeroMapController> self(this);
    Ref<Tile> tileRef(tile);
    tile->onReached([self, tileRef] {
        HeroMapController* token = self.get();
        if (!token) return;
        // Waits for the tile to finish, so the die is not given back while the tile's event is
        // still running.
        token->checkNextRound(tileRef.get(), [] {
            if (UiRollingDice* d = die()) d->activeRaycatDice(true);
        });
    });
}

void HeroMapController::checkNextRound(Tile* tile, std::function<void()> callback) {
    StageMap* map = board();
    Round* r = tile ? tile->round() : nullptr;
    if (!map || !r) {
        if (callback) callback();
        return;
    }
    if (!r->roundBoos()) {
        // An ordinary round ends on its last tile; on any other tile the callback runs at once.
        if (r->indexOf(tile) == r->tileCount() - 1)
            nextRound(std::move(callback));
        else if (callback)
            callback();
        return;
    }
    UiRollingDice* d = die();
    // A boss round is ended by the number of rolls, not by the tile reached.
    if (d && d->rollCount() >= Round::ROUND_BOSS_MAX_ROLL_COUNT) {
        Ref<HeroMapController> self(this);
        r->handleLastRollOnBossRound([self, callback] {
            if (HeroMapController* token = self.get()) token->startBossFight(callback);
        });
    }
}

void HeroMapController::startBossFight(std::function<void()> callback) {
    GcVanto* gc = GcVanto::instance();
    const RoundAsset* asset = gc ? gc->roundAsset() : nullptr;
    const int bossId = asset ? asset->boss : 0;
    Ref<HeroMapController> self(this);
    // Runs after the fight: the next round follows if there is one, and after the last round only
    // the callback is run.
    auto afterBoss = [self, callback] {
        HeroMapController* token = self.get();
        StageMap* map = board();
        if (token && map && !map->isLastRound())
            token->nextRound(callback);
        else if (callback)
            callback();
    };
    GcBattle::startFight(bossId, afterBoss, false);
}

void HeroMapController::nextRound(std::function<void()> callback) {
    StageMap* map = board();
    Round* r = map ? map->getReachedRound() : nullptr;
    if (!map || !r) return;
    if (map->isLastRound()) {
        // Stage data refuses a last round that is not a boss round; should one slip through,
        // its end is the end of the board.
        Log::error("HeroMapController: the last round ended without a boss fight; the run is won");
        if (GcVanto* gc = GcVanto::instance()) gc->endGame(GameResult::Win);
        return;
    }
    // The die stays off through the change of round; the callback from onReachedTile turns it on
    // again once the round has loaded.
    if (UiRollingDice* d = die()) d->activeRaycatDice(false);
    Ref<StageMap> mapRef(map);
    r->actionReachedRound([mapRef, callback] {
        StageMap* m = mapRef.get();
        if (!m) return;
        // The map moves on to the new round first, then the count of reached tiles is cleared, and
        // loadRound comes last, when the popup reports back.
        m->onReachedRound();
        m->resetReachedTileCurround();
        auto loaded = [mapRef, callback] {
            if (StageMap* mm = mapRef.get()) mm->loadRound();
            if (callback) callback();
        };
        RunPopups::queue([loaded]() -> Popup* {
            Popup* popup = RunPopups::showLoadRound(loaded);
            // With no popup to call loaded, it is called here, or the round would never load and
            // the die would stay off.
            if (!popup) loaded();
            return popup;
        });
    });
}

// Slides the token straight to a position, outside the hop queue. The bob lasts 0.15 s however
// long the slide takes, and onComplete follows the slide.
void HeroMapController::moveTo(Vec3 position, float time, std::function<void()> onComplete) {
    Tween::move(transform(), position, time).setEase(Ease::Linear).onComplete(std::move(onComplete));
    if (HeroSpinePreview* preview = heroPreview_.get())
        if (Transform* bob = preview->flipXTransform.get())
            Tween::localMoveY(bob, 2.f, 0.075f).setEase(Ease::OutQuad).setLoops(2, LoopType::Yoyo);
}

} // namespace Keldo
