#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
}

namespace Keldo {

// The lobby's five pages (shop, hero, world, talent, challenge), as far as the widgets use it:
// the newest panel answers `instance()`, and pages change only through goToPage. The carousel,
// the bottom bar and the page locks are the lobby's own work and come with it.
class LobbyMainPanel : public Engine::Component {
public:
    KELDO_CLONEABLE(LobbyMainPanel)
    LobbyMainPanel() = default;

    static constexpr float kHideOldPageDelay = 0.5f;

    static LobbyMainPanel* instance() { return instance_.get(); }

    // When nextPage is a page other than the current one: shows it, hides the old one 0.5 s later
    // and raises UpdateLobbyHudEvent with its tab. Anything else does nothing.
    void goToPage(int nextPage);
    int currentPageIndex() const { return currentPageIndex_; }
    int pageCount() const { return static_cast<int>(pageViews.size()); }

    std::vector<Engine::Ref<Engine::GameObject>> pageViews;

    void onCreate() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    LobbyMainPanel(const LobbyMainPanel&) = default;

private:
    int currentPageIndex_ = 0;
    static inline Engine::Ref<LobbyMainPanel> instance_;
};

} // namespace Keldo
