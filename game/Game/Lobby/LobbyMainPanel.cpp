/*
 * Keeps the scroll view, the bottom bar, the page objects and the music in step with
 * currentPageIndex_. onCreate sizes the bar and connects the scroll view, and startUp then
 * initialises the pages in turn before it makes its goToPage call. A finished drag arrives in
 * EndDragItem, which picks an unlocked page or returns to the current one, while
 * onScrollValueChanged just moves the marker and tells the current page how far away it is. The
 * page count comes from pageViews; scrollBarItems may be shorter.
 */
#include "Game/Lobby/LobbyMainPanel.h"

#include <cmath>

#include "Game/Lobby/LobbyPageScrollbarItem.h"
#include "Game/Lobby/LobbyPageView.h"
#include "Helper/BattleSession.h"
#include "Helper/GameConstants.h"
#include "Helper/StageProgress.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/NotificationNode.h"
#include "ZorvFoundation/Ui/ScrollRectBase.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MusicPlayer.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using namespace Engine;

namespace {
// Indexed by page, so the order has to match the PAGE_ constants: page 3 gives the Challenge tab
// and page 4 the Talent tab.
constexpr LobbyHudTab kPageTabs[] = {LobbyHudTab::Shop, LobbyHudTab::Hero, LobbyHudTab::Battle, LobbyHudTab::Challenge,
                                     LobbyHudTab::Talent};

void play(const Ref<MusicPlayer>& player) {
    if (MusicPlayer* p = player.get()) p->playClip(LobbyMainPanel::BGM_FADE_DURATION);
}
void pause(const Ref<MusicPlayer>& player) {
    if (MusicPlayer* p = player.get()) p->pause(LobbyMainPanel::BGM_FADE_DURATION);
}
} // namespace

LobbyHudTab LobbyMainPanel::hudTabOf(int pageIndex) {
    return pageIndex >= 0 && pageIndex < 5 ? kPageTabs[pageIndex] : LobbyHudTab::Battle;
}

// An index outside the five pages counts as locked.
bool LobbyMainPanel::isPageUnlocked(int pageIndex) {
    switch (pageIndex) {
    case PAGE_WORLD_INDEX: return true;
    case PAGE_SHOP_INDEX: return StageProgress::reachedIndex() >= GameConstants::stageToUnlockShop;
    case PAGE_HERO_INDEX: return StageProgress::reachedIndex() >= GameConstants::stageToUnlockHero;
    case PAGE_RELIC_INDEX: return StageProgress::reachedIndex() >= GameConstants::stageToUnlockRelic;
    case PAGE_RESEARCH_INDEX: return StageProgress::reachedIndex() >= GameConstants::stageToUnlockResearch;
    default: return false;
    }
}

// The result is measured from the middle of the bar. With 5 pages of width 216, position 0 gives
// (0 - 2) * 216 = -432, position 0.5 gives 0 and position 1 gives 432.
float LobbyMainPanel::markerX(float scrollPosition, int pageCount, float buttonWidth) {
    const float n = float(pageCount);
    return (scrollPosition * (n - 1.f) - ((n + 1.f) / 2.f - 1.f)) * buttonWidth;
}

void LobbyMainPanel::onCreate() {
    instance_ = Ref<LobbyMainPanel>(this);
    const int n = pageCount();
    // The extended bar has one button of double width, so five pages split 1080 into six parts of
    // 180 instead of five of 216. With no pages the width is 0, which avoids a division by zero.
    pageButtonWidth_ = n > 0 ? DESIGN_WIDTH / float(extendScrollbarMainPage ? n + 1 : n) : 0.f;
    if (RectTransform* hand = scrollBarHand.get())
        hand->setSizeDelta({2.f * scrollbarHandPadding + (extendScrollbarMainPage ? 2.f : 1.f) * pageButtonWidth_,
                            hand->sizeDelta().y});
    if (ScrollRectBase* scroll = scrollView.get()) {
        scroll->SetWhole(cellMatch.get(), n);
        scroll->ValueChanged = [this](Vec2 v) { onScrollValueChanged(v.x); };
        scroll->EndDragItem = [this](int page) { EndDragItem(page); };
    }
    BattleSession::setTimeScale(1.f);
    AudioListener::setVolume(0.f);
    Tween::floatTo([] { return AudioListener::volume(); }, [](float v) { AudioListener::setVolume(v); }, 1.f,
                   kListenerFadeIn)
        .setEase(Ease::Linear)
        .setLink(gameObject());
}

void LobbyMainPanel::onEnable() {
    BackPressHandler::addListener(this);
    EventListenerExtensions::StartEventListener<CheckNotificationEvent>(this);
    EventListenerExtensions::StartEventListener<OnProductPackageRewarded>(this);
    // If this runs before startUp has finished, refreshPageNotifications returns at once and
    // startUp does the first count itself.
    BehaviourExtensions::invokeDelayedOneFrame(this, [this] { refreshPageNotifications(); });
}

void LobbyMainPanel::onDisable() {
    BackPressHandler::removeListener(this);
    EventListenerExtensions::StopEventListener<CheckNotificationEvent>(this);
    EventListenerExtensions::StopEventListener<OnProductPackageRewarded>(this);
}

void LobbyMainPanel::onStart() { startSequence(startUp()); }

Sequence LobbyMainPanel::startUp() {
    co_await nextFrame();
    const auto checker = [](int page) { return isPageUnlocked(page); };
    const auto guide = [this](int page) { showLockedPageGuide(page); };
    for (int i = 0; i < pageCount(); ++i) {
        if (i < int(scrollBarItems.size()))
            if (LobbyPageScrollbarItem* item = scrollBarItems[size_t(i)].get()) {
                item->init(i, checker, guide);
                item->AddButtonClick([this](int page) { goToPage(page); });
            }
        // Each page's init has to finish before the next page starts, so initialised_ is set only
        // after the last one.
        if (LobbyPageView* page = pageViews[size_t(i)].get()) co_await page->init(i, checker);
    }
    initialised_ = true;
    // Unless a tap has already changed the page, currentPageIndex_ is still 0 here, so this counts
    // as a move from page 0 to page 2 and runs the full switch instead of stopping as a repeat.
    goToPage(PAGE_WORLD_INDEX);
    refreshPageNotifications();
    if (MusicPlayer* battle = bgmBattle.get()) battle->playClip(1.f);
}

void LobbyMainPanel::goToPage(int nextPage) {
    updateMusicForPage(currentPageIndex_, nextPage);
    if (nextPage == currentPageIndex_ || nextPage < 0 || nextPage >= pageCount() || !isPageUnlocked(nextPage)) return;
    if (ScrollRectBase* scroll = scrollView.get()) scroll->SetPage(nextPage, true);
    const int old = currentPageIndex_;
    // The old page stays active for kHideOldPageDelay while the view moves away from it. Returning
    // to it within that time is fine, because show cancels the pending hide.
    if (old >= 0 && old < pageCount())
        if (LobbyPageView* page = pageViews[size_t(old)].get()) page->hide(kHideOldPageDelay);
    if (LobbyPageView* page = pageViews[size_t(nextPage)].get()) page->show();
    std::vector<int> passed;
    const int step = nextPage < old ? -1 : 1;
    // Collects the pages from the old one up to, but not including, the new one: 1 to 3 gives 1
    // and 2, 3 to 1 gives 3 and 2. Only these buttons can change sides relative to the focused
    // one; the new page's button is placed by focus.
    for (int i = old; i != nextPage; i += step) passed.push_back(i);
    auto item = [this](int i) -> LobbyPageScrollbarItem* {
        return i >= 0 && i < int(scrollBarItems.size()) ? scrollBarItems[size_t(i)].get() : nullptr;
    };
    if (LobbyPageScrollbarItem* b = item(old)) b->unfocus();
    if (LobbyPageScrollbarItem* b = item(nextPage)) b->focus();
    for (int i : passed)
        if (LobbyPageScrollbarItem* b = item(i)) b->reAlignOnMainPageChanged(nextPage);
    currentPageIndex_ = nextPage;
    // Raised after the index is stored, so a listener that asks for currentPageIndex gets the new
    // page.
    EventBus::TriggerEvent(UpdateLobbyHudEvent{hudTabOf(nextPage)});
}

// Shop and hero share bgmRelic, relic and research share bgmResearch. The comparisons rely on the
// first two lying below the world page and the last two above it. A move within one side, such as
// 3 to 4 or 0 to 1, matches no branch, so the track plays on undisturbed.
void LobbyMainPanel::updateMusicForPage(int from, int to) {
    if (to == PAGE_WORLD_INDEX && from != PAGE_WORLD_INDEX) {
        play(bgmBattle);
        pause(bgmRelic);
        pause(bgmResearch);
    } else if (from <= PAGE_WORLD_INDEX && (to == PAGE_RELIC_INDEX || to == PAGE_RESEARCH_INDEX)) {
        pause(bgmBattle);
        pause(bgmRelic);
        play(bgmResearch);
    } else if (from >= PAGE_WORLD_INDEX && (to == PAGE_SHOP_INDEX || to == PAGE_HERO_INDEX)) {
        pause(bgmResearch);
        pause(bgmBattle);
        play(bgmRelic);
    }
}

// A drag that ends on a locked page carries on to the nearest unlocked page in the same direction,
// and snaps back if there is none.
void LobbyMainPanel::EndDragItem(int pageIndex) {
    if (isPageUnlocked(pageIndex)) {
        goToPage(pageIndex);
        return;
    }
    const int current = currentPageIndex_;
    int found = -1;
    for (int i = 0; i < pageCount(); ++i) {
        // The product is positive only when i lies on the same side of the current page as the
        // target. Dragging from 2 to a locked 3, page 4 gives 1 * 2 = 2 and qualifies, page 1
        // gives 1 * -1 and is skipped, and page 2 itself gives 0.
        if (!isPageUnlocked(i) || (pageIndex - current) * (i - current) <= 0) continue;
        if (pageIndex < current) {
            found = i; // the last one on the left is the nearest
        } else {
            found = i;
            break;
        }
    }
    // goToPage ignores the page that is already current, so the snap back has to call SetPage
    // directly.
    if (found >= 0)
        goToPage(found);
    else if (ScrollRectBase* scroll = scrollView.get())
        scroll->SetPage(currentPageIndex_, true);
}

void LobbyMainPanel::onScrollValueChanged(float x) {
    const int n = pageCount();
    if (RectTransform* hand = scrollBarHand.get())
        hand->setAnchoredPosition({markerX(x, n, pageButtonWidth_), hand->anchoredPosition().y});
    // x runs from 0 to 1 over n - 1 gaps, so with five pages x = 0.625 stands at 2.5, half a page
    // away from page 2.
    if (currentPageIndex_ >= 0 && currentPageIndex_ < n)
        if (LobbyPageView* page = pageViews[size_t(currentPageIndex_)].get())
            page->onScrollAway(std::fabs(float(currentPageIndex_) - x * float(n - 1)));
}

void LobbyMainPanel::showLockedPageGuide(int pageIndex) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    if (pageIndex == PAGE_HERO_INDEX) {
        // The number is formatted on its own and then inserted as text. It comes from
        // lockedPageToastValue, so changing stageToUnlockHero does not change the message.
        const std::string number = StringUtils::FormatString(kLockedHeroNumberFormat, GameConstants::lockedPageToastValue);
        canvas->showToast(StringUtils::FormatString(kLockedHeroFormat, number), kToastLifeTime);
    } else {
        canvas->showToast(kLockedPageText, kToastLifeTime);
    }
}

void LobbyMainPanel::refreshPageNotifications() {
    if (!initialised_) return;
    for (auto& node : pageNotifications)
        if (NotificationNode* n = node.get()) n->refreshNotification();
}

// Each Ref member of the panel passes through the clone map here, so a new Ref field needs its own
// entry.
void LobbyMainPanel::remapReferences(const CloneMap& map) {
    scrollView = map.map(scrollView);
    cellMatch = map.map(cellMatch);
    scrollBarHand = map.map(scrollBarHand);
    canvasGroup = map.map(canvasGroup);
    for (auto& page : pageViews) page = map.map(page);
    for (auto& item : scrollBarItems) item = map.map(item);
    for (auto& node : pageNotifications) node = map.map(node);
    bgmRelic = map.map(bgmRelic);
    bgmBattle = map.map(bgmBattle);
    bgmResearch = map.map(bgmResearch);
}

} // namespace Keldo
