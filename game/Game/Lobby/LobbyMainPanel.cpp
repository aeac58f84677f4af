#include "Game/Lobby/LobbyMainPanel.h"

#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void LobbyMainPanel::onCreate() { instance_ = Engine::Ref<LobbyMainPanel>(this); }

void LobbyMainPanel::goToPage(int nextPage) {
    if (nextPage == currentPageIndex_ || nextPage < 0 || nextPage >= pageCount()) return;
    Engine::Ref<Engine::GameObject> oldPage = currentPageIndex_ < pageCount() ? pageViews[size_t(currentPageIndex_)] : nullptr;
    if (Engine::GameObject* page = pageViews[size_t(nextPage)].get()) page->setActive(true);
    invoke(
        [this, oldPage] {
            // The player may have come back to the old page meanwhile.
            Engine::GameObject* page = oldPage.get();
            if (page && !(pageViews[size_t(currentPageIndex_)] == page)) page->setActive(false);
        },
        kHideOldPageDelay);
    currentPageIndex_ = nextPage;
    EventBus::TriggerEvent(UpdateLobbyHudEvent{static_cast<LobbyHudTab>(nextPage)});
}

void LobbyMainPanel::remapReferences(const Engine::CloneMap& map) {
    for (auto& page : pageViews) page = map.map(page);
}

} // namespace Keldo
