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
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <exception>
#include <string>

namespace Keldo {
namespace {

// The game's own lists, in their fixed order: later steps read what earlier ones loaded
// (the main user reads the install id; quest progress counts the login quest after the quest
// rows are appended).
std::vector<StartupStep> standardStoreStartup() {
    return {
        {"SettingsStore", [] { SettingsStore::init(); }},
        {"StaminaStore", [] { StaminaStore::init(); }},
        {"BattlePassProgress", [] { BattlePassProgress::init(); }},
        {"SurvivalPassTracker", [] { SurvivalPassTracker::init(); }},
        {"RatingHelper", [] { RatingHelper::init(); }},
        {"UserProfile main user", [] { UserProfile::loadMainUser(); }},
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

std::vector<StartupStep> standardLateStartup() {
    return {
        {"AdManager", [] { AdManager::instance().startupInit(); }},
        {"TimedRewardSchedule", [] {
             // The rows only the data can supply (dungeon tickets, the advert-free sale) come first.
             // A bad file must not stop the helpers' late start-up that follows this step: the
             // game goes on without those rows.
             try {
                 loadTimedRewardRows(PersistenceAsset::defaultFolder());
             } catch (const std::exception& e) {
                 Engine::Log::error(std::string("start-up: timed reward rows not loaded: ") + e.what());
             }
             std::vector<TimedRewardInfo> questRows;
             for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset) questRows.push_back(quest.timedInfo);
             TimedRewardSchedule::lateInit(questRows);
         }},
        {"SpellCatalog", [] { SpellCatalog::lateInit(); }},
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

std::vector<StartupStep> StartupLists::storeStartup() {
    return replaced() ? replaced()->storeStartup : standardStoreStartup();
}

std::vector<IHelperInit*> StartupLists::helpers() { return replaced() ? replaced()->helpers : standardHelpers(); }

std::vector<StartupStep> StartupLists::lateStartup() {
    return replaced() ? replaced()->lateStartup : standardLateStartup();
}

std::vector<OutsideServiceStep> StartupLists::outsideServices() {
    return replaced() ? replaced()->outsideServices : standardOutsideServices();
}

void StartupLists::initTweens(int tweens, int sequences) { Engine::TweenManager::setCapacity(tweens, sequences); }

void StartupLists::replace(StartupWork work) { replaced() = std::move(work); }

void StartupLists::restore() { replaced().reset(); }

} // namespace Keldo
