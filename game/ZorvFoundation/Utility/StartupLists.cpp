#include "ZorvFoundation/Utility/StartupLists.h"

#include "engine/tween/TweenManager.h"

namespace Keldo {
namespace {

// The game's own lists, in their fixed order.
std::vector<std::function<void()>> standardStoreStartup() { return {}; }
std::vector<IHelperInit*> standardHelpers() { return {}; }
std::vector<std::function<void()>> standardLateStartup() { return {}; }
std::vector<OutsideServiceStep> standardOutsideServices() { return {}; }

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

// The tween library is not part of the engine yet; it will take its capacities here.
void StartupLists::initTweens(int tweens, int sequences) { Engine::TweenManager::setCapacity(tweens, sequences); }

void StartupLists::replace(StartupWork work) { replaced() = std::move(work); }

void StartupLists::restore() { replaced().reset(); }

} // namespace Keldo
