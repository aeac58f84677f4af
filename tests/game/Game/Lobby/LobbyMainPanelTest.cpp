#include <gtest/gtest.h>

#include <vector>

#include "Game/Lobby/LobbyMainPanel.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

struct HudTabs : IEventListener<UpdateLobbyHudEvent> {
    std::vector<LobbyHudTab> tabs;
    HudTabs() { EventBus::AddListener<UpdateLobbyHudEvent>(this); }
    ~HudTabs() override { EventBus::RemoveListener<UpdateLobbyHudEvent>(this); }
    void OnEvent(UpdateLobbyHudEvent e) override { tabs.push_back(e.lobbyHud); }
};

TEST(LobbyMainPanel, GoToPageShowsTheNewPageHidesTheOldOneHalfASecondLaterAndTellsTheHud) {
    Testing::TestWorld world;
    HudTabs hud;
    LobbyMainPanel* panel = world.create("LobbyMainPanel")->addComponent<LobbyMainPanel>();
    std::vector<GameObject*> pages;
    for (int i = 0; i < 5; ++i) {
        pages.push_back(world.create("Page" + std::to_string(i), panel->transform()));
        pages.back()->setActive(i == 0);
        panel->pageViews.emplace_back(pages.back());
    }
    EXPECT_EQ(LobbyMainPanel::instance(), panel);

    panel->goToPage(0);
    panel->goToPage(7);
    EXPECT_TRUE(hud.tabs.empty()) << "the current page or no page: nothing";

    panel->goToPage(2);
    EXPECT_EQ(panel->currentPageIndex(), 2);
    EXPECT_TRUE(pages[2]->activeSelf());
    EXPECT_EQ(hud.tabs, std::vector<LobbyHudTab>{LobbyHudTab::Battle});
    world.advance(0.4);
    EXPECT_TRUE(pages[0]->activeSelf());
    world.advance(0.2);
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[2]->activeSelf());
}

} // namespace
