/*
 * Tests the visual effects that accompany rewards, hits and run results, by stepping a simulated
 * world and checking state at chosen times. The currency tests run inside the fight fixture,
 * because they need a player, a game clock and the coin counter; the others build a small
 * TestWorld by hand and wire the component references themselves. Timings are checked just before
 * and just after a boundary, so changing an effect's duration means recounting the steps here.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Accessories/UiIngameCoin.h"
#include "Meta/FxFloatingHp.h"
#include "Meta/MetaPooler.h"
#include "Meta/MetaVfxIngameCurrency.h"
#include "Meta/MetaWinEffect.h"
#include "Meta/PoolerHit.h"
#include "Templates/PoolerTemplates.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Core/FightFixture.h"

namespace Keldo {
namespace {

using Engine::GameObject;
using Engine::Testing::TestWorld;
using Testing::FightFixture;

// Adds nothing to the fixture; it gives these tests their own suite name. The world, player, gc
// and kDt they use are inherited.
class MetaRunCurrencyEffects : public FightFixture {};

// The amount floated is what the player gained: 10 coins at a bonus of 0.5 show 15.
TEST_F(MetaRunCurrencyEffects, CoinsAreCreditedWithTheBonusFloatedAndFlyInAfterAThirdOfASecond) {
    MetaVfxIngameCurrency* currency = MetaVfxIngameCurrency::instance();
    ASSERT_NE(currency, nullptr);
    UiIngameCoin* counter = UiIngameCoin::instance();
    ASSERT_NE(counter, nullptr);
    // Counts the active children of the icon pool, since icons waiting for reuse stay in it
    // inactive. A counter without a pool gives 0.
    auto flying = [counter] {
        int n = 0;
        if (ObjectPooler* icons = counter->poolerIct.get())
            for (int i = 0; i < icons->transform()->childCount(); ++i)
                n += icons->transform()->child(i)->gameObject()->activeSelf();
        return n;
    };
    // Icons still in flight would make the later wait for flying() to rise end at once. The limit
    // of 100 steps keeps a stuck icon from hanging the test.
    for (int i = 0; i < 100 && flying() > 0; ++i) world.step(kDt); // the start coins land first
    player->innerBuff.update(BuffTarget{BuffEntity::Coin, StatType::ResourceGain}, 0.5f, true);
    const int before = player->currencyCoinInt();
    bool landed = false;
    const Engine::Vec3 at{1.f, 2.f, 0};
    // The callback writes to a local by reference, so landed has to outlive the flight; the test
    // therefore waits for the landing before it returns.
    currency->updateCoinUi(at, 10, [&landed] { landed = true; }, "+");
    // The balance changes within the call itself, before any icon moves: 10 + 10 * 0.5 = 15.
    EXPECT_EQ(player->currencyCoinInt(), before + 15);
    GameObject* floating = nullptr;
    // Looks for the active copy among the pooled ones. With several active, the last would be
    // taken, so this relies on a single amount floating at this point.
    for (const auto& copy : currency->poolerFxCoin->pooledObjects)
        if (copy && copy->activeSelf()) floating = copy.get();
    ASSERT_NE(floating, nullptr) << "an amount floats where the coins were won";
    EXPECT_EQ(floating->getComponent<FxFloatingHp>()->textScore->text(), "+15");
    EXPECT_NEAR(floating->transform()->position().x, at.x, 1e-4f);

    // The flight of coin icons into the counter starts 0.3 game seconds later.
    const float start = gc->time();
    while (flying() == 0 && gc->time() - start < 1.f) world.step(kDt);
    // The loop above also ends after 1 s without a flight, so this check tells a real start from a
    // timeout.
    EXPECT_GT(flying(), 0);
    // The clock moves in steps of kDt, so the start can be seen a little late; two steps of
    // tolerance cover that.
    EXPECT_NEAR(gc->time() - start, MetaVfxIngameCurrency::kFlightDelay, 2 * kDt) << "game seconds";
    EXPECT_FALSE(landed);
    for (int i = 0; i < 100 && !landed; ++i) world.step(kDt);
    EXPECT_TRUE(landed) << "the counter calls back when the icons land";
    // The balance was credited long before, but the label is compared 0.2 s after the landing to
    // give it time to catch up.
    world.advance(0.2, kDt);
    EXPECT_EQ(counter->textValue->text(), std::to_string(before + 15));

    // The coin bonus is still active here, so 4 gems adding exactly 4 shows that the buff on
    // BuffEntity::Coin does not reach diamonds.
    const int gems = player->currencyDiamondInt();
    currency->updateDiamondUi(at, 4, {}, "");
    EXPECT_EQ(player->currencyDiamondInt(), gems + 4) << "gems have no bonus";
}

// The pause comes before the first step, so even the 0.3 s delay falls inside it. Two seconds of
// world time would be ample for the delay to run out if it followed the world's clock instead of
// the game's.
TEST_F(MetaRunCurrencyEffects, ThePauseHoldsTheFlight) {
    bool landed = false;
    MetaVfxIngameCurrency::instance()->showFxCoin({}, 5, [&landed] { landed = true; });
    gc->pause();
    world.advance(2.0, kDt);
    EXPECT_FALSE(landed);
    gc->resume();
    world.advance(3.0, kDt);
    EXPECT_TRUE(landed);
}

// Step counts add up across the test: 15, 25, 49, 54 and 60 steps of 0.02 s give 0.3, 0.5, 0.98,
// 1.08 and 1.2 s. Changing one count shifts every later check.
TEST(MetaFxFloatingHp, StaysVisibleOneSecondAndIsOffAfterOnePointTwo) {
    TestWorld world;
    GameObject* fx = world.create("Floating");
    auto* floating = fx->addComponent<FxFloatingHp>();
    auto* text = world.create("Text", fx->transform())->addComponent<Engine::WorldText>();
    floating->textScore = Engine::Ref<Engine::WorldText>(text);
    // Set before show, which builds the text at once from prefix and amount.
    floating->prefix = "+";
    floating->show(250, {0, 3, 0});
    EXPECT_EQ(text->text(), "+250");
    // The pop starts from zero scale, so nothing is visible until the first step.
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 0.f);
    world.steps(15, 0.02f); // 0.3 s
    EXPECT_NEAR(text->transform()->localScale().x, 1.f, 1e-4f) << "popped in 0.3 s";
    world.steps(10, 0.02f); // 0.5 s
    EXPECT_NEAR(fx->transform()->localPosition().y, 3.f + FxFloatingHp::kRise, 1e-3f) << "risen in 0.5 s";
    world.steps(24, 0.02f); // 0.98 s
    EXPECT_FLOAT_EQ(text->color().a, 1.f) << "fully visible for 1 s";
    world.steps(5, 0.02f); // 1.08 s
    EXPECT_LT(text->color().a, 1.f);
    EXPECT_TRUE(fx->activeSelf());
    world.steps(6, 0.02f); // 1.2 s
    EXPECT_FALSE(fx->activeSelf()) << "off 1.2 s after show";
}

TEST(MetaFxWow, TheComboBannerShowsItsSpriteGrowsHoldsAndCloses) {
    TestWorld world;
    GameObject* banner = world.create("Wow");
    auto* root = world.create("ScaleRoot", banner->transform());
    auto* group = root->addComponent<Engine::CanvasGroup>();
    auto* combo = banner->addComponent<FxWowCombo>();
    combo->scaleRoot = Engine::Ref<Engine::CanvasGroup>(group);
    combo->imageMultiply1 = Engine::Ref<Engine::Image>(world.create("x1", banner->transform())->addComponent<Engine::Image>());
    // The sprite index is the combo number minus 2: combo 2 takes entry 0 and combo 3 takes entry
    // 1.
    combo->listSpriteMultiply = {"combo x2", "combo x3"};
    // A counter rather than a flag, so a callback fired twice would fail the check for 1.
    int completed = 0;
    combo->show(2, [&completed] { ++completed; });
    EXPECT_EQ(combo->imageMultiply1->sprite(), "combo x2") << "combo 2 takes the first sprite";
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    world.advance(0.22, 0.02f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_NEAR(root->transform()->localScale().x, 1.f, 1e-4f);
    // 0.72 s after show the banner must still be up; the next 0.24 s bring it to 0.96 s, by when
    // it has closed.
    world.advance(0.5, 0.02f);
    EXPECT_EQ(completed, 0) << "held for showTime";
    world.advance(0.24, 0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(banner->activeSelf());
    // Shown again after closing itself, this time with an empty callback, so the banner must be
    // reusable and the sprite chosen anew.
    combo->show(3, {});
    EXPECT_EQ(combo->imageMultiply1->sprite(), "combo x3");
}

TEST(MetaPoolers, PoolsByTemplateAndSparksOnTheHitFighter) {
    TestWorld world;
    registerPoolerTemplates();
    auto* pooler = world.create("MetaPooler")->addComponent<MetaPooler>();
    GameObject* look = world.create("Burst");
    // The templates are inactive, so the later check that a is active shows that pull switches the
    // copy on.
    look->setActive(false);
    GameObject* other = world.create("Smoke");
    other->setActive(false);
    GameObject* parent = world.create("Parent");
    GameObject* a = pooler->pull(look, {1, 2, 0}, parent->transform());
    GameObject* b = pooler->pull(look, {3, 4, 0}, parent->transform());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pooler->poolOf(look), pooler->poolOf(look)) << "one pool per template";
    EXPECT_NE(pooler->poolOf(look), pooler->poolOf(other));
    EXPECT_EQ(pooler->poolOf(look)->gameObject()->name(), std::string("Burst") + MetaPooler::kPoolSuffix);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_NEAR(b->transform()->position().y, 4.f, 1e-5f);
    pooler->push(a);
    EXPECT_FALSE(a->activeSelf());
    // b is still out, so the returned a is the free copy. It comes back although this pull names
    // no parent, unlike the first.
    EXPECT_EQ(pooler->pull(look, {}, nullptr), a) << "a pushed copy is reused";
    GameObject* stray = world.create("Stray");
    pooler->push(stray);
    EXPECT_TRUE(stray->isDestroyed()) << "an object of no pool is destroyed";

    // Must run before the PoolerHit component is created below, as it covers the static call with
    // none present.
    EXPECT_EQ(PoolerHit::showHit(parent->transform()), nullptr) << "no spark pool in the scene";
    GameObject* sparkLook = world.create("Spark");
    sparkLook->setActive(false);
    // The lifetime is set on the template, before the first pull, so that the copies carry it.
    sparkLook->addComponent<FxHitSpark>()->lifetime = 0.3f;
    auto* hits = world.create("PoolerHit")->addComponent<PoolerHit>();
    auto* sparks = world.create("Sparks")->addComponent<ObjectPoolerInactive>();
    sparks->prefab = Engine::Ref<GameObject>(sparkLook);
    hits->pooler = Engine::Ref<ObjectPooler>(sparks);
    GameObject* fighter = world.create("Fighter");
    // Placed away from the origin, so a spark left at its default position would fail the x check.
    fighter->transform()->setPosition({2, -1, 0});
    GameObject* spark = hits->showFxHit(fighter->transform());
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform()->parent(), fighter->transform());
    EXPECT_NEAR(spark->transform()->position().x, 2.f, 1e-5f);
    // 16 steps of 0.02 s pass the 0.3 s lifetime by one step.
    world.advance(0.32, 0.02f);
    EXPECT_FALSE(spark->activeSelf()) << "back to its pool";
    // A null target yields null instead of a spark without a parent.
    EXPECT_EQ(hits->showFxHit(nullptr), nullptr);
}

TEST(MetaWinEffects, TheMenuShowsUnlessTheRunWasWonAndTheBackgroundSwells) {
    // A new world for each result keeps the menu and background scale of the win out of the loss
    // case.
    for (GameResult result : {GameResult::Win, GameResult::Lose}) {
        SCOPED_TRACE(int(result));
        TestWorld world;
        auto* effect = world.create("MetaWinEffect")->addComponent<MetaWinEffect>();
        GameObject* menu = world.create("Menu");
        // Starts hidden, so after a loss an active menu can be credited to showEffectPopupWin, and
        // after a win it must stay hidden.
        menu->setActive(false);
        GameObject* bg = world.create("Background");
        effect->menu = Engine::Ref<GameObject>(menu);
        effect->backgroudGame = Engine::Ref<GameObject>(bg);
        effect->showEffectPopupWin(result);
        EXPECT_EQ(menu->activeSelf(), result != GameResult::Win);
        // The background reaches 1.1 times its size within 51 steps, whichever result was passed.
        world.advance(1.02, 0.02f);
        EXPECT_NEAR(bg->transform()->localScale().x, 1.1f, 1e-4f);
        EXPECT_EQ(effect->showEffect({}), nullptr) << "no burst pool set";
    }
}

} // namespace
} // namespace Keldo
