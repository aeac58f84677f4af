/*
 * Walks the research tree on the lobby page: which nodes can be learned, what they cost in red
 * beans and gold, and whether learned ones survive a restart and strengthen heroes in battle. A
 * node tap opens its information panel and the Learn button there pays, so the learn helper does
 * both in that order. Lock and upgrade markers are read from the widgets, balances from the static
 * resource stores. Tests set the balances themselves, often to the exact price or one below it.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/Heroes/HeroBattleStat.h"
#include "Helper/BattleSession.h"
#include "Helper/ResearchProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceRedBean.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;

namespace {

// Stands in as the last toast. Showing it before an action overwrites any older toast, so
// toasted() can tell whether the action produced a new one.
constexpr const char* kNoToast = "(no toast)";

// The path out from ring 0 through the data's tree: each node names the one before it.
constexpr int kPath[] = {0, 4, 8, 12};

class ResearchPage : public Keldo::Testing::LobbyWorld {
protected:
    void SetUp() override {
        LobbyWorld::SetUp();
        tap("tabResearch");
        world.advance(1.0);
    }
    // Looks at the whole chain of parents, so a widget that is itself on but sits in a hidden
    // group counts as inactive. A missing widget counts as inactive too.
    bool active(const std::string& id) {
        Engine::GameObject* part = widget(id);
        return part && part->activeInHierarchy();
    }
    bool locked(int node) { return active("abilityLock" + std::to_string(node)); }
    bool upgradable(int node) { return active("abilityUpgrade" + std::to_string(node)); }
    std::string text(const std::string& id) {
        Engine::GameObject* part = widget(id);
        return part ? part->getComponent<Engine::Text>()->text() : "";
    }
    // The order matters: Learn acts on the node whose panel is open, which the first tap decides.
    void learn(int node) {
        tap("abilityNode" + std::to_string(node));
        tap("buttonLearn");
    }
    bool toasted() {
        const auto& toast = CanvasGlobal::instance()->lastToast();
        return toast && toast->message != kNoToast;
    }
};

TEST_F(ResearchPage, OnlyTheInnerRingIsLearnableAtFirst) {
    const auto& tree = PersistenceAsset::instance().listAbilityNodeAsset;
    // The path used by these tests ends at node 12, so the tree needs at least 13 nodes.
    ASSERT_GE(tree.size(), 13u);
    for (size_t i = 0; i < tree.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(locked(int(i)));
        // Locked and upgradable are separate markers: at the start the ring-0 nodes carry both,
        // the others just the lock.
        EXPECT_EQ(upgradable(int(i)), tree[i].ringIndex == 0) << "learning starts on ring 0";
    }
    // The panel opens and shows both prices even for a node that cannot be learned yet; what is
    // held back is the Learn button.
    tap("abilityNode4");
    EXPECT_TRUE(active("panelAbilityInfo"));
    EXPECT_FALSE(active("buttonLearn")) << "a ring-1 node with no learned neighbour";
    EXPECT_EQ(text("textAbilityPointPrice"), "10");
    EXPECT_EQ(text("textGoldPrice"), "10000");
    tap("buttonCloseAbilityInfo");
    EXPECT_FALSE(active("panelAbilityInfo"));
}

TEST_F(ResearchPage, LearnedRingByRingWithBothPricesAndSurvivesARestart) {
    ResourceRedBean::setValue(1000);
    ResourceCoin::setValue(1000000);
    // The loop stops at ring 2, so kPath[step + 1] exists and node 12 stays unlearned for the
    // exact-price part below. On this path the step is also the ring number that the price
    // functions take.
    for (int step = 0; step < 3; ++step) {
        const int node = kPath[step];
        SCOPED_TRACE(node);
        const int beans = ResourceRedBean::value();
        const int64_t gold = ResourceCoin::value();
        learn(node);
        EXPECT_FALSE(locked(node));
        EXPECT_FALSE(upgradable(node));
        EXPECT_FALSE(active("buttonLearn")) << "a learned node offers no second payment";
        // Balance before minus balance after, so each pass measures the cost of its own node.
        EXPECT_EQ(beans - ResourceRedBean::value(), ResearchProgress::getAbilityPointPrice(step));
        EXPECT_EQ(gold - ResourceCoin::value(), ResearchProgress::getAbilityGoldPrice(step));
        EXPECT_TRUE(upgradable(kPath[step + 1])) << "the next ring's neighbour shows its marker at once";
    }

    // Ring 3: 20 red beans and 27,000 gold.
    ResourceRedBean::setValue(20);
    // The beans suffice and the gold is one short. Neither balance may change, so a refusal must
    // not leave one of the two prices paid.
    ResourceCoin::setValue(26999);
    CanvasGlobal::instance()->showToast(kNoToast, 0.f);
    learn(12);
    EXPECT_TRUE(toasted());
    EXPECT_EQ(ResourceRedBean::value(), 20);
    EXPECT_EQ(ResourceCoin::value(), 26999);
    EXPECT_TRUE(locked(12));
    // Too little gold does not hide the button. It stays as long as the node can be reached in the
    // tree, and the panel keeps showing the price.
    EXPECT_TRUE(active("buttonLearn"));
    EXPECT_EQ(text("textAbilityPointPrice"), "20");
    EXPECT_EQ(text("textGoldPrice"), "27000");

    ResourceCoin::setValue(27000);
    CanvasGlobal::instance()->showToast(kNoToast, 0.f);
    // The panel for node 12 is still open after the refusal, so Learn is tapped without choosing
    // the node again. 20 beans and 27000 gold are the exact price and both end at 0.
    tap("buttonLearn");
    EXPECT_FALSE(toasted());
    EXPECT_EQ(ResourceRedBean::value(), 0);
    EXPECT_EQ(ResourceCoin::value(), 0);
    EXPECT_FALSE(locked(12));
    EXPECT_EQ(text("textRedBean"), "0") << "the page's counters follow the payment";

    // A restart on the same store: the lobby is built again from the stored flags.
    Engine::PreferenceStore::save();
    // Starts from the first scene again, and 6.6 seconds carry it through to the lobby. The panel
    // check confirms the arrival before anything is tapped.
    Engine::SceneManager::loadSceneNow(kStartSceneName);
    world.advance(6.6);
    ASSERT_NE(LobbyMainPanel::instance(), nullptr);
    tap("tabResearch");
    world.advance(1.0);
    for (int node : kPath) EXPECT_FALSE(locked(node)) << node;
    EXPECT_TRUE(upgradable(16)) << "ring 4 beside the learned ring-3 node";
    // Node 0 is learned already, so it must not carry the marker of a node that can still be
    // learned.
    EXPECT_FALSE(upgradable(0));
    tap("abilityNode16");
    world.advance(2.0);
    EXPECT_TRUE(active("buttonLearn"));
    Keldo::Testing::expectScreenshot(world, "research_tree");
}

TEST_F(ResearchPage, ADoubleTapOnLearnPaysOnce) {
    ResourceRedBean::setValue(1000);
    ResourceCoin::setValue(1000000);
    tap("abilityNode1");
    Engine::GameObject* learnButton = widget("buttonLearn");
    ASSERT_NE(learnButton, nullptr);
    // The position is taken before the first tap because the button disappears once the node is
    // learned. The second tap then lands on the same spot one frame later.
    const Engine::Vec2 at = Keldo::Testing::centreOf(learnButton);
    world.tap(at);
    world.step();
    world.tap(at);
    world.steps(2);
    // One ring-0 node costs 10 beans and 1500 gold. The balances would cover many more, so a
    // second payment would show up here.
    EXPECT_EQ(ResourceRedBean::value(), 990);
    EXPECT_EQ(ResourceCoin::value(), 1000000 - 1500);
}

TEST_F(ResearchPage, TheSecondTabSwapsTheGroups) {
    EXPECT_TRUE(active("groupAbility"));
    EXPECT_FALSE(active("groupPandora"));
    tap("tabPandora");
    EXPECT_FALSE(active("groupAbility"));
    EXPECT_TRUE(active("groupPandora"));
    tap("tabAbility");
    EXPECT_TRUE(active("groupAbility"));
}

// The learned ability's stat reaches the fighters: the buff the battle builds for the heroes.
TEST_F(ResearchPage, ALearnedAbilityRaisesItsStatInAFight) {
    const auto& tree = PersistenceAsset::instance().listAbilityNodeAsset;
    // The fight below measures attack, so this test depends on node 0 being the one that raises
    // it.
    ASSERT_EQ(tree[0].buffFormation.target.stat, StatType::Atk);
    const HeroAsset& asset = PersistenceAsset::instance().listHero.front();
    // Builds a throwaway player with a level-1 hero and returns the hero's attack damage. The
    // outer buff is built before the hero is set up on that player. The number is copied out
    // before the player is destroyed, and the step finishes the frame before the next measurement.
    auto attack = [&] {
        Engine::GameObject* object = world.create("Player");
        auto* player = object->addComponent<PlayerMain>();
        player->buildOuterBuff();
        RHero hero;
        hero.setData(player, &asset, 1);
        const float value = hero.battleStat()->atkDmg();
        Engine::destroy(object);
        world.step();
        return value;
    };
    auto percent = [] { return BattleSession::buildOutterBuff().getBuffValue(BuffEntity::Hero, StatType::Atk).percent; };
    const float before = attack();
    const float percentBefore = percent();
    ResourceRedBean::setValue(10);
    ResourceCoin::setValue(1500);
    learn(0);
    ASSERT_TRUE(ResearchProgress::isAbilityUnlocked(0));
    EXPECT_FLOAT_EQ(percent() - percentBefore, tree[0].buffFormation.buffValue.value);
    // The percentages of every source add up before they scale the base.
    EXPECT_NEAR(attack(), before * (1 + percentBefore + tree[0].buffFormation.buffValue.value) / (1 + percentBefore), before * 1e-4);
}

} // namespace
