/*
 * Checks relic ownership, formation, upgrades and buffs against a small registry of four relics,
 * then the prices, flags and buffs of research. Levels, cards and coins sit in stores reached
 * through static calls, so a test sets the state it needs, makes one call and reads the same
 * stores back. The relic tests need the registry installed before RelicRoster starts. The upgrade
 * and learning tests also need a CanvasGlobal, since a refusal may show up only as a toast.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/UiListItemAbility.h"
#include "Helper/AchievementProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResearchProgress.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceRedBean.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Keldo;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

// Growth is added once per interval of levels above the first, and an interval of 0 means the
// value never grows. The target has no grade, so tests look the buff up by entity and stat alone.
BuffIncrement increment(BuffEntity entity, StatType stat, float value, bool percent, float growth, int interval) {
    ValueIncrement v;
    v.value = value;
    v.isPercentage = percent;
    v.incrementValue = growth;
    v.incrementInterval = interval;
    return BuffIncrement(BuffTarget{entity, stat, Grade::None}, v);
}

// Relic 1: hero attack +5 %, +1 % a level. Relic 2: hero hp +100, +10 every 2 levels. Relic 3: coin
// gain +2 and enemy attack -3 %. Relic 4: nothing.
std::unique_ptr<PersistenceAsset> relicRegistry() {
    auto registry = std::make_unique<PersistenceAsset>();
    auto relic = [](int id, std::vector<BuffIncrement> buffs) {
        RelicAsset r;
        r.id = id;
        r.displayName = "Relic " + std::to_string(id);
        r.listBuffFormation = std::move(buffs);
        return r;
    };
    // Relic 3 carries two buffs with different targets, one flat and one in percent, and relic 4
    // has none, so the tests cover several buffs, mixed kinds and an empty list.
    registry->listRelic = {
        relic(1, {increment(BuffEntity::Hero, StatType::Atk, 0.05f, true, 0.01f, 1)}),
        relic(2, {increment(BuffEntity::Hero, StatType::Hp, 100.f, false, 10.f, 2)}),
        relic(3, {increment(BuffEntity::Coin, StatType::Atk, 2.f, false, 0.f, 0),
                  increment(BuffEntity::Enemy, StatType::Atk, -0.03f, true, 0.f, 1)}),
        relic(4, {}),
    };
    return registry;
}

// Shown before each case, so a case's own toast replaces it.
const char* const kNoToast = "-";

// Means something only after the case has shown kNoToast, and needs the canvas to exist. Any other
// message counts as a toast, whatever its text.
bool toasted() { return CanvasGlobal::instance()->lastToast()->message != kNoToast; }

// Registers itself for as long as it lives, so its scope decides which changes are heard. The
// pointers it collects belong to the installed registry and are kept in order of arrival.
class RelicChangeListener : public IEventListener<OnRelicDataChanged> {
public:
    RelicChangeListener() { EventBus::AddListener<OnRelicDataChanged>(this); }
    ~RelicChangeListener() override { EventBus::RemoveListener<OnRelicDataChanged>(this); }
    void OnEvent(OnRelicDataChanged record) override { heard.push_back(record.relicAsset); }
    std::vector<RelicAsset*> heard;
};

class HelperRelicRoster : public ::testing::Test {
protected:
    // The registry goes in before lateInit, because the default relics that lateInit equips are
    // looked up there. Coins and the canvas are ready first as well, so that a test can upgrade
    // straight away.
    void SetUp() override {
        PersistenceAsset::install(relicRegistry());
        ResourceCoin::instance().init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        roster = std::make_unique<RelicRoster>();
        roster->lateInit();
    }
    // The roster goes before the registry, since the formation holds plain pointers to the
    // registry's relics.
    void TearDown() override {
        roster.reset();
        PersistenceAsset::install(nullptr);
    }

    // An unknown id gives a null pointer from getRelicAsset, so this may be used only with ids 1
    // to 4.
    static RelicAsset& relic(int id) { return *RelicRoster::getRelicAsset(id); }
    // A relic with no stored level reads as 0, which the tests treat as not owned.
    static int level(int id) { return RelicRoster::relicLevelStore().getLevel(id, 0); }
    static int cards(int id) { return RelicRoster::reservedCards().getReservedCards(id); }
    // An empty slot becomes 0, which cannot be mistaken for a relic because the ids start at 1.
    static std::vector<int> formationIds() {
        std::vector<int> ids;
        for (const RelicAsset* r : RelicRoster::relicFormation().listCurrentAsset) ids.push_back(r ? r->id : 0);
        return ids;
    }

    // Declared first, so it is destroyed last and outlives the roster. The canvas pointer below is
    // not owned here; the component belongs to an object of this world.
    TestWorld world{11};
    CanvasGlobal* canvas = nullptr;
    std::unique_ptr<RelicRoster> roster;
};

TEST_F(HelperRelicRoster, FreshInstallOwnsAndEquipsTheTwoDefaultRelics) {
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(level(2), 1);
    EXPECT_EQ(level(3), 0);
    EXPECT_EQ(RelicRoster::relicFormation().id(), 1);
    EXPECT_EQ(formationIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(RelicRoster::getRelicAsset(99), nullptr);

    // Both defaults are changed before a second roster starts on the same stored data. If the
    // grant ran again, level 7 would fall back to 1 or slot 0 would hold relic 1 again.
    RelicRoster::relicLevelStore().setLevel(1, 7);
    RelicRoster::relicFormation().remove(0);
    roster = std::make_unique<RelicRoster>();
    roster->lateInit();
    EXPECT_EQ(level(1), 7) << "defaults are granted on the first start only";
    EXPECT_EQ(formationIds(), (std::vector<int>{0, 2}));
}

TEST_F(HelperRelicRoster, FormationFillsSwapsAndEmptiesSixSlots) {
    auto& formation = RelicRoster::relicFormation();
    // The defaults fill slots 0 and 1, so relic 3 is appended at index 2.
    EXPECT_EQ(formation.addToEmptySlot(&relic(3)), 2);
    EXPECT_TRUE(formation.isPickedUp(&relic(3)));
    // Relic 3 already sits in slot 2, so placing it in slot 0 swaps the two: 1, 2, 3 becomes 3, 2,
    // 1, and no relic appears twice.
    formation.replace(0, &relic(3));
    EXPECT_EQ(formationIds(), (std::vector<int>{3, 2, 1}));
    // Removing leaves a gap instead of moving later relics forward, so the slot numbers of the
    // others stay valid. The next add fills that gap at 1 before the list grows to index 3.
    formation.remove(&relic(2));
    EXPECT_EQ(formationIds(), (std::vector<int>{3, 0, 1}));
    EXPECT_EQ(formation.addToEmptySlot(&relic(4)), 1);
    EXPECT_EQ(formation.addToEmptySlot(&relic(2)), 3);
    // Adding null still takes index 4 but leaves it empty, so the following add gets the same
    // index.
    EXPECT_EQ(formation.addToEmptySlot(nullptr), 4);
    EXPECT_EQ(formation.addToEmptySlot(&relic(1)), 4) << "an empty slot is filled again";
    // Writes the sixth entry directly into the list. With no gap and no room left, the next add
    // reports -1.
    formation.listCurrentAsset.push_back(&relic(4));
    EXPECT_EQ(formation.addToEmptySlot(&relic(2)), -1);
}

TEST_F(HelperRelicRoster, UpgradeCostsByLevel) {
    struct Case {
        int level;
        int gold;
    };
    // From level 1 on, the gold is level + 1 times a rate that rises in steps: 1000 at levels 1
    // and 2, 1500 at 3 and 5, 3000 at 6 and 8, 5000 at 9, 10 and 19. Level 5 therefore costs 6 x
    // 1500 = 9000. Level 0 does not follow this and has its own 15000.
    const Case cases[] = {{0, 15000}, {1, 2000}, {2, 3000}, {3, 6000}, {5, 9000}, {6, 21000},
                          {8, 27000}, {9, 50000}, {10, 55000}, {19, 100000}};
    for (const Case& c : cases) {
        // The card cost is read from the stored level, not passed in, so the level is set first.
        // It equals that level: going from 5 to 6 takes 5 cards.
        RelicRoster::relicLevelStore().setLevel(3, c.level);
        EXPECT_EQ(RelicRoster::getUpgradeGoldCostByLevel(c.level), c.gold) << c.level;
        EXPECT_EQ(RelicRoster::getUpgradeCardCost(relic(3)), c.level);
    }
    // The grade scales the price of the level: level 2 costs 3000, which becomes 4500 for Epic and
    // 1500 for Common.
    EXPECT_EQ(RelicRoster::getUpgradeGoldCost(Grade::Epic, 2), 4500);
    EXPECT_EQ(RelicRoster::getUpgradeGoldCost(Grade::Common, 2), 1500);
}

TEST_F(HelperRelicRoster, UpgradePaysGoldAndCardsAndCountsIt) {
    // Level 5 costs 5 cards and 9000 gold, so 7 cards leave 2 and 9500 coins leave 500. The
    // remainders show that the price was taken and not the whole balance.
    RelicRoster::relicLevelStore().setLevel(1, 5);
    RelicRoster::reservedCards().setReservedCards(1, 7);
    ResourceCoin::setValue(9500);
    RelicChangeListener listener;

    ASSERT_TRUE(RelicRoster::canUpgrade(relic(1)));
    EXPECT_TRUE(RelicRoster::upgradeRelic(relic(1)));
    EXPECT_EQ(level(1), 6);
    EXPECT_EQ(cards(1), 2);
    EXPECT_EQ(ResourceCoin::value(), 500);
    // Checks the stored value as well as the one in memory, so the payment would survive a
    // restart.
    EXPECT_EQ(PreferenceStore::getLong(ResourceCoin::instance().mPrefKey->key), 500);
    // One event, carrying the registry's own relic and not a copy.
    EXPECT_EQ(listener.heard, (std::vector<RelicAsset*>{&relic(1)}));
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::UpgradeArtifact), 1.f);
}

TEST_F(HelperRelicRoster, RefusedUpgradesChangeNothing) {
    struct Case {
        const char* name;
        int level;
        int cards;
        int coins;
        bool toast;
    };
    // In the first three cases one condition fails while the others are met: 19 to 20 costs 100000
    // gold, so 99999 is one short, and level 5 needs 5 cards, so 4 is one short. Only the cap and
    // the missing gold are told to the player by a toast.
    const Case cases[] = {
        {"at the cap", 20, 50, 1000000, true},
        {"short of gold", 19, 19, 99999, true},
        {"short of cards", 5, 4, 1000000, false},
        {"not owned", 0, 5, 1000000, false},
    };
    // Lives through the setup calls of the loop too, so the empty list at the end also shows that
    // setting levels and cards directly raises no event.
    RelicChangeListener listener;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the marker back; otherwise the toast of an earlier case would count for this one.
        canvas->showToast(kNoToast, 0.f);
        RelicRoster::relicLevelStore().setLevel(3, c.level);
        RelicRoster::reservedCards().setReservedCards(3, c.cards);
        ResourceCoin::setValue(c.coins);
        EXPECT_FALSE(RelicRoster::upgradeRelic(relic(3)));
        EXPECT_EQ(level(3), c.level);
        EXPECT_EQ(cards(3), c.cards);
        EXPECT_EQ(ResourceCoin::value(), c.coins);
        EXPECT_EQ(toasted(), c.toast);
    }
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FLOAT_EQ(AchievementProgress::getCurrentValue(AchievementType::UpgradeArtifact), 0.f);
}

TEST_F(HelperRelicRoster, LastUpgradeReachesTheCap) {
    RelicRoster::relicLevelStore().setLevel(2, 19);
    // Cards and gold match the price exactly, so an upgrade must be allowed when it leaves nothing
    // over.
    RelicRoster::reservedCards().setReservedCards(2, 19);
    ResourceCoin::setValue(100000);
    EXPECT_TRUE(RelicRoster::upgradeRelic(relic(2)));
    EXPECT_EQ(level(2), 20);
    EXPECT_EQ(ResourceCoin::value(), 0);
    EXPECT_FALSE(RelicRoster::canUpgrade(relic(2)));
    EXPECT_TRUE(RelicRoster::relicLevelStore().isReachedMaxLevel(2));
}

TEST_F(HelperRelicRoster, OuterBuffHoldsEveryOwnedRelicAtItsLevel) {
    // Level 0 takes away the relic granted at the start, which leaves relic 1 as the only source
    // and one target in the map.
    RelicRoster::relicLevelStore().setLevel(2, 0);
    RelicRoster::relicLevelStore().setLevel(3, 0);
    BuffHolder base = RelicRoster::buildOutterBuff();
    EXPECT_EQ(base.map.size(), 1u) << "only relic 1 is owned";
    EXPECT_FLOAT_EQ(base.getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.05f);
    EXPECT_FLOAT_EQ(base.getBuffValue(BuffEntity::Hero, StatType::Atk).value, 0.f);

    // At level 3 relic 1 gives 0.05 + 2 x 0.01 = 0.07. Relic 2 grows every second level, so two
    // levels above the first add 10 once and give 110. Relic 3 at level 1 gives its starting
    // values.
    RelicRoster::relicLevelStore().setLevel(1, 3);
    RelicRoster::relicLevelStore().setLevel(2, 3);
    RelicRoster::relicLevelStore().setLevel(3, 1);
    BuffHolder grown = RelicRoster::buildOutterBuff();
    EXPECT_FLOAT_EQ(grown.getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.07f);
    EXPECT_FLOAT_EQ(grown.getBuffValue(BuffEntity::Hero, StatType::Hp).value, 110.f);
    EXPECT_FLOAT_EQ(grown.getBuffValue(BuffEntity::Coin, StatType::Atk).value, 2.f);
    EXPECT_FLOAT_EQ(grown.getBuffValue(BuffEntity::Enemy, StatType::Atk).percent, -0.03f);

    // Relic 1 is no longer equipped but still owned, so its 0.07 stays.
    RelicRoster::relicFormation().remove(0);
    EXPECT_FLOAT_EQ(RelicRoster::buildOutterBuff().getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.07f)
        << "the formation does not decide which owned relics count";
}

TEST_F(HelperRelicRoster, EffectTextHasOneLinePerBuffAtTheLevel) {
    const std::string one = RelicRoster::getStringRelicEffect(relic(1), 1);
    const std::string three = RelicRoster::getStringRelicEffect(relic(1), 3);
    // Looks for the digit only, 5 percent at level 1 and 7 percent at level 3, so the wording
    // around it may change freely.
    EXPECT_NE(one.find('5'), std::string::npos) << one;
    EXPECT_NE(three.find('7'), std::string::npos) << three;
    EXPECT_EQ(one.find('<'), std::string::npos) << "no highlight";
    const std::string both = RelicRoster::getStringRelicEffect(relic(3), 1);
    // Two buffs give two line breaks, so the last line ends with one as well.
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2) << both;
}

TEST_F(HelperRelicRoster, RandomRelicIsDrawnFromTheRegistry) {
    // Five counters let the id serve as the index; counter 0 must stay untouched because 0 is the
    // answer for an empty registry. 200 draws over four relics average 50 each, so more than 20 is
    // a loose bound.
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 200; ++i) ++seen[size_t(RelicRoster::getRandomRelicId())];
    EXPECT_EQ(seen[0], 0);
    for (int id = 1; id <= 4; ++id) EXPECT_GT(seen[size_t(id)], 20) << id;

    // With nothing to choose from, the call returns 0 and takes no random number, so later draws
    // keep their order.
    PersistenceAsset::install(std::make_unique<PersistenceAsset>());
    const uint64_t draws = Engine::Random::drawCount();
    EXPECT_EQ(RelicRoster::getRandomRelicId(), 0);
    EXPECT_EQ(Engine::Random::drawCount(), draws);
}

TEST(HelperRelicValueIncrement, GrowsOnceEveryIntervalOfLevels) {
    auto v = [](float value, float growth, int interval) {
        ValueIncrement i;
        i.value = value;
        i.incrementValue = growth;
        i.incrementInterval = interval;
        return i;
    };
    // The last argument multiplies the grown value, and growth is counted in whole intervals above
    // level 1. With value 1, growth 2 and interval 2, level 4 has one full interval: (1 + 2) x 1.5
    // = 4.5. Level 5 has two: (1 + 4) x 1.5 = 7.5.
    EXPECT_FLOAT_EQ(RelicRoster::getValueIncrement(v(1.f, 2.f, 2), 1, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(RelicRoster::getValueIncrement(v(1.f, 2.f, 2), 4, 1.5f), 4.5f);
    EXPECT_FLOAT_EQ(RelicRoster::getValueIncrement(v(1.f, 2.f, 2), 5, 1.5f), 7.5f);
    // An interval of 0 must not be divided by; the value stays 1 at level 9 and is only multiplied
    // by 2.
    EXPECT_FLOAT_EQ(RelicRoster::getValueIncrement(v(1.f, 2.f, 0), 9, 2.f), 2.f);
}

class HelperResearchProgress : public ::testing::Test {
protected:
    // Initialising the red beans also gives the first-run balance of 100 that one of the tests
    // reads.
    void SetUp() override {
        ResourceCoin::instance().init();
        ResourceRedBean::instance().init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    }
    // The list is static and would otherwise carry a ritual row into the next test.
    void TearDown() override { ResearchProgress::listSoulRitualInfo.clear(); }

    static BuffFormation buff(BuffEntity entity, StatType stat, float value, bool percent) {
        return BuffFormation(BuffTarget{entity, stat, Grade::None}, value, percent);
    }

    TestWorld world{5};
    CanvasGlobal* canvas = nullptr;
};

TEST_F(HelperResearchProgress, PricesRiseByRing) {
    // Beans go up by 10 every second ring, while gold starts at 1500 and rises by 8500 per ring:
    // ring 3 costs 20 beans and 1500 + 3 x 8500 = 27000 gold.
    const int beans[] = {10, 10, 20, 20, 30, 30};
    const int gold[] = {1500, 10000, 18500, 27000, 35500, 44000};
    for (int ring = 0; ring < 6; ++ring) {
        EXPECT_EQ(ResearchProgress::getAbilityPointPrice(ring), beans[ring]) << ring;
        EXPECT_EQ(ResearchProgress::getAbilityGoldPrice(ring), gold[ring]) << ring;
    }
}

TEST_F(HelperResearchProgress, LearningPaysBothPricesOrNothing) {
    auto* page = world.create("research")->addComponent<UiListItemAbility>();
    page->addAbility(0, buff(BuffEntity::Hero, StatType::Atk, 0.1f, true));
    // The ring sets the price, but the ability is unlocked by its position on the page, which is 1
    // here. The reference is taken from the last add, so the page does not change while it is in
    // use.
    const AbilityHolder& ringThree = page->addAbility(3, buff(BuffEntity::Hero, StatType::Hp, 50.f, false));
    EXPECT_EQ(ResourceRedBean::value(), 100) << "a first run starts with 100 red beans";

    struct Case {
        const char* name;
        int beans;
        int coins;
        bool learned;
    };
    // The successful case has to stay last, because an unlocked ability stays unlocked and the
    // refusals expect it locked. One resource at a time falls short by one: 19 of 20 beans, then
    // 26999 of 27000 gold.
    const Case cases[] = {
        {"short of red beans", 19, 50000, false},
        {"short of gold", 100, 26999, false},
        {"exactly enough", 20, 27000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->showToast(kNoToast, 0.f);
        ResourceRedBean::setValue(c.beans);
        ResourceCoin::setValue(c.coins);
        EXPECT_EQ(ResearchProgress::tryLearnAbility(ringThree), c.learned);
        EXPECT_EQ(ResearchProgress::isAbilityUnlocked(1), c.learned);
        EXPECT_FALSE(ResearchProgress::isAbilityUnlocked(0));
        // A refusal leaves both balances as they were, so beans are not spent when only the gold
        // is missing.
        EXPECT_EQ(ResourceRedBean::value(), c.learned ? 0 : c.beans);
        EXPECT_EQ(ResourceCoin::value(), c.learned ? 0 : c.coins);
        EXPECT_EQ(toasted(), !c.learned);
    }
}

TEST_F(HelperResearchProgress, ResearchBuffSumsTheLearnedAbilitiesOfThePage) {
    EXPECT_TRUE(ResearchProgress::buildResearchBuff().map.empty()) << "no page and no template";

    auto* page = world.create("research")->addComponent<UiListItemAbility>();
    page->addAbility(0, buff(BuffEntity::Hero, StatType::Atk, 0.1f, true));
    page->addAbility(1, buff(BuffEntity::Hero, StatType::Hp, 50.f, false));
    page->addAbility(1, buff(BuffEntity::Hero, StatType::Atk, 0.05f, true));
    EXPECT_TRUE(ResearchProgress::buildResearchBuff().map.empty());

    // Positions 0 and 2 both raise hero attack, so they merge into one entry of 0.1 + 0.05 = 0.15.
    // Position 1, the hit points, is still locked and adds nothing.
    ResearchProgress::setAbilityUnlocked(0);
    ResearchProgress::setAbilityUnlocked(2);
    BuffHolder learned = ResearchProgress::buildResearchBuff();
    EXPECT_EQ(learned.map.size(), 1u);
    EXPECT_FLOAT_EQ(learned.getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.15f);

    // Learning through the holder itself must set the same flag that buildResearchBuff reads.
    page->listHolder[1].learnAbility();
    EXPECT_FLOAT_EQ(ResearchProgress::buildResearchBuff().getBuffValue(BuffEntity::Hero, StatType::Hp).value, 50.f);
}

TEST_F(HelperResearchProgress, ResearchBuffFallsBackToThePageTemplate) {
    // No page exists in this world, so the abilities have to come from the template registered
    // under the page's prefab path. Unlock flags go by position, so flag 0 applies to the
    // template's first ability just as it would on a page.
    Engine::Templates::registerTemplate(AssetLoader::pathPrefabUiListItemAbility(), [] {
        auto root = Engine::GameObject::make("UiListItemAbility");
        root->addComponent<UiListItemAbility>()->addAbility(0, buff(BuffEntity::Coin, StatType::Atk, 3.f, false));
        return root;
    });
    ResearchProgress::setAbilityUnlocked(0);
    EXPECT_FLOAT_EQ(ResearchProgress::buildResearchBuff().getBuffValue(BuffEntity::Coin, StatType::Atk).value, 3.f);
}

TEST_F(HelperResearchProgress, TraitAndRitualFlagsAreKeptPerTypeAndId) {
    ResearchProgress::setTraitResearchUnlocked(ResearchType::Spell, 4);
    EXPECT_TRUE(ResearchProgress::isTraitResearchUnlocked(ResearchType::Spell, 4));
    EXPECT_FALSE(ResearchProgress::isTraitResearchUnlocked(ResearchType::Hero, 4));
    // 41 begins with the same digit as 4, so this catches a lookup that matches only part of the
    // id.
    EXPECT_FALSE(ResearchProgress::isTraitResearchUnlocked(ResearchType::Spell, 41));

    ResearchProgress::setSoulRitualChestClaimed(SoulRitualType::King, 2);
    EXPECT_TRUE(ResearchProgress::isSoulRitualChestClaimed(SoulRitualType::King, 2));
    EXPECT_FALSE(ResearchProgress::isSoulRitualChestClaimed(SoulRitualType::Mage, 2));

    EXPECT_EQ(ResearchProgress::getSoulRitualMaxUnlockedId(SoulRitualType::Dragon), 0);
    // One highest id is kept per ritual type, and items up to it count as unlocked: 5 is open, 6
    // is not.
    ResearchProgress::setSoulRitualMaxIdUnlocked(SoulRitualType::Dragon, 5);
    EXPECT_TRUE(ResearchProgress::isSoulRitualItemUnlocked(SoulRitualType::Dragon, 5));
    EXPECT_FALSE(ResearchProgress::isSoulRitualItemUnlocked(SoulRitualType::Dragon, 6));
    // Searching backwards from position 0 can match only at the start, so this tests that the name
    // begins with Divine.
    EXPECT_EQ(ResearchProgress::getSoulRitualPassName(SoulRitualType::Divine).rfind("Divine", 0), 0u);
}

TEST_F(HelperResearchProgress, LaterRitualsOpenWhenThePreviousReachesTheirUnlockItem) {
    EXPECT_TRUE(ResearchProgress::isSoulRitualUnlocked(SoulRitualType::Mage));
    EXPECT_FALSE(ResearchProgress::isSoulRitualUnlocked(SoulRitualType::Dragon)) << "no row";
    EXPECT_FALSE(ResearchProgress::isRitualPassPurchased(SoulRitualType::Mage));

    // The row says Dragon opens once the ritual before it, Mage, has reached item 3. Mage at 2
    // keeps it shut and Mage at 3 opens it. King has no row and stays shut throughout.
    ResearchProgress::listSoulRitualInfo = {{SoulRitualType::Dragon, 3, PackageType::None}};
    ASSERT_TRUE(ResearchProgress::getSoulRitualInfo(SoulRitualType::Dragon));
    EXPECT_FALSE(ResearchProgress::getSoulRitualInfo(SoulRitualType::King));
    ResearchProgress::setSoulRitualMaxIdUnlocked(SoulRitualType::Mage, 2);
    EXPECT_FALSE(ResearchProgress::isSoulRitualUnlocked(SoulRitualType::Dragon));
    ResearchProgress::setSoulRitualMaxIdUnlocked(SoulRitualType::Mage, 3);
    EXPECT_TRUE(ResearchProgress::isSoulRitualUnlocked(SoulRitualType::Dragon));
    EXPECT_FALSE(ResearchProgress::isSoulRitualUnlocked(SoulRitualType::King));
}

} // namespace
