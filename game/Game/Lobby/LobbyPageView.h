#pragma once
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class ItemPackageIap;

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

class PageHero : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageHero)
    PageHero() = default;

protected:
    PageHero(const PageHero&) = default;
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

class PageResearch : public LobbyPageView {
public:
    KELDO_CLONEABLE(PageResearch)
    PageResearch() = default;

protected:
    PageResearch(const PageResearch&) = default;
};

} // namespace Keldo
