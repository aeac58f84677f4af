/*
 * Drives the talent ladder through the lobby's own widgets: it sets gold, diamonds and level, taps
 * cells and the buy button, and reads the outcome from the widgets and from the stored talents.
 * The helpers build on each other: buying goes through offering, which first closes an open detail
 * and then opens the cell's own. Widgets are looked up by id on each use, so the helpers still
 * work after the scene is reloaded. Prices and level requirements come from the loaded talent
 * assets, with a few of them asserted first because the steps depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/TalentAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/BattleSession.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/TalentTree.h"
#include "Helper/UserLevelCurve.h"
#include "Helper/UserProfile.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;

namespace {

// Marker text put in as the last toast before a tap; if it is still there afterwards, the tap
// raised no toast.
constexpr const char* kNoToast = "(no toast)";

// Rows and places count from 0 while the messages count tiers from 1: cellId(3, 0) gives
// "talentCell3_0", the first talent of tier 4.
std::string cellId(int row, int k) { return "talentCell" + std::to_string(row) + "_" + std::to_string(k); }
std::string rightId(int row) { return "talentRight" + std::to_string(row); }

// Returns a reference into the loaded asset list; at() throws for a row beyond its end.
const TalentAsset& tier(int row) { return PersistenceAsset::instance().listTalentAsset.at(size_t(row)); }

class TalentPage : public Keldo::Testing::LobbyWorld {
protected:
    void SetUp() override {
        LobbyWorld::SetUp();
        // The tests index several tiers directly. A fatal failure here keeps the test body from
        // running.
        ASSERT_GE(PersistenceAsset::instance().listTalentAsset.size(), 5u);
        openLadder();
    }
    // Research has to be open before its talent tab can be tapped. The reload test calls this
    // again, since the new scene starts without the ladder open.
    void openLadder() {
        tap("tabResearch");
        world.advance(1.0);
        tap("tabTalent");
        world.steps(2);
    }
    // A widget that cannot be found counts as inactive, as does one whose parent is hidden.
    bool active(const std::string& id) {
        Engine::GameObject* part = widget(id);
        return part && part->activeInHierarchy();
    }
    // Gives an empty string for a missing widget; one that is found must carry a Text.
    std::string text(const std::string& id) {
        Engine::GameObject* part = widget(id);
        return part ? part->getComponent<Engine::Text>()->text() : "";
    }
    bool owned(const std::string& cell) { return active(cell + "Owned"); }
    // Opens the cell's detail; true when it offers the buy button.
    bool offered(const std::string& cell) {
        // An open detail brings a catcher that takes taps beside it, so it is closed before the
        // next cell is tapped. The new detail stays open afterwards, which buy() and the status
        // checks rely on.
        closeDetail();
        tap(cell);
        return active("talentDetail") && active("buttonBuyTalent");
    }
    void closeDetail() {
        if (active("talentTapCatcher")) {
            // Beside the detail, where only the catcher is.
            Engine::GameObject* catcher = widget("talentTapCatcher");
            const Engine::Vec2 detail = Keldo::Testing::centreOf(widget("talentDetail"));
            const Engine::Vec2 corner = Keldo::Testing::centreOf(catcher);
            // Tries points 600 above and below the catcher's centre and taps the one farther from
            // the detail. With the catcher centred at y 960 and the detail at 1200, the points are
            // 360 and 1560, at distances of 840 and 360, so the tap goes to 360.
            const float above = corner.y - 600.f, below = corner.y + 600.f;
            world.tap({corner.x, std::abs(above - detail.y) > std::abs(below - detail.y) ? above : below});
            world.steps(2);
        }
    }
    // False means the talent was not offered. True means only that the button was tapped; whether
    // the purchase went through shows in the next offer or in the stored talents.
    bool buy(const std::string& cell) {
        if (!offered(cell)) return false;
        tap("buttonBuyTalent");
        return true;
    }
    void setLevel(int level) {
        // Adds the difference to the target, which is negative when the level goes down, as from
        // 20 to 8.
        UserProfile::addXp(UserLevelCurve::getXpOfLevel(level) - UserProfile::mainUser()->xp);
        // Level 1 is taken down to no experience at all.
        if (level == 1) UserProfile::addXp(-UserProfile::mainUser()->xp);
        // The ladder reads the level when it is shown again.
        closeDetail();
        tap("tabAbility");
        tap("tabTalent");
    }
    float bar() { return widget("talentLevelBar")->getComponent<Engine::Slider>()->value(); }
    // The last toast is kept after it was shown, so the text is compared with the marker rather
    // than testing for a toast alone.
    bool toasted() {
        const auto& toast = CanvasGlobal::instance()->lastToast();
        return toast && toast->message != kNoToast;
    }
};

TEST_F(TalentPage, TheFirstTalentIsPaidAtItsTiersLevelWithThePriceOnItsButton) {
    ASSERT_EQ(tier(0).requireReached, 1);
    const TalentSingleAsset& first = tier(0).listTalentSingle.at(0);
    ASSERT_EQ(first.pricing.priceCurrency, CurrencyType::Gold);
    EXPECT_FLOAT_EQ(bar(), 0.f) << "level 1 puts the bar at its start";
    EXPECT_EQ(text("talentLevel0"), "Lv. 1");
    EXPECT_FALSE(active("talentDetail"));

    // Short by one: the toast, nothing spent, nothing learned.
    ResourceCoin::setValue(first.pricing.price - 1);
    ASSERT_TRUE(offered(cellId(0, 0)));
    EXPECT_EQ(text("textTalentPrice"), std::to_string(first.pricing.price));
    EXPECT_TRUE(active("talentPriceGold"));
    EXPECT_FALSE(active("talentPriceDiamond"));
    EXPECT_EQ(text("textTalentTitle"), first.title);
    EXPECT_NE(text("textTalentDescription").find("2%"), std::string::npos) << text("textTalentDescription");
    // Replaces whatever toast came before, so the next check sees only what the tap on buy raises.
    CanvasGlobal::instance()->showToast(kNoToast, 0.f);
    tap("buttonBuyTalent");
    EXPECT_TRUE(toasted());
    EXPECT_EQ(ResourceCoin::value(), first.pricing.price - 1);
    EXPECT_FALSE(TalentTree::isTalentUnlocked(first.id));
    EXPECT_TRUE(active("buttonBuyTalent"));

    // These are read just before the purchase, so the checks below measure the change it makes and
    // do not depend on starting values.
    const float attackBefore = BattleSession::buildOutterBuff().getBuffValue(BuffEntity::Hero, StatType::Atk).percent;
    const float achievementBefore = AchievementProgress::getCurrentValue(AchievementType::UpgradeTalent);
    const int questBefore = QuestProgress::getRewardSnapshot(TimedRewardId::QdEnhanceArtifact).availableCount;
    // Exactly the price: the purchase must succeed at equality and leave 0.
    ResourceCoin::setValue(first.pricing.price);
    CanvasGlobal::instance()->showToast(kNoToast, 0.f);
    tap("buttonBuyTalent");
    EXPECT_FALSE(toasted());
    EXPECT_EQ(ResourceCoin::value(), 0);
    EXPECT_TRUE(TalentTree::isTalentUnlocked(first.id));
    EXPECT_FALSE(active("buttonBuyTalent")) << "a bought talent is not offered again";
    EXPECT_EQ(text("textTalentStatus"), "Learned");
    EXPECT_TRUE(owned(cellId(0, 0)));
    EXPECT_EQ(text("textTalentGold"), "0") << "the ladder's counter follows the payment";
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::UpgradeTalent), achievementBefore + 1);
    // One available quest step is used up by the purchase, so the count goes down while the
    // achievement goes up.
    EXPECT_EQ(QuestProgress::getRewardSnapshot(TimedRewardId::QdEnhanceArtifact).availableCount, questBefore - 1);
    EXPECT_NEAR(BattleSession::buildOutterBuff().getBuffValue(BuffEntity::Hero, StatType::Atk).percent - attackBefore,
                first.buff.buffValue.value, 1e-5);

    // The next tier needs level 2.
    ResourceCoin::setValue(1000000);
    ASSERT_EQ(tier(1).requireReached, 2);
    EXPECT_TRUE(offered(cellId(0, 1))) << "the chain's next talent is payable at once";
    EXPECT_FALSE(offered(cellId(0, 2))) << "its predecessor is not bought";
    EXPECT_EQ(text("textTalentStatus"), "Learn the talents before it first");
    closeDetail();
    EXPECT_FALSE(active("talentDetail")) << "a tap beside the detail closes it";
    EXPECT_FALSE(active("talentTapCatcher"));

    // The detail is opened again so that there is something for the tab change to close.
    ASSERT_TRUE(offered(cellId(0, 1)));
    tap("tabAbility");
    tap("tabTalent");
    EXPECT_FALSE(active("talentDetail")) << "leaving the tab closes the detail with its catcher";
    EXPECT_FALSE(active("talentTapCatcher"));
}

TEST_F(TalentPage, ChainsAreBoughtInOrderAndRightHandTalentsFollowTheirRules) {
    // Money and level are set high enough to drop out of the picture, leaving the order rules to
    // decide.
    ResourceCoin::setValue(100000000);
    ResourceDiamond::setValue(100000);
    setLevel(20);
    ASSERT_TRUE(tier(0).hasRight);
    ASSERT_FALSE(tier(1).hasRight);
    ASSERT_TRUE(tier(2).hasRight);
    EXPECT_FALSE(active(rightId(1))) << "a tier without a right-hand talent hides the cell";

    EXPECT_FALSE(offered(cellId(1, 0))) << "tier 2 waits for tier 1's last talent";
    EXPECT_FALSE(offered(rightId(0))) << "the right-hand talent waits for its tier's chain";
    // Buys in order, because each talent of a chain needs the one before it.
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(buy(cellId(0, k))) << k;
    EXPECT_TRUE(offered(cellId(1, 0))) << "the last talent of a tier opens the next tier at once";
    EXPECT_TRUE(offered(rightId(0))) << "and re-evaluates its right-hand talent at once";

    for (int row = 1; row <= 2; ++row)
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(buy(cellId(row, k))) << row << " " << k;
    // Tier 3's chain is complete by now, and tier 2 has no right-hand talent, so the one still
    // missing is tier 1's.
    EXPECT_FALSE(offered(rightId(2))) << "tier 3's right-hand talent waits for tier 1's";
    const int64_t diamonds = ResourceDiamond::value();
    ASSERT_TRUE(buy(rightId(0)));
    EXPECT_EQ(ResourceDiamond::value(), diamonds - tier(0).talentRight.pricing.price) << "paid in its own currency";
    EXPECT_TRUE(offered(rightId(2))) << "buying tier 1's opens tier 3's at once";
    EXPECT_TRUE(active("talentPriceDiamond"));

    // The store keeps them: the ladder is built again from the stored flags.
    Engine::PreferenceStore::save();
    Engine::SceneManager::loadSceneNow(kStartSceneName);
    // Gives the start scene time to lead back into the lobby; the next check confirms that the
    // lobby's panel is there.
    world.advance(6.6);
    ASSERT_NE(LobbyMainPanel::instance(), nullptr);
    openLadder();
    for (int row = 0; row <= 2; ++row)
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(owned(cellId(row, k))) << row << " " << k;
    EXPECT_TRUE(owned(rightId(0)));
    // It was offered before the reload but never bought, so it must come back as payable, not as
    // owned.
    EXPECT_FALSE(owned(rightId(2)));
    EXPECT_TRUE(offered(rightId(2)));
    // Tiers 1 to 3 are bought, so the next talent is the first of tier 4, which level 8 allows.
    setLevel(8);
    EXPECT_TRUE(active(cellId(3, 0) + "Dot")) << "the talent to buy next is marked";
    EXPECT_FALSE(active(cellId(3, 1) + "Dot"));
    EXPECT_FALSE(active(cellId(5, 0) + "Dot")) << "tier 6 needs level 10";
    // Leaves this talent's detail open, so it is part of the picture taken below.
    EXPECT_TRUE(offered(cellId(3, 0)));
    world.advance(0.5);
    Keldo::Testing::expectScreenshot(world, "talent_ladder");
}

// The ladder's last tier has no tier below to open; its own right-hand talent still follows its chain.
TEST_F(TalentPage, TheLastTiersChainOpensItsRightHandTalentAtOnce) {
    // Follows the asset list's length, so the test still covers the last tier when tiers are
    // added.
    const int last = int(PersistenceAsset::instance().listTalentAsset.size()) - 1;
    ASSERT_TRUE(tier(last).hasRight);
    ASSERT_FALSE(tier(last - 2).hasRight) << "no right-hand talent two tiers up to wait for";
    ResourceCoin::setValue(1000000000);
    ResourceDiamond::setValue(1000000);
    // The last tier's own requirement has to cover the lower tiers too, since they are bought
    // first at this same level.
    setLevel(tier(last).requireReached);
    // Every chain below must be bought as well, because a tier opens only after the last talent of
    // the one before.
    for (int row = 0; row <= last; ++row)
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(buy(cellId(row, k))) << row << " " << k;
    EXPECT_TRUE(offered(rightId(last)));
}

TEST_F(TalentPage, TheLevelBarRunsFromLevelOneToTheRowCount) {
    EXPECT_FLOAT_EQ(bar(), 0.f);
    setLevel(10);
    // The bar shows (level - 1) / (rows - 1): with ten rows, level 10 gives 9/9 and level 4 gives
    // 3/9.
    EXPECT_FLOAT_EQ(bar(), 1.f) << "a level equal to the row count";
    setLevel(4);
    EXPECT_NEAR(bar(), 3.f / 9.f, 1e-4);
    EXPECT_FALSE(offered(cellId(3, 0))) << "tier 4 needs level 6";
    // Tier 3's chain is not bought either, yet the status speaks of the level.
    EXPECT_NE(text("textTalentStatus").find("level"), std::string::npos);

    // The detail's tint follows the stat; a stat with none of its own takes defence's.
    auto tint = [&](const std::string& cell) {
        // The result is ignored on purpose: a locked talent still opens its detail, and only the
        // colour matters here.
        offered(cell);
        return widget("talentDetail")->getComponent<Engine::Image>()->color();
    };
    ASSERT_EQ(tier(0).listTalentSingle[2].buff.target.stat, StatType::Def);
    ASSERT_EQ(tier(3).listTalentSingle[1].buff.target.stat, StatType::AtkRange);
    const Engine::Color defence = tint(cellId(0, 2));
    EXPECT_NE(tint(cellId(0, 0)), defence);
    EXPECT_EQ(tint(cellId(3, 1)), defence);
}

TEST_F(TalentPage, ADoubleTapOnBuyPaysOnce) {
    ResourceCoin::setValue(100000);
    ASSERT_TRUE(offered(cellId(0, 0)));
    // The position is kept before the first tap, because the button is gone once the talent is
    // bought; the second tap then lands on the same spot whatever is there.
    const Engine::Vec2 at = Keldo::Testing::centreOf(widget("buttonBuyTalent"));
    world.tap(at);
    // A single step lets the first tap be handled while the second still follows closely.
    world.step();
    world.tap(at);
    world.steps(2);
    // A second payment would show here as a lower balance, whichever talent it had gone to.
    EXPECT_EQ(ResourceCoin::value(), 100000 - tier(0).listTalentSingle[0].pricing.price);
    EXPECT_FALSE(TalentTree::isTalentUnlocked(tier(0).listTalentSingle[1].id)) << "the second tap bought nothing else";
}

} // namespace
