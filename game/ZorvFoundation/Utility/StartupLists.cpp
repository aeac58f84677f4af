#include "ZorvFoundation/Utility/StartupLists.h"

#include "AssetData/PersistenceAsset.h"
#include "Helper/AttendanceEventTracker.h"
#include "Helper/BattlePassProgress.h"
#include "Helper/DungeonProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/RatingHelper.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/ResourceRedBean.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/SettingsStore.h"
#include "Helper/SpellCatalog.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassTracker.h"
#include "Helper/TimedRewardRows.h"
#include "Helper/TimedRewardSchedule.h"
#include "Helper/UserProfile.h"
#include "ZorvFoundation/Ad/AdManager.h"
#include "engine/tween/TweenManager.h"

namespace Keldo {
namespace {

// The game's own lists, in their fixed order: later steps read what earlier ones loaded
// (the main user reads the install id; quest progress counts the login quest after the quest
// rows are appended).
std::vector<std::function<void()>> standardStoreStartup() {
    return {
        [] { SettingsStore::init(); },
        [] { StaminaStore::init(); },
        [] { BattlePassProgress::init(); },
        [] { SurvivalPassTracker::init(); },
        [] { RatingHelper::init(); },
        [] { UserProfile::initMainUser(); },
    };
}

// ResourceTimeRune names the same counter as ResourceRedBean, so the counter is listed once,
// at the red bean's place. The attendance tracker is started with the others so that its
// events advance.
std::vector<IHelperInit*> standardHelpers() {
    return {
        &ResourceDiamond::instance(),
        &ResourceCoin::instance(),
        &ResourceFreeAdTicket::instance(),
        &ResourceGoldenKey::instance(),
        &ResourceMagicRune::instance(),
        &ResourceRaidTicket::instance(),
        &ResourceGoldDungeonTicket::instance(),
        &ResourceSoulDungeonTicket::instance(),
        &ResourceTimeDungeonTicket::instance(),
        &HeroRoster::instance(),
        &RelicRoster::instance(),
        &ResourceRedBean::instance(),
        &DungeonProgress::instance(),
        &QuestProgress::instance(),
        &EquipmentForge::instance(),
        &StageProgress::instance(),
        &AttendanceEventTracker::instance(),
    };
}

std::vector<std::function<void()>> standardLateStartup() {
    return {
        [] { AdManager::instance().startupInit(); },
        [] {
            // The rows only the data can supply (dungeon tickets, the advert-free sale) come first.
            loadTimedRewardRows(PersistenceAsset::defaultFolder());
            std::vector<TimedRewardInfo> questRows;
            for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset) questRows.push_back(quest.timedInfo);
            TimedRewardSchedule::lateInit(questRows);
        },
        [] { SpellCatalog::lateInit(); },
    };
}

std::vector<OutsideServiceStep> standardOutsideServices() {
    return {
        {"cloud storage", [] { FirebaseHelper::init(); }},
        {"reserved", [] {}},
    };
}

} // namespace

std::optional<StartupWork>& StartupLists::replaced() {
    static std::optional<StartupWork> work;
    return work;
}

std::vector<std::function<void()>> StartupLists::storeStartup() {
    return replaced() ? replaced()->storeStartup : standardStoreStartup();
}

std::vector<IHelperInit*> StartupLists::helpers() { return replaced() ? replaced()->helpers : standardHelpers(); }

std::vector<std::function<void()>> StartupLists::lateStartup() {
    return replaced() ? replaced()->lateStartup : standardLateStartup();
}

std::vector<OutsideServiceStep> StartupLists::outsideServices() {
    return replaced() ? replaced()->outsideServices : standardOutsideServices();
}

void StartupLists::initTweens(int tweens, int sequences) { Engine::TweenManager::setCapacity(tweens, sequences); }

void StartupLists::replace(StartupWork work) { replaced() = std::move(work); }

void StartupLists::restore() { replaced().reset(); }

} // namespace Keldo
