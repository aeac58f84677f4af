#pragma once
#include "ZorvFoundation/Utility/EventRecord.h"

namespace Keldo {

// Records of player data, the lobby and notifications. Asset pointers name data assets that
// live for the whole process.

struct HeroAsset;
struct RelicAsset;

enum class TutorialEventAction { Open = 0, Close = 1 };
enum class LobbyHudTab { Shop = 0, Hero = 1, Battle = 2, Talent = 3, Challenge = 4 };

struct StaminaUpdatedEvent {};
struct RaidTicketUpdatedEvent {};
// Something the notification markers depend on changed.
struct CheckNotificationEvent : TriggeredEvent<CheckNotificationEvent> {};
struct OnQuestClaimed {};

// That hero's level, equipment or talents changed.
struct OnHeroDataChanged {
    HeroAsset* heroAsset = nullptr;
    static void trigger(HeroAsset* heroAsset) {
        auto& shared = sharedRecord<OnHeroDataChanged>();
        shared.heroAsset = heroAsset;
        EventBus::TriggerEvent(shared);
    }
};

struct OnRelicDataChanged {
    RelicAsset* relicAsset = nullptr;
};

struct OnSelectingItemChanged {};
struct OnFormationIdChangedEvent {};
struct OnProductPackageRewarded {};

struct UpdateLobbyHudEvent {
    LobbyHudTab lobbyHud = LobbyHudTab::Shop;
};

struct SelectingStageChangedEvent {};
struct UsernameUpdatedEvent {};
struct OnUserDataUpdated {};
struct StartHeroesClaimedEvent {};

struct IngameTutorialEvent {
    TutorialEventAction action = TutorialEventAction::Open;
};

// A step of a daily or weekly quest was counted.
struct OnQuestStepCounted : TriggeredEvent<OnQuestStepCounted> {};
struct OnHeroReplacedEvent {
    int indexInFormation = 0;
};

} // namespace Keldo
