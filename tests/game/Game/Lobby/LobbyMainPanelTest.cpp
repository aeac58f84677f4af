/*
 * Checks how the lobby's five pages turn on bar taps and swipes, and that the bar button, marker,
 * music, HUD tab event and red dots follow. Page turns are judged by expectPage, which compares
 * the whole visible state with one page index, while HudTabs records the tab events in order. Each
 * turn is given time to settle before it is checked, since scrolling and hiding take several
 * frames. The start-up test builds a bare panel by hand, because the fixture's lobby has already
 * opened by the time a test begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/Lobby/LobbyMainPanel.h"
#include "Game/Lobby/LobbyPageScrollbarItem.h"
#include "Game/Lobby/LobbyPageView.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/NotificationNode.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "ZorvFoundation/Ui/ScrollRectBase.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/MusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Testing::LobbyWorld;

namespace {

// Records tab events in order for as long as it lives. It leaves the bus in its destructor, so no
// event can reach a listener that is gone. Events raised before it is created are not recorded.
struct HudTabs : IEventListener<UpdateLobbyHudEvent> {
    std::vector<LobbyHudTab> tabs;
    HudTabs() { EventBus::AddListener<UpdateLobbyHudEvent>(this); }
    ~HudTabs() override { EventBus::RemoveListener<UpdateLobbyHudEvent>(this); }
    void OnEvent(UpdateLobbyHudEvent e) override { tabs.push_back(e.lobbyHud); }
};

// Something new for the player, or not, as the test says.
class FlagSource : public Component, public NotificationSource {
public:
    KELDO_CLONEABLE(FlagSource)
    FlagSource() = default;
    // Changing the flag raises no event, so a dot keeps its old state until something asks for a
    // recount.
    bool flag = false;
    bool hasNotification() const override { return flag; }
    bool isNotificationEnabled() const override { return true; }
    void refreshNotification() override {}

protected:
    FlagSource(const FlagSource&) = default;
};

enum class Music { Relic, Battle, Research };

// The order is the page index, shared with the panel's bar buttons; the world page is number 2.
const char* kPageIds[] = {"PageShop", "PageHero", "PageWorld", "PageRelic", "PageResearch"};

// A player that was never set counts as silent.
bool playing(const Ref<MusicPlayer>& player) { return player.get() && player->audioSource->isPlaying(); }

// The page shown, the pages hidden, the focused bar button and the music that plays.
void expectPage(LobbyWorld& fixture, LobbyMainPanel* panel, int page, Music music,
                const std::function<GameObject*(const std::string&)>& widget) {
    EXPECT_EQ(panel->currentPageIndex(), page);
    // Goes through all five pages, so a page that was left on behind the current one is caught
    // too.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(widget(kPageIds[i])->activeSelf(), i == page) << kPageIds[i];
        EXPECT_EQ(panel->scrollBarItems[size_t(i)]->isFocused(), i == page) << "bar button " << i;
    }
    EXPECT_EQ(playing(panel->bgmRelic), music == Music::Relic);
    EXPECT_EQ(playing(panel->bgmBattle), music == Music::Battle);
    EXPECT_EQ(playing(panel->bgmResearch), music == Music::Research);
    ScrollRectBase* scroll = panel->scrollView.get();
    // Five pages have four gaps between them, so page 3 settles at 3 / 4 = 0.75.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), float(page) / 4.f, 0.002f) << "the pages settled on it";
    // The marker's x is measured from the middle button, index 2. With buttons 216 wide, page 4
    // puts it at (4 - 2) * 216 = 432.
    EXPECT_NEAR(panel->scrollBarHand->anchoredPosition().x, (float(page) - 2.f) * panel->pageButtonWidth(), 1.f)
        << "the marker sits under its button";
    (void)fixture;
}

class LobbyPanel : public LobbyWorld {
protected:
    GameObject* at(const std::string& id) { return widget(id); }
    void check(int page, Music music) {
        expectPage(*this, panel, page, music, [this](const std::string& id) { return widget(id); });
    }
    // A finger drag across the pages, `step` design units per frame over `frames` frames.
    void swipe(float step, int frames) {
        Vec2 p{540, 1100};
        world.pointerDown(p);
        world.step();
        // One move per frame makes the step size the finger's speed. The release follows the last
        // move without a rest, so a fast drag is still fast when the finger lifts.
        for (int i = 0; i < frames; ++i) {
            p.x += step;
            world.pointerMove(p);
            world.step();
        }
        world.pointerUp(p);
        world.step();
    }
};

} // namespace

TEST_F(LobbyPanel, TheLobbyOpensOnTheWorldPageWithItsButtonFocusedAndTheBattleMusic) {
    check(LobbyMainPanel::PAGE_WORLD_INDEX, Music::Battle);
    EXPECT_FLOAT_EQ(panel->pageButtonWidth(), 1080.f / 5.f);
}

TEST_F(LobbyPanel, BottomBarTapsTurnThePagesWithTheHudTabAndThePageMusic) {
    HudTabs hud;
    struct Step {
        const char* tab;
        int page;
        LobbyHudTab hudTab;
        Music music;
    };
    // The taps also jump over pages, as from 4 back to 1. The list of events must still hold one
    // tab for each tap, so pages passed on the way may not raise their own. Three pieces of music
    // serve five pages: pages 0 and 1 share Relic, page 2 has Battle, and pages 3 and 4 share
    // Research.
    const Step steps[] = {
        {"tabShop", 0, LobbyHudTab::Shop, Music::Relic},        {"tabHero", 1, LobbyHudTab::Hero, Music::Relic},
        {"tabRelic", 3, LobbyHudTab::Challenge, Music::Research}, {"tabResearch", 4, LobbyHudTab::Talent, Music::Research},
        {"tabHero", 1, LobbyHudTab::Hero, Music::Relic},        {"tabWorld", 2, LobbyHudTab::Battle, Music::Battle},
    };
    std::vector<LobbyHudTab> expectedTabs;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        tap(step.tab);
        world.advance(1.0);
        expectedTabs.push_back(step.hudTab);
        check(step.page, step.music);
    }
    EXPECT_EQ(hud.tabs, expectedTabs);

    tap("tabWorld");
    world.advance(0.6);
    EXPECT_EQ(hud.tabs.size(), expectedTabs.size()) << "the current page's button changes nothing";
    check(LobbyMainPanel::PAGE_WORLD_INDEX, Music::Battle);
}

TEST_F(LobbyPanel, AQuickReturnKeepsThePageShownBecauseShowCancelsThePendingHide) {
    tap("tabRelic");
    // Short enough that the world page's delayed hide is still pending when the player returns. If
    // showing the page did not cancel it, the hide would switch the current page off during the
    // 1.0 s that follow.
    world.advance(0.2);
    tap("tabWorld");
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_WORLD_INDEX, Music::Battle);
}

TEST_F(LobbyPanel, SwipesTurnOnePageAtATimeWithTheBarAndTheMusicFollowing) {
    // Each flick covers 5 * 60 = 300 units, about 0.28 of a page 1080 wide. That distance alone
    // would fall back to the starting page, as the slow drag of 330 units further down does, so it
    // is the speed that turns the page.
    HudTabs hud;
    swipe(-60.f, 5); // a flick to the left: the page to the right
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_RELIC_INDEX, Music::Research);
    swipe(-60.f, 5);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_RESEARCH_INDEX, Music::Research);
    swipe(-60.f, 5);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_RESEARCH_INDEX, Music::Research);
    swipe(60.f, 5);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_RELIC_INDEX, Music::Research);
    swipe(60.f, 5);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_WORLD_INDEX, Music::Battle);
    swipe(60.f, 5);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_HERO_INDEX, Music::Relic);
    EXPECT_EQ(hud.tabs, (std::vector<LobbyHudTab>{LobbyHudTab::Challenge, LobbyHudTab::Talent, LobbyHudTab::Challenge,
                                                  LobbyHudTab::Battle, LobbyHudTab::Hero}))
        << "a drag that stays on the last page raises nothing";

    // Slow drags settle on the page under the view: 0.7 of a page on to the next page, 0.3 of
    // a page back where they started.
    swipe(-10.f, 76);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_WORLD_INDEX, Music::Battle);
    // The short slow drag ends on the page where it began, so the number of recorded tabs must not
    // grow.
    const size_t heard = hud.tabs.size();
    swipe(-10.f, 33);
    world.advance(1.0);
    check(LobbyMainPanel::PAGE_WORLD_INDEX, Music::Battle);
    EXPECT_EQ(hud.tabs.size(), heard);
}

TEST(LobbyMainPanelMaths, TheMarkerRunsUnderTheButtonsAndTheTabsFollowThePageTable) {
    const float w = 216.f;
    struct Case {
        float x;
        float marker;
    };
    // x is the normalized scroll position. The marker's travel is centred on 0 and spans one width
    // fewer than there are buttons: at 0.25 with five buttons it is (0.25 - 0.5) * 4 * 216 = -216.
    // Four buttons have no middle one, so the far end lies at 1.5 widths.
    for (const Case c : {Case{0.f, -2 * w}, Case{0.25f, -w}, Case{0.5f, 0.f}, Case{0.75f, w}, Case{1.f, 2 * w}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(LobbyMainPanel::markerX(c.x, 5, w), c.marker, 1e-3f);
    }
    EXPECT_NEAR(LobbyMainPanel::markerX(1.f, 4, 270.f), 1.5f * 270.f, 1e-3f);
    const LobbyHudTab tabs[] = {LobbyHudTab::Shop, LobbyHudTab::Hero, LobbyHudTab::Battle, LobbyHudTab::Challenge,
                                LobbyHudTab::Talent};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LobbyMainPanel::hudTabOf(i), tabs[i]);
    // An index outside 0 to 4 falls back to the world page's tab.
    EXPECT_EQ(LobbyMainPanel::hudTabOf(-1), LobbyHudTab::Battle);
    EXPECT_EQ(LobbyMainPanel::hudTabOf(5), LobbyHudTab::Battle);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(LobbyMainPanel::isPageUnlocked(i)) << "every page is open from the first start";
}

TEST_F(LobbyPanel, APageDotIsTheOrOfItsSubNodesRecountedOnNotificationEvents) {
    GameObject* offer = world.create("Offer", at("PageShop")->transform());
    auto* source = offer->addComponent<FlagSource>();
    auto* node = offer->addComponent<NotificationNode>();
    // The source takes part once its node has been added to the page's node.
    panel->pageNotifications[0]->addSubNode(node);

    source->flag = true;
    EXPECT_FALSE(at("dotShop")->activeSelf());
    // The dot is read straight after the event with no frame in between, so the recount has to
    // happen while the event is being delivered.
    CheckNotificationEvent::trigger();
    EXPECT_TRUE(at("dotShop")->activeSelf());
    EXPECT_FALSE(at("dotWorld")->activeSelf());

    source->flag = false;
    // A rewarded package is a second reason to recount; here it has to clear the dot.
    EventBus::TriggerEvent(OnProductPackageRewarded{});
    EXPECT_FALSE(at("dotShop")->activeSelf());
}

// A hand-built panel: the dots wait for the start-up, and every page but the world page is off
// once its own start-up frame has passed.
TEST(LobbyMainPanelStartUp, DotsAreNotCountedBeforeTheStartUpEndsAndOnlyTheWorldPageStaysOn) {
    Engine::Testing::TestWorld world;
    GameObject* root = world.create("Lobby");
    // The panel is kept inactive while its lists are filled, so its start-up does not run on a
    // half-built set of pages.
    root->setActive(false);
    auto* panel = root->addComponent<LobbyMainPanel>();
    std::vector<GameObject*> pages;
    std::vector<GameObject*> dots;
    FlagSource* source = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* page = world.create(kPageIds[i], root->transform());
        panel->pageViews.emplace_back(page->addComponent<LobbyPageView>());
        auto* node = page->addComponent<NotificationNode>();
        dots.push_back(world.create("dot", page->transform()));
        dots.back()->setActive(false);
        node->iconAlarm = dots.back();
        panel->pageNotifications.emplace_back(node);
        pages.push_back(page);
        // Page 1 alone gets a source, placed on a child, so its dot can light only through the
        // sub-node.
        if (i == 1) {
            GameObject* sub = world.create("sub", page->transform());
            source = sub->addComponent<FlagSource>();
            node->addSubNode(sub->addComponent<NotificationNode>());
        }
    }
    root->setActive(true);
    source->flag = true;
    CheckNotificationEvent::trigger();
    world.step();
    CheckNotificationEvent::trigger();
    EXPECT_FALSE(dots[1]->activeSelf()) << "counted before the start-up ended";
    EXPECT_FALSE(panel->isInitialised());

    // The limit of 20 frames turns a start-up that never ends into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 20 && !panel->isInitialised(); ++frame) world.step();
    ASSERT_TRUE(panel->isInitialised());
    // No event has been raised since the early one that was ignored, so the dot can only come from
    // the count made by the start-up.
    EXPECT_TRUE(dots[1]->activeSelf()) << "the start-up's own count";
    EXPECT_EQ(panel->currentPageIndex(), LobbyMainPanel::PAGE_WORLD_INDEX);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pages[size_t(i)]->activeSelf(), i == 2) << kPageIds[i];
}

TEST_F(LobbyPanel, TheLockedPageGuideShowsItsToastForOneAndAHalfSeconds) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // isPageUnlocked holds for all five pages, so the guide is called directly here instead of
    // through a tap. The hero page has a text of its own, while the relic page gets the general
    // one.
    panel->showLockedPageGuide(LobbyMainPanel::PAGE_HERO_INDEX);
    ASSERT_TRUE(canvas->lastToast());
    EXPECT_EQ(canvas->lastToast()->message, "Clear stage 2 to open the heroes");
    EXPECT_FLOAT_EQ(canvas->lastToast()->lifeTime, 1.5f);
    panel->showLockedPageGuide(LobbyMainPanel::PAGE_RELIC_INDEX);
    EXPECT_EQ(canvas->lastToast()->message, LobbyMainPanel::kLockedPageText);
}
