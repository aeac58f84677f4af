#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "AssetData/BattleEnums.h"
#include "Game/Core/GameResult.h"
#include "ZorvFoundation/Utility/EventRecord.h"

namespace Keldo {

// Records of the run, the board and the battle. Pointers to run objects (enemies, heroes,
// cards, players, hit records) are valid while the record is being delivered; a listener that
// keeps one past the raise holds its own Ref to it. Asset pointers live for the process.

struct BonusCardAsset;
class DamageCalc;
class Enemy;
class HeroBattleToon;
class Player;
class RHero;
class RMagicCard;
struct WaveBonusAsset;

struct OnGameInitializedEvent {};

struct OnGameplayPauseEvent {
    bool isPause = false;
};

struct OnTimeScaleChangedEvent {};

// Raised after a win has been counted for the quests and before the result popup opens.
struct OnGameEnd {
    GameResult gameResult = GameResult::None;
};

struct RollDiceComplete : TriggeredEvent<RollDiceComplete> {};
// The map view is to return to the player's token.
struct MoveCameraEvent : TriggeredEvent<MoveCameraEvent> {};

struct OnPreShowingTileEvent {
    TileEventType tileEvent{};
};

struct PopupRescureClosedEvent {};
struct MiniBattleVictoryEvent {};

// A bonus card was bought or won. The hearer places it and runs onComplete; the record never
// runs it itself.
struct OnPurchaseBonusCard {
    BonusCardAsset* asset = nullptr;
    std::function<void()> onComplete;
    bool checkVfx = false;
    Engine::Vec3 from{}; // where the fly-in starts, in the UI's space
    static void trigger(BonusCardAsset* asset, std::function<void()> onComplete, bool checkVfx, Engine::Vec3 from = {}) {
        auto& shared = sharedRecord<OnPurchaseBonusCard>();
        shared.asset = asset;
        shared.onComplete = std::move(onComplete);
        shared.checkVfx = checkVfx;
        shared.from = from;
        EventBus::TriggerEvent(shared);
    }
};

struct OnPurchaseHeroEvent {
    RHero* newHeroPurchased = nullptr;
    static void trigger(RHero* newHeroPurchased) {
        auto& shared = sharedRecord<OnPurchaseHeroEvent>();
        shared.newHeroPurchased = newHeroPurchased;
        EventBus::TriggerEvent(shared);
    }
};

struct OnPurchaseMagicCardEvent {
    RMagicCard* newCardStarHolderPurchased = nullptr;
    static void trigger(RMagicCard* newCardStarHolderPurchased) {
        auto& shared = sharedRecord<OnPurchaseMagicCardEvent>();
        shared.newCardStarHolderPurchased = newCardStarHolderPurchased;
        EventBus::TriggerEvent(shared);
    }
};

struct OnRemoveHero {
    RHero* hero = nullptr;
    static void trigger(RHero* hero) {
        auto& shared = sharedRecord<OnRemoveHero>();
        shared.hero = hero;
        EventBus::TriggerEvent(shared);
    }
};

struct OnRemoveMagicCard {
    RMagicCard* cardStarHolder = nullptr;
    static void trigger(RMagicCard* cardStarHolder) {
        auto& shared = sharedRecord<OnRemoveMagicCard>();
        shared.cardStarHolder = cardStarHolder;
        EventBus::TriggerEvent(shared);
    }
};

struct OnHeroUpdateHpEvent {
    RHero* hero = nullptr;
    static void trigger(RHero* hero) {
        auto& shared = sharedRecord<OnHeroUpdateHpEvent>();
        shared.hero = hero;
        EventBus::TriggerEvent(shared);
    }
};

struct UpdateUiIngameCoinEvent {};
struct UpdateUiInGameDiamond {};
struct PlayerResourceUpdatedEvent : TriggeredEvent<PlayerResourceUpdatedEvent> {};
struct OnMainPlayerKilledEnemy {};
struct SpawnEnemy : TriggeredEvent<SpawnEnemy> {};

struct OnEnemyTakeDamageEvent {
    Enemy* enemy = nullptr;
    DamageCalc* damageData = nullptr;
    static void trigger(Enemy* enemy, DamageCalc* damageData) {
        auto& shared = sharedRecord<OnEnemyTakeDamageEvent>();
        shared.enemy = enemy;
        shared.damageData = damageData;
        EventBus::TriggerEvent(shared);
    }
};

struct OnHeroTakeDamageEvent {
    HeroBattleToon* hero = nullptr;
    DamageCalc* damageData = nullptr;
    static void trigger(HeroBattleToon* hero, DamageCalc* damageData) {
        auto& shared = sharedRecord<OnHeroTakeDamageEvent>();
        shared.hero = hero;
        shared.damageData = damageData;
        EventBus::TriggerEvent(shared);
    }
};

// `hero` is the hero credited with the kill.
struct OnEnemyDieEvent {
    Enemy* enemy = nullptr;
    HeroBattleToon* hero = nullptr;
    static void trigger(Enemy* enemy, HeroBattleToon* fromHero) {
        auto& shared = sharedRecord<OnEnemyDieEvent>();
        shared.enemy = enemy;
        shared.hero = fromHero;
        EventBus::TriggerEvent(shared);
    }
};

struct OnHeroDieEvent {
    HeroBattleToon* hero = nullptr;
    static void trigger(HeroBattleToon* hero) {
        auto& shared = sharedRecord<OnHeroDieEvent>();
        shared.hero = hero;
        EventBus::TriggerEvent(shared);
    }
};

// Heard, never raised.
struct OnNewRoundStart {};
struct OnBossSpawnedEvent {};
struct OnIngameFateCardUpdatedEvent {};
struct OnPlayerHeartUpdatedEvent {};

struct OnIngameGoldUpdated {
    int64_t gold = 0;
    Engine::Vec3 pos{};
    static void trigger(int64_t gold, Engine::Vec3 pos) {
        auto& shared = sharedRecord<OnIngameGoldUpdated>();
        shared.gold = gold;
        shared.pos = pos;
        EventBus::TriggerEvent(shared);
    }
};

struct OnBonusAssetAddedEvent {
    WaveBonusAsset* asset = nullptr;
    static void trigger(WaveBonusAsset* asset) {
        auto& shared = sharedRecord<OnBonusAssetAddedEvent>();
        shared.asset = asset;
        EventBus::TriggerEvent(shared);
    }
};

struct OnPlayerRollDice {
    Player* player = nullptr;
    static void trigger(Player* player) {
        auto& shared = sharedRecord<OnPlayerRollDice>();
        shared.player = player;
        EventBus::TriggerEvent(shared);
    }
};

// Raised and heard nowhere yet.
struct OnIngameEnergyUpdated {
    int64_t energy = 0;
    Engine::Vec3 pos{};
    static void trigger(int64_t energy, Engine::Vec3 pos) {
        auto& shared = sharedRecord<OnIngameEnergyUpdated>();
        shared.energy = energy;
        shared.pos = pos;
        EventBus::TriggerEvent(shared);
    }
};

struct OnEnemyCountUpdatedEvent : TriggeredEvent<OnEnemyCountUpdatedEvent> {};
struct OnWaveEndEvent : TriggeredEvent<OnWaveEndEvent> {};
struct OnPlayerSpawnedEvent : TriggeredEvent<OnPlayerSpawnedEvent> {};

struct OnPlayerDie {
    Player* player = nullptr;
    static void trigger(Player* player) {
        auto& shared = sharedRecord<OnPlayerDie>();
        shared.player = player;
        EventBus::TriggerEvent(shared);
    }
};

} // namespace Keldo
