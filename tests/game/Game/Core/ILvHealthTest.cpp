/*
 * Checks the price, the buy button and the text of a heal offer. The cell is given a percentage,
 * while the reached round and the player's coins come from the fight's state, so both are set
 * before setData() and the price, button state and label are compared afterwards.
 */
#include <gtest/gtest.h>

#include "Game/Core/ILvHealth.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Core/FightFixture.h"

namespace Keldo {
namespace {

using Testing::FightFixture;

class GameCoreILvHealth : public FightFixture {
protected:
    // updateCoin() is given a change and not a total, so the difference is passed: going from 300
    // to 299 passes -1.
    void setCoins(int coins) { player->updateCoin(float(coins - player->currencyCoinInt()), false); }
};

// The price grows with the reached round; the player can buy with at least the price.
TEST_F(GameCoreILvHealth, APriceByRoundBuyableWithExactlyThePrice) {
    Engine::GameObject* row = world.create("Row");
    auto* cell = row->addComponent<ILvHealth>();
    cell->textHP = Engine::Ref<Engine::Text>(world.create("Text", row->transform())->addComponent<Engine::Text>());
    Engine::GameObject* buy = world.create("Buy", row->transform());
    auto* button = buy->addComponent<ButtonText>();
    button->m_Text = Engine::Ref<Engine::Text>(world.create("Label", buy->transform())->addComponent<Engine::Text>());
    cell->buttonText = Engine::Ref<ButtonText>(button);
    struct Case {
        float percent;
        int round;
        int coins;
        int price;
        bool buyable;
    };
    // The prices fit percent x 1000 x (round + 1): 0.3 in round 2 gives 900. Rows are ordered by
    // round, because the map is shared between them and the loop below only moves it forward.
    const Case cases[] = {
        {0.3f, 0, 300, 300, true}, {0.3f, 0, 299, 300, false}, {1.0f, 0, 5000, 1000, true},
        {0.3f, 2, 900, 900, true}, {0.3f, 2, 899, 900, false}, {0.3f, 2, 901, 900, true}, {1.0f, 2, 3000, 3000, true},
    };
    StageMap* map = gc->stageMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " in round " << c.round << " with " << c.coins);
        while (map->reachedRound() < c.round) ASSERT_TRUE(map->onReachedRound());
        setCoins(c.coins);
        cell->setData(c.percent);
        EXPECT_EQ(cell->coin(), c.price);
        EXPECT_FLOAT_EQ(cell->percent(), c.percent);
        EXPECT_EQ(cell->buttonText->interactable(), c.buyable);
        EXPECT_EQ(cell->buttonText->uiText()->text(), std::to_string(c.price) + " coins");
    }
}

TEST_F(GameCoreILvHealth, TheHealLineHasALargeFormAboveTwentyPercent) {
    EXPECT_EQ(ILvHealth::healText(0.3f), "Heal 30% of every hero's HP");
    EXPECT_EQ(ILvHealth::healText(0.2f), "Heal 20% of every hero's HP") << "0.2f is above 0.2 in double precision";
    // 0.15 is below the threshold, so the short wording without the heroes is expected.
    EXPECT_EQ(ILvHealth::healText(0.15f), "Heal 15% HP");
}

} // namespace
} // namespace Keldo
