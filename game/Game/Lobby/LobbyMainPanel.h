#pragma once
#include <vector>

#include "ZorvFoundation/Utility/BackPressListener.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace Keldo::Engine

namespace Keldo {

class LobbyPageScrollbarItem;
class LobbyPageView;
class MusicPlayer;
class NotificationNode;
class ScrollRectBase;

// The lobby's five pages side by side in a paged scroll view, with a bottom bar of one button
// per page and a marker under it. Pages change only through goToPage (bar taps, drags, the top
// bar's counters); each change switches the page music, moves the bar's focus and raises
// UpdateLobbyHudEvent.
//
// Start-up, from the first frame: one frame later each page in turn gets its bar button and
// runs its init (which deactivates it a frame later); then the world page is shown, its button
// focused, the battle music faded in over 1 s and the page dots counted. Red dots are counted
// only after that, on CheckNotificationEvent and OnProductPackageRewarded.
class LobbyMainPanel : public Engine::Component,
                       public BackPressListener,
                       public IEventListener<CheckNotificationEvent>,
                       public IEventListener<OnProductPackageRewarded> {
public:
    KELDO_CLONEABLE(LobbyMainPanel)
    LobbyMainPanel() = default;

    static constexpr int PAGE_SHOP_INDEX = 0;
    static constexpr int PAGE_HERO_INDEX = 1;
    static constexpr int PAGE_WORLD_INDEX = 2;
    static constexpr int PAGE_RELIC_INDEX = 3;
    static constexpr int PAGE_RESEARCH_INDEX = 4;
    static constexpr float DESIGN_WIDTH = 1080.f;
    static constexpr float DESIGN_HEIGHT = 1920.f;
    static constexpr float BGM_FADE_DURATION = 0.5f;
    static constexpr float kHideOldPageDelay = 0.5f;
    static constexpr float kListenerFadeIn = 0.5f;
    static constexpr float kToastLifeTime = 1.5f;
    static constexpr const char* kLockedHeroFormat = "Clear stage {0} to open the heroes";
    static constexpr const char* kLockedHeroNumberFormat = "{0}";
    static constexpr const char* kLockedPageText = "This page is not open yet";

    static LobbyMainPanel* instance() { return instance_.get(); }
    // The hud tab of a page; Battle outside 0..4.
    static LobbyHudTab hudTabOf(int pageIndex);
    // The world page is always open; the others from their reached-stage thresholds on.
    static bool isPageUnlocked(int pageIndex);
    // The marker's anchored x for a normalised scroll position, n pages of width w.
    static float markerX(float scrollPosition, int pageCount, float buttonWidth);

    Engine::Ref<ScrollRectBase> scrollView;
    Engine::Ref<Engine::RectTransform> cellMatch;
    Engine::Ref<Engine::RectTransform> scrollBarHand;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool extendScrollbarMainPage = false;
    float scrollbarHandPadding = 0.f;
    std::vector<Engine::Ref<LobbyPageView>> pageViews;
    std::vector<Engine::Ref<LobbyPageScrollbarItem>> scrollBarItems;
    // The red-dot node of each page (may be absent), in page order.
    std::vector<Engine::Ref<NotificationNode>> pageNotifications;
    Engine::Ref<MusicPlayer> bgmRelic, bgmBattle, bgmResearch;

    void goToPage(int nextPage);
    int currentPageIndex() const { return currentPageIndex_; }
    int pageCount() const { return static_cast<int>(pageViews.size()); }
    float pageButtonWidth() const { return pageButtonWidth_; }
    bool isInitialised() const { return initialised_; }
    void showLockedPageGuide(int pageIndex);
    void refreshPageNotifications();
    // The scroll view's call-backs.
    void EndDragItem(int pageIndex);
    void onScrollValueChanged(float x);

    bool onBackPress() override { return false; }
    void OnEvent(CheckNotificationEvent) override { refreshPageNotifications(); }
    void OnEvent(OnProductPackageRewarded) override { refreshPageNotifications(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    LobbyMainPanel(const LobbyMainPanel&) = default;

private:
    Engine::Sequence startUp();
    void updateMusicForPage(int from, int to);

    int currentPageIndex_ = 0;
    float pageButtonWidth_ = 0.f;
    bool initialised_ = false;
    static inline Engine::Ref<LobbyMainPanel> instance_;
};

} // namespace Keldo
