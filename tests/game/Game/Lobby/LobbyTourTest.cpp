#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Helper/HeroRoster.h"
#include "Helper/RelicRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceCoin.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Ui/ItemText.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Ui/Toast.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"
#include "tests/game/Popup/TextLayoutCheck.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

// A player walking the whole lobby: every page and tab, and every popup a feature button opens,
// each shot to build-debug/screenshots/tour_*.png and read for texts on texts or out of their box.
class LobbyTour : public Keldo::Testing::LobbyWorld {
protected:
    void SetUp() override {
        LobbyWorld::SetUp();
        if (HasFatalFailure()) return;
        for (int id = 1; id <= 6; ++id) HeroRoster::heroLevelStore().setLevel(id, 2);
        for (int id = 1; id <= 5; ++id) RelicRoster::relicLevelStore().setLevel(id, 3);
        ResourceCoin::setValue(1500);
    }

    std::vector<Popup*> openPopups() const {
        std::vector<Popup*> out;
        for (Popup* p : CanvasGlobal::instance()->gameObject()->getComponentsInChildren<Popup>())
            if (p->gameObject()->activeInHierarchy() && !p->isClosing()) out.push_back(p);
        return out;
    }
    void closePopups() {
        for (int i = 0; i < 6 && !openPopups().empty(); ++i) {
            openPopups().back()->close();
            world.advance(0.8);
        }
    }
    // The shop page and its offers are laid out with the shop; the tour only shows them.
    static bool ours(const std::string& fault) {
        for (const char* shop : std::vector<const char*>{})
            if (fault.find(shop) != std::string::npos) return false;
        return true;
    }

    // `within`: the part of the page a player reads, when it covers the rest (the hero list
    // lies over the grid).
    void shot(const std::string& name, const std::string& within = "") {
        world.advance(0.3);
        Keldo::Testing::expectScreenshot(world, "tour_" + name);
        std::vector<Popup*> popups = openPopups();
        GameObject* screen = popups.empty() ? (within.empty() ? lobbyRoot() : widget(within)) : popups.back()->gameObject();
        ASSERT_NE(screen, nullptr);
        for (const std::string& fault : Keldo::Testing::textLayoutFaults(screen))
            if (ours(fault) && seenFaults.insert(fault).second) ADD_FAILURE() << name << ": " << fault;
        ++shots;
    }

    std::set<std::string> seenFaults;
    int shots = 0;
};

TEST_F(LobbyTour, EveryPageTabAndFeaturePopupIsShotAndReadable) {
    shot("world");
    // A popup opened while a toast fades out: the toast stays over the popup and its dim.
    CanvasGlobal::instance()->showToast("Not enough coins", 1.0f);
    world.advance(1.55);
    tap("buttonDailyReward");
    world.advance(0.1);
    Keldo::Testing::expectScreenshot(world, "tour_toast_fading_over_popup");
    if (Toast* toast = CanvasGlobal::instance()->toast.get(); toast && !openPopups().empty()) {
        EXPECT_GT(toast->alpha(), 0.f) << "still fading";
        EXPECT_LT(toast->alpha(), 1.f) << "already fading";
        Popup* popup = openPopups().back();
        const Engine::Transform* t = toast->transform();
        EXPECT_EQ(popup->transform()->parent(), t->parent());
        EXPECT_GT(t->siblingIndex(), popup->transform()->siblingIndex());
        if (GameObject* dim = popup->background()) {
            EXPECT_EQ(dim->transform()->parent(), t->parent());
            EXPECT_GT(t->siblingIndex(), dim->transform()->siblingIndex());
        }
    } else {
        ADD_FAILURE() << "a toast and the daily reward popup";
    }
    closePopups();
    GameObject* column = widget("featureButtons");
    ASSERT_NE(column, nullptr);
    std::vector<std::string> buttons;
    for (const auto& child : column->children())
        if (child->activeInHierarchy()) buttons.push_back(child->name());
    for (const std::string& id : buttons) {
        SCOPED_TRACE(id);
        tap(id);
        world.advance(1.0);
        if (!openPopups().empty()) shot("popup_" + id);
        closePopups();
        tap("tabWorld");
        world.advance(0.6);
    }

    struct Stop {
        std::string name;
        std::vector<std::string> taps;
        std::string within = "";
    };
    const std::vector<Stop> stops{{"shop", {"tabShop"}},
                                  {"heroes_cards", {"tabHero", "tabHeroCards"}},
                                  {"heroes_list", {"tabHeroList"}, "subPageHero"},
                                  {"hero_detail", {"tabHeroCards", "HeroCard2"}},
                                  {"relics", {"tabRelic"}},
                                  {"relic_detail", {"RelicCell3"}},
                                  {"research_abilities", {"tabResearch", "tabAbility"}},
                                  {"research_talents", {"tabTalent"}},
                                  {"research_pandora", {"tabPandora"}}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        closePopups();
        for (const std::string& id : stop.taps) {
            tap(id);
            world.advance(0.8);
        }
        shot(stop.name, stop.within);
    }
    closePopups();
    // The shop's sections below its first screen, shot as a player scrolls to them (the page
    // itself was read above: the checker does not clip texts to the scroll view).
    tap("tabShop");
    world.advance(0.8);
    for (const char* section : {"ShopGold", "ShopDiamonds", "ShopKeys", "ShopBundles"}) {
        SCOPED_TRACE(section);
        GameObject* part = widget(section);
        ASSERT_NE(part, nullptr);
        Keldo::Testing::scrollIntoView(part);
        world.advance(0.3);
        Keldo::Testing::expectScreenshot(world, std::string("tour_shop_") + section);
    }
    EXPECT_GE(shots, 18);
}

// Boxes a player sees apart, though no text covers another: a price under its button, the
// hero's header under the popup's title.
TEST_F(LobbyTour, TheHeroDetailKeepsItsPriceAndHeaderClearOfTheirNeighbours) {
    tap("tabHero");
    world.advance(0.8);
    tap("tabHeroCards");
    tap("HeroCard2");
    world.advance(0.8);
    std::vector<Popup*> popups = openPopups();
    ASSERT_FALSE(popups.empty());
    GameObject* popup = popups.back()->gameObject();
    auto rectOf = [&](const char* id) {
        GameObject* part = popup->findDescendant(id);
        EXPECT_NE(part, nullptr) << id;
        return part ? static_cast<RectTransform*>(part->transform())->worldRect() : Rect{};
    };
    EXPECT_FALSE(rectOf("textPrice").overlaps(rectOf("buttonUpgrade"))) << "the price stands under its button";
    EXPECT_FALSE(rectOf("UITop").overlaps(rectOf("title"))) << "the header leaves the title whole";
    EXPECT_FALSE(rectOf("UITop").overlaps(rectOf("textAtkRow")));
}

// A store pack's offer: its price on its buy button, its rewards above the button and named in
// a player's words, also in the bubble a tap on a reward pops up.
TEST_F(LobbyTour, AStorePacksPriceIsOnItsButtonAndItsRewardsStandClearOfIt) {
    struct Pack {
        const char* entrance;
        PackageType type;
    };
    for (const Pack& pack : {Pack{"buttonStopAds", PackageType::AdFree}, Pack{"buttonStarterPack", PackageType::StarterPack}}) {
        SCOPED_TRACE(pack.entrance);
        tap(pack.entrance);
        world.advance(1.0);
        std::vector<Popup*> popups = openPopups();
        ASSERT_FALSE(popups.empty());
        GameObject* popup = popups.back()->gameObject();
        GameObject* buy = popup->findDescendant("buttonPurchase");
        ASSERT_NE(buy, nullptr);
        GameObject* label = buy->findChild("Label");
        ASSERT_NE(label, nullptr);
        const std::string price = label->getComponent<Text>()->text();
        EXPECT_EQ(price, StorePurchases::getFormattedLocalizedPrice(pack.type));
        EXPECT_EQ(price.rfind("$", 0), 0u) << price;
        const Rect button = static_cast<RectTransform*>(buy->transform())->worldRect();
        std::vector<ItemResource*> rewards = popup->getComponentsInChildren<ItemResource>();
        EXPECT_FALSE(rewards.empty());
        for (ItemResource* reward : rewards) {
            const Rect cell = static_cast<RectTransform*>(reward->transform()->parent()->parent()->transform())->worldRect();
            EXPECT_FALSE(cell.overlaps(button)) << enumName(reward->packageItem.rewardType) << " under the buy button";
        }
        for (const std::string& fault : Keldo::Testing::textLayoutFaults(popup)) ADD_FAILURE() << fault;
        for (ItemResource* reward : rewards) {
            world.tap(Keldo::Testing::centreOf(reward->gameObject()));
            world.advance(0.5);
            Text* bubble = reward->groupDescription ? reward->groupDescription->gameObject()->getComponentInChildren<Text>() : nullptr;
            ASSERT_NE(bubble, nullptr);
            EXPECT_TRUE(bubble->gameObject()->activeInHierarchy());
            EXPECT_EQ(bubble->text(), PackageRewards::getStringPackageRewardType(reward->packageItem.rewardType));
        }
        Keldo::Testing::expectScreenshot(world, std::string("pack_bubble_") + pack.entrance);
        closePopups();
    }
}

} // namespace
