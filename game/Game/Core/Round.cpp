/*
 * Prepares one round of a board and plays the token's way out of it. init comes first, because it
 * loads the tile events and the boss flag that the camera set-up and actionReachedRound branch on.
 * In a normal round actionReachedRound opens the walls and walks the token to the door; in a boss
 * round it only hides the door and restores the token, and the exit walk is left to
 * handleLastRollOnBossRound. The dice, camera, token, door and walls may each be absent, and the
 * steps that need them are then skipped.
 */
#include "Game/Core/Round.h"

#include <algorithm>

#include "AssetData/StageAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "Meta/MetaMapDragging.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

namespace Keldo {

using namespace Engine;

// An empty slot reads as null, so without the test on tile a null argument would match that slot
// instead of giving -1.
int Round::indexOf(const Tile* tile) const {
    for (size_t i = 0; i < listTile.size(); ++i)
        if (listTile[i].get() == tile && tile) return int(i);
    return -1;
}

// The index is not wrapped round the ring: with 20 tiles, 20 gives null, not tile 0. A slot whose
// tile is gone gives null too.
Tile* Round::tileAt(int index) const {
    if (index < 0 || index >= int(listTile.size())) return nullptr;
    return listTile[size_t(index)].get();
}

void Round::init(StageMap* stageMap) {
    // Comes before the checks, so the roll count is reset even when the round data turns out to be
    // missing.
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->resetRollCount();
    const StageAsset* stage = stageMap ? stageMap->stageAsset() : nullptr;
    const int r = stageMap ? stageMap->reachedRound() : 0;
    if (!stage || r < 0 || r >= int(stage->listRoundAsset.size())) {
        Log::error("Round: no round data for round " + std::to_string(r));
        return;
    }
    const RoundAsset& asset = stage->listRoundAsset[size_t(r)];
    roundBoos_ = asset.roundBoss;
    // The shorter list sets the limit: with 20 events and 24 tiles, the last 4 tiles keep what
    // they had.
    const size_t n = std::min(asset.listTileEvent.size(), listTile.size());
    for (size_t i = 0; i < n; ++i)
        if (Tile* t = listTile[i].get()) t->setAndLoadEvent(asset.listTileEvent[i]);
    // Needs the dice reset above to show a count of 0; the camera set-up after it needs the boss
    // flag.
    setRollTest();
    setupCameraAndBoss();
}

void Round::setupCameraAndBoss() {
    Camera* camera = Camera::main();
    // Centred before any screenToWorld below: that result moves with the camera, so a leftover
    // drag of 3 units would shift the positions taken from it by 3.
    if (camera) camera->transform()->setPosition({0, 0, camera->transform()->position().z});
    MetaMapDragging* dragging = MetaMapDragging::instance();
    if (roundBoos_) {
        if (dragging) dragging->setDraggable(false);
        if (camera) {
            Vec3 at = camera->screenToWorld({0.5f * kDesignWidth, 0.425f * kDesignHeight});
            transform()->setPosition({at.x, at.y, transform()->position().z});
        }
        const StageAsset* stage = GcVanto::instance() ? GcVanto::instance()->stageAsset() : nullptr;
        const RoundAsset* asset = GcVanto::instance() ? GcVanto::instance()->roundAsset() : nullptr;
        (void)stage;
        // The test on bossPreview_ keeps a second call from adding another preview. A boss with no
        // template under its path leaves the container as it is.
        if (asset && bossContainer && !bossPreview_) {
            const std::string path = AssetLoader::pathEnemyPreview(asset->boss);
            if (Templates::has(path)) bossPreview_ = Ref<GameObject>(Templates::instantiate(path, bossContainer.get()));
        }
    } else {
        float y = 0.f;
        if (camera) y = camera->screenToWorld({0.5f * kDesignWidth, 0.94f * kDesignHeight}).y;
        // The drag limit is the height of limitY above the world y taken from the screen: 12
        // against 4 gives 8. Without limitY it is 0.
        if (dragging) dragging->setLimit(limitY ? limitY->position().y - y : 0.f, 0.f, 0.f, 0.f);
    }
    if (camera) {
        Vec3 p = camera->transform()->position();
        camera->transform()->setPosition({p.x, p.y, -10.f});
    }
}

void Round::setRollTest() {
    WorldText* text = textRoll.get();
    if (!text) return;
    const int rolls = UiRollingDice::instance() ? UiRollingDice::instance()->rollCount() : 0;
    // Three rolls read "3/15"; with no dice in the scene the count shows as 0.
    text->setText(std::to_string(rolls) + "/" + std::to_string(ROUND_BOSS_MAX_ROLL_COUNT));
}

void Round::handleLastRollOnBossRound(std::function<void()> onComplete) {
    // Hosted by the run controller, which a fight never hides: the last roll may come while the
    // board is still hidden behind the fight scene's fade.
    GcVanto* gc = GcVanto::instance();
    if (gc && gc->isActiveAndEnabled())
        gc->startSequence(lastRollSequence(std::move(onComplete)));
    else
        startSequence(lastRollSequence(std::move(onComplete)));
}

// The callback is taken by value because the coroutine goes on after its caller has returned.
// listTile must not change while the first loop waits between tiles.
Sequence Round::lastRollSequence(std::function<void()> onComplete) {
    for (const Ref<Tile>& tile : listTile) {
        if (Tile* t = tile.get()) t->setTileBroken();
        // Empty slots wait as well, so 20 slots take about 2 seconds whatever they hold.
        co_await waitSeconds(0.1);
    }
    for (const Ref<GameObject>& wall : listWallNextRound)
        if (GameObject* w = wall.get()) Tween::scale(w->transform(), 0.f, 0.5f).setEase(Ease::OutBack);
    if (GameObject* door = doorNextRound.get()) door->setActive(true);
    // Covers the half-second wall tween, so the walls are gone before the token sets off.
    co_await waitSeconds(1.0);
    StageMap* map = GcVanto::instance() ? GcVanto::instance()->stageMap() : nullptr;
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    if (token) {
        if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimTornado();
        // Without a door the target is the token's own place: it stays put, but the 1.5 seconds
        // still pass.
        Vec3 doorPos = doorNextRound ? doorNextRound->transform()->position() : token->transform()->position();
        Tween move = Tween::move(token->transform(), doorPos, 1.5f).setEase(Ease::InOutQuad);
        co_await waitTween(move);
        // The token is left at scale 0; the boss branch of actionReachedRound sets it back to 1.
        Tween shrink = Tween::scale(token->transform(), 0.f, 0.5f);
        co_await waitTween(shrink);
        if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimIdle();
    }
    if (onComplete) onComplete();
}

void Round::actionReachedRound(std::function<void()> onComplete) {
    StageMap* map = GcVanto::instance() ? GcVanto::instance()->stageMap() : nullptr;
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    if (roundBoos_) {
        if (GameObject* door = doorNextRound.get()) door->setActive(false);
        if (token) token->transform()->setLocalScale({1, 1, 1});
        Tween::delayedCall(0.f, std::move(onComplete)).setLink(this);
        return;
    }
    Tween last;
    for (const Ref<GameObject>& wall : listWallNextRound)
        if (GameObject* w = wall.get()) last = Tween::scale(w->transform(), 0.f, 0.5f).setEase(Ease::OutBack);
    if (GameObject* door = doorNextRound.get()) door->setActive(true);
    if (token) {
        if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimWalk();
    }
    // The walk starts half a second later, so it holds references and looks both objects up again
    // then, instead of keeping raw pointers that may have gone stale.
    Ref<HeroMapController> tokenRef(token);
    Ref<GameObject> doorRef = doorNextRound;
    auto walk = [tokenRef, doorRef, onComplete = std::move(onComplete)]() mutable {
        HeroMapController* t = tokenRef.get();
        if (!t) {
            // The token went away or was never there: the callback runs now, so the caller is not
            // left waiting.
            if (onComplete) onComplete();
            return;
        }
        Vec3 to = doorRef ? doorRef->transform()->position() : t->transform()->position();
        Tween::move(t->transform(), to, 1.5f).setEase(Ease::OutQuad).onComplete(std::move(onComplete));
    };
    // The delay equals the wall tween's length, so the walk begins as the walls vanish; onComplete
    // then comes about 2 seconds after the call (0.5 + 1.5).
    Tween::delayedCall(0.5f, std::move(walk)).setLink(this);
}

} // namespace Keldo
