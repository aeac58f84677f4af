#pragma once
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

#include <vector>

namespace Keldo::Engine {
class GameObject;
} // namespace Keldo::Engine

namespace Keldo {

class UiButtonTab;
class ItemPackageIap;
class PageTalent;

// One page of the lobby's main panel. The panel starts it once with init (a sequence the panel
// awaits) and shows and hides it on page changes. It is its page's red-dot source: enabled while
// the page is unlocked, with no dot of its own (its sub-nodes carry them).
class LobbyPageView : public Engine::Component, public NotificationSource {
public:
    KELDO_CLONEABLE(LobbyPageView)
    LobbyPageView() = default;

    int pageIndex = 0;
    OztCallback<bool, int> pageUnlockedChecker;

    bool isPageUnlocked() const { return pageUnlockedChecker && pageUnlockedChecker(pageIndex); }

    void refreshNotification() override {}
    bool hasNotification() const override { return false; }
    bool isNotificationEnabled() const override { return isPageUnlocked(); }
    // Deactivates the page `delay` seconds later; nothing when it is already inactive.
    virtual void hide(float delay);
    // Cancels a pending hide and activates the page.
    virtual void show();
    // Keeps the index and the checker, waits one frame and deactivates the page.
    virtual Engine::Sequence init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter);
    virtual void onScrollAway(float percent) {}

protected:
    LobbyPageView(const LobbyPageView&) = default;
};

class PageShop : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageShop)
    PageShop() = default;

    // The starter pack's cell on the page, or none.
    Engine::Ref<ItemPackageIap> itemStarterPack;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PageShop(const PageShop&) = default;
};

// One part of the hero page that a tab of the page shows.
class PageHeroSubLayout : public Engine::Component {
public:
    KELDO_CLONEABLE(PageHeroSubLayout)
    PageHeroSubLayout() = default;

protected:
    PageHeroSubLayout(const PageHeroSubLayout&) = default;
};

class PageHero : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageHero)
    PageHero() = default;

    static PageHero* instance() { return instance_.get(); }
    // The hero list; the grid under it shows when another tab hides it.
    Engine::Ref<PageHeroSubLayout> subPageHero;

    void onCreate() override { instance_ = Engine::Ref<PageHero>(this); }
    // Shows the hero list only for its own tab.
    void onClickTab(const PageHeroSubLayout* tapped) {
        if (subPageHero) subPageHero->gameObject()->setActive(tapped != nullptr && tapped == subPageHero.get());
    }
    void remapReferences(const Engine::CloneMap& map) override {
        LobbyPageView::remapReferences(map);
        subPageHero = map.map(subPageHero);
    }

protected:
    PageHero(const PageHero&) = default;

private:
    static inline Engine::Ref<PageHero> instance_;
};

class PageWorld : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageWorld)
    PageWorld() = default;

protected:
    PageWorld(const PageWorld&) = default;
};

class PageRelic : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageRelic)
    PageRelic() = default;

protected:
    PageRelic(const PageRelic&) = default;
};

// The research page: a tab bar over the ability tree (tab 0), the second group (tab 1) and the
// talent ladder (tab 2), whose page is started with this one.
class PageResearch : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageResearch)
    PageResearch() = default;

    static constexpr int kTabTalent = 2;

    Engine::Ref<UiButtonTab> uiTab;
    std::vector<Engine::Ref<Engine::GameObject>> listGroupAbility, listGroupPandora, listGroupTalent;
    Engine::Ref<PageTalent> pageTalent;

    Engine::Sequence init(int pageIndex_, OztCallback<bool, int> stageToUnlockGetter) override;
    void onStart() override;
    void onTabChanged();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PageResearch(const PageResearch&) = default;
};

} // namespace Keldo
