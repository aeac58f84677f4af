#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/ItemPackageDailyShop.h"
#include "Game/Lobby/PanelDailyShop.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Random.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Keldo::Engine::DateTime;

namespace {

// The shop page of a returning player's lobby, its scroll brought to a section.
class ShopPageWorld : public Keldo::Testing::LobbyWorld {
protected:
    void openShop() {
        tap("tabShop");
        world.advance(1.0);
    }
    Engine::ScrollView* scroll() {
        Engine::GameObject* object = widget("shopScroll");
        return object ? object->getComponent<Engine::ScrollView>() : nullptr;
    }
    void scrollTo(const std::string& id) {
        Keldo::Testing::scrollIntoView(widget(id));
        world.steps(3);
    }
    void tapIn(const std::string& cell, const std::string& part) {
        Engine::GameObject* object = widget(cell);
        ASSERT_NE(object, nullptr);
        Engine::GameObject* button = object->findDescendant(part);
        ASSERT_NE(button, nullptr) << cell << "/" << part;
        world.tap(Keldo::Testing::centreOf(button));
        world.steps(2);
    }
    std::string textOf(const std::string& cell, const std::string& part) {
        Engine::GameObject* object = widget(cell);
        Engine::GameObject* found = object ? object->findDescendant(part) : nullptr;
        Engine::Text* text = found ? found->getComponent<Engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    std::string toast() const {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas && canvas->lastToast() ? canvas->lastToast()->message : "";
    }
};

TEST_F(ShopPageWorld, ScreenshotsOfTheShopAtItsTopAndAtItsChests) {
    openShop();
    Keldo::Testing::expectScreenshot(world, "shop_top");
    scrollTo("ShopChests");
    Keldo::Testing::expectScreenshot(world, "shop_chests");
}

} // namespace
