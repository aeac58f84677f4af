/*
 * Gives a tile its event and plays it out when the token stops there. setAndLoadEvent trades the
 * old event object for one from the pool, and updateUi picks the enemy or knock step and shows it;
 * goToTileEvents later uses those stored picks. A turn has two ends to tie up, turning the die
 * back on and running the caller's completion, and the switch decides by kind whether they come at
 * once, after a popup, reward or fight, or through the tile a knock lands on.
 */
#include "Game/Core/Tile.h"

#include "Helper/RewardOrigin.h"
#include "AssetData/PersistenceAsset.h"
#include "AssetData/StageAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/EventsPool.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Round.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/UiRollingDice.h"
#include "Meta/MetaPooler.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

namespace Keldo {

using namespace Engine;

namespace {

void dieOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}

const RoundAsset* reachedRoundAsset() {
    GcVanto* gc = GcVanto::instance();
    return gc ? gc->roundAsset() : nullptr;
}

int reachedRoundIndex() {
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    return map ? map->reachedRound() : 0;
}

// Queues the kind's popup; `onDone` also runs when no popup could be opened, so the turn goes on.
void queueTilePopup(TileEventType kind, std::function<void()> onDone) {
    RunPopups::queue([kind, onDone]() -> Popup* {
        Popup* popup = RunPopups::showTilePopup(kind, onDone);
        if (!popup && onDone) onDone();
        return popup;
    });
}

} // namespace

Round* Tile::round() const { return gameObject()->getComponentInParent<Round>(true); }

Tile* Tile::getTileAtOffset(int step) const {
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    Round* active = map ? map->round() : round();
    if (!active) return nullptr;
    const int from = active->indexOf(this);
    // A negative index marks a tile that is not in the active round; adding the step to it could
    // land on a real tile, -1 + 3 giving index 2.
    if (from < 0) return nullptr;
    return active->tileAt(from + step);
}

void Tile::releaseEventObject() {
    // These hang under the event object, so they go first; otherwise the pooled object would carry
    // an old preview to its next tile.
    if (GameObject* preview = enemyPreview_.get()) destroy(preview);
    if (GameObject* knock = knockGraphic_.get()) destroy(knock);
    enemyPreview_.reset();
    knockGraphic_.reset();
    GameObject* obj = eventObject_.get();
    eventObject_.reset();
    if (!obj) return;
    // Undoes the width factor from setAndLoadEvent. Without it the factor would build up on reuse:
    // at 0.8 a scale of 1 would become 0.8, then 0.64.
    obj->transform()->setLocalScale(eventObjectScale_);
    if (EventsPool* pool = EventsPool::instance())
        pool->push(tileEvent_, obj);
    else
        destroy(obj);
}

void Tile::setAndLoadEvent(TileEventType kind) {
    // Runs while tileEvent_ still holds the old kind, since the pool takes the object back under
    // it. The new kind is then set before the pull, which is handed the tile and not the kind.
    releaseEventObject();
    tileEvent_ = kind;
    // Depends on the enum's order: a kind that needs an object has to come after Empty.
    if (int(kind) > int(TileEventType::Empty)) {
        if (EventsPool* pool = EventsPool::instance()) {
            if (GameObject* obj = pool->pull(*this)) {
                eventObject_ = Ref<GameObject>(obj);
                eventObjectScale_ = obj->transform()->localScale();
                obj->transform()->setLocalScale(eventObjectScale_ * UiWidthScaler::WidthScaleAll());
            }
        }
    }
    updateUi();
}

void Tile::updateUi() {
    const RoundAsset* asset = reachedRoundAsset();
    Transform* under = eventObject_ ? eventObject_->transform() : transform();
    if (tileEvent_ == TileEventType::Minion || tileEvent_ == TileEventType::Elite) {
        if (!asset) return;
        // Outside tile testing an elite fight uses this same id, so the enemy shown is the one
        // fought; a minion fight passes 0 instead. Id 0 shows no preview.
        enemyId_ = ListExtensions::sampleOne(tileEvent_ == TileEventType::Minion ? asset->listMinion : asset->listElite);
        const std::string path = AssetLoader::pathEnemyPreview(enemyId_);
        if (enemyId_ != 0 && Templates::has(path)) enemyPreview_ = Ref<GameObject>(Templates::instantiate(path, under));
    } else if (tileEvent_ == TileEventType::Knock) {
        static constexpr int kSteps[] = {-3, 3, 5, -3};
        // -3 fills two of the four slots, which doubles its weight against 3 or 5. The step is
        // kept for knockTile.
        stepKnock_ = kSteps[Random::range(0, 4)];
        const std::string path = AssetLoader::pathKnockBackStep(stepKnock_);
        if (Templates::has(path)) knockGraphic_ = Ref<GameObject>(Templates::instantiate(path, under));
    }
}

void Tile::onReached(std::function<void()> onComplete) { goToTileEvents(std::move(onComplete)); }

void Tile::jumpAction() {
    GameObject* obj = eventObject_.get();
    if (!obj || tileEvent_ == TileEventType::Empty) return;
    // Two yoyo loops grow the object for 0.075 seconds and shrink it back in the same time, so it
    // ends at the scale it started from.
    Tween::scale(obj->transform(), eventObjectScale_ * 1.2f, 0.075f)
        .setEase(Ease::OutBack)
        .setLoops(2, LoopType::Yoyo)
        .setLink(this);
}

void Tile::setTileBroken() {
    if (!tileBroken) return;
    if (MetaPooler* pool = MetaPooler::instance(); pool && pool->fxTileBrokend)
        pool->pull(pool->fxTileBrokend.get(), transform()->position(), pool->transform());
    if (eventContainer) eventContainer->gameObject()->setActive(false);
    tileBroken->setActive(true);
}

void Tile::goToTileEvents(std::function<void()> onComplete) {
    UiRollingDice* dice = UiRollingDice::instance();
    Round* r = round();
    const bool bossRound = r && r->roundBoos();
    // Once a boss round has used up its rolls, the tile's event is skipped and the completion runs
    // with the die left as it is.
    if (bossRound && dice && dice->rollCount() >= Round::ROUND_BOSS_MAX_ROLL_COUNT) {
        if (onComplete) onComplete();
        return;
    }
    GcVanto* gc = GcVanto::instance();
    if (gc && gc->testTile && gc->tileEventForTest != TileEventType::None) {
        tileEvent_ = gc->tileEventForTest;
        if (tileEvent_ == TileEventType::Elite) enemyId_ = gc->enemyForTest;
    }
    // Sent after the test override, so listeners get the kind that is about to run.
    EventBus::TriggerEvent(OnPreShowingTileEvent{tileEvent_});

    auto complete = [onComplete] {
        // The caller's function may be empty, and calling an empty one throws
        // std::bad_function_call.
        if (onComplete) onComplete();
    };
    auto dieOnAndComplete = [complete] {
        // The die goes on first, so a completion that turns it off has the last word.
        dieOn();
        complete();
    };
    const int roundFactor = reachedRoundIndex() + 1;
    const RoundAsset* asset = reachedRoundAsset();

    switch (tileEvent_) {
    case TileEventType::None:
    case TileEventType::Boss:
        // Also in a boss round, where the completion alone would leave the die off.
        dieOnAndComplete();
        break;
    case TileEventType::Empty:
        if (Random::value() < 0.5f) queueTilePopup(TileEventType::Empty, {});
        dieOnAndComplete();
        break;
    case TileEventType::Coin:
    case TileEventType::Coin2: {
        // In the third round the index is 2 and the factor 3: Coin pays 510 and Coin2 1020.
        const int amount = (tileEvent_ == TileEventType::Coin ? 170 : 340) * roundFactor;
        // The tile completes when the coins have landed, so a coin tile can end a round.
        MetaShowVfxReward::showReward(VfxRewardType::Coin, amount, RewardOrigin::of(transform()), {}, dieOnAndComplete);
        break;
    }
    case TileEventType::Village:
    case TileEventType::Health:
    case TileEventType::TowerClimbing:
        // The turn goes on without waiting for these popups, as nothing is passed to run when they
        // finish.
        queueTilePopup(tileEvent_, {});
        dieOnAndComplete();
        break;
    case TileEventType::Rescue:
        queueTilePopup(tileEvent_, [] { EventBus::TriggerEvent(PopupRescureClosedEvent{}); });
        dieOnAndComplete();
        break;
    case TileEventType::Barrack:
    case TileEventType::MagicShop:
    case TileEventType::Fortune:
    case TileEventType::Treasure1:
    case TileEventType::Treasure2:
        // The turn ends with the popup's flow: the token's completion would give the die back now.
        queueTilePopup(tileEvent_, dieOnAndComplete);
        break;
    case TileEventType::GoldenRoulette:
        // dieOn runs at once and again after the popup, so the die is on then whatever happened to
        // it in between.
        queueTilePopup(tileEvent_, dieOn);
        dieOnAndComplete();
        break;
    case TileEventType::Sacrifice:
        queueTilePopup(tileEvent_, dieOnAndComplete);
        break;
    case TileEventType::Crock:
        drawBonusCard(dieOnAndComplete);
        break;
    case TileEventType::Minion:
        if (!asset || asset->listMinion.empty()) {
            Log::error("Tile: a minion tile in a round without minions; no fight");
            dieOnAndComplete();
            break;
        }
        {
            Ref<Tile> self(this);
            // goOn comes before the fight, so the queue is not held until the fight ends. The die
            // comes back through the fight's callback, or straight away if the tile is gone.
            RunPopups::queueTask(std::make_shared<QueuedTask>([self](std::function<void()> goOn) {
                goOn();
                if (Tile* t = self.get())
                    t->changeSceneBattle(0, dieOn);
                else
                    dieOn();
            }));
        }
        complete();
        break;
    case TileEventType::Elite:
        // A test elite takes its enemy from enemyForTest, so the round needs no elites of its own.
        if (!(gc && gc->testTile && gc->tileEventForTest == TileEventType::Elite) &&
            (!asset || asset->listElite.empty())) {
            Log::error("Tile: an elite tile in a round without elites; no fight");
            dieOnAndComplete();
            break;
        }
        changeSceneBattle(enemyId_, dieOnAndComplete);
        break;
    case TileEventType::Knock:
        knockTile(complete, stepKnock_);
        break;
    }
}

void Tile::drawBonusCard(const std::function<void()>& onComplete) {
    UiInGameHole* hole = UiInGameHole::instance();
    std::vector<const BonusCardAsset*> candidates;
    // Taken by reference because the address is kept; a copy's address would dangle after its pass
    // of the loop.
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset)
        if (!hole || !hole->hasBonusCard(card.cardId)) candidates.push_back(&card);
    if (!hole || candidates.empty()) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast("Every bonus card is already held", 1.5f);
        onComplete();
        return;
    }
    const BonusCardAsset* card = ListExtensions::sampleOne(candidates);
    OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(card), onComplete, true, RewardOrigin::of(transform()));
}

// Uses onComplete only when the token cannot be moved. After a jump the landing tile takes over
// through onReachedTile, so the turn goes on there. From index 1 a step of -3 points to -2, which
// is no tile, and the turn ends here.
void Tile::knockTile(std::function<void()> onComplete, int step) {
    Tile* target = getTileAtOffset(step);
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    if (!target || !token) {
        // A knock that would leave the round ends the turn here, in a boss round too.
        dieOn();
        if (onComplete) onComplete();
        return;
    }
    if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimKnocBack();
    // The jump ends later, when the token or the tile may be gone, so both are held as Refs and
    // checked then.
    Ref<HeroMapController> tokenRef(token);
    Ref<Tile> targetRef(target);
    Tween::jump(token->transform(), target->transform()->position(), 1.f, 1, 1.f)
        .setEase(Ease::OutQuad)
        .onComplete([tokenRef, targetRef] {
            HeroMapController* t = tokenRef.get();
            if (t && targetRef) t->onReachedTile(targetRef.get());
        });
}

void Tile::changeSceneBattle(int enemyId, std::function<void()> callback) {
    GcBattle::startFight(enemyId, std::move(callback), false);
}

} // namespace Keldo
