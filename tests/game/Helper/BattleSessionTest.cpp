/*
 * Checks how BattleSession starts a run and the rules it applies during one. Entering a stage or
 * dungeon sets the stage id, takes stamina or a ticket and fades to the board scene; the fixture
 * watches the id, the balances, the toasts and the fade. The rule tests call its static functions
 * directly for play modes, levels, time scale, effect times, prices and enemy lists. Much of this
 * state is static, so tests that change the time scale or install getters put them back. The last
 * fixture adds up buffs from relics and research.
 */
#include <gtest/gtest.h>

#include "Popup/PopupBuyStamina.h"
#include "Templates/PopupTemplates.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/UiListItemAbility.h"
#include "Helper/BattleSession.h"
#include "Helper/DungeonProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResearchProgress.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassTracker.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Keldo;
using Engine::SceneManager;
using Engine::Testing::TestWorld;

namespace {

// Shown as a toast beforehand so that "no new toast" can be tested by comparing the text.
const char* const kNoToast = "-";
// A power of two, so adding up steps gives exact times: 5 steps are 0.625 s.
const float kDt = 0.125f;

// Counts the events heard between its construction and destruction; the destructor takes it off
// the bus before its memory goes away.
struct TimeScaleEvents : IEventListener<OnTimeScaleChangedEvent> {
    int count = 0;
    TimeScaleEvents() { EventBus::AddListener<OnTimeScaleChangedEvent>(this); }
    ~TimeScaleEvents() override { EventBus::RemoveListener<OnTimeScaleChangedEvent>(this); }
    void OnEvent(OnTimeScaleChangedEvent) override { ++count; }
};

// Prepares everything an entry touches: a board scene to load, the popup templates, a canvas,
// stamina and the three kinds of ticket.
class HelperBattleSession : public ::testing::Test {
protected:
    void SetUp() override {
        // The board is a single empty root object, so a test can see that the scene was loaded
        // without starting a game in it.
        SceneManager::registerScene(SceneSwitcher::kSceneBoard, [](Engine::Scene& scene) { scene.createRoot("Board"); });
        StartupLists::replace(StartupWork{});
        world.create("Startup")->addComponent<InitScript>();
        registerPopupTemplates();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        // Also makes sure a last toast exists, because lastToast() below reads it without a null
        // check.
        canvas->showToast(kNoToast, 1.5f);
        SurvivalPassTracker::init();
        StaminaStore::init();
        ResourceGoldDungeonTicket::instance().init();
        ResourceSoulDungeonTicket::instance().init();
        ResourceTimeDungeonTicket::instance().init();
        // The stage id is static and would otherwise carry over from an earlier test.
        BattleSession::setStageId(0);
        world.step(kDt);
        world.clearLog();
    }
    // The start-up lists are shared with other tests and outlive this fixture.
    void TearDown() override { StartupLists::restore(); }

    // The transition object is active as soon as a switch is requested, before the scene itself is
    // loaded.
    bool switchingToBoard() const { return canvas->groupSceneTransition->gameObject()->activeSelf(); }
    // Moves the world on by 0.625 s, so call it after the checks that look at the moment of entry.
    bool boardLoadedAfterFade() {
        world.steps(5, kDt);
        return SceneManager::getSceneByName(SceneSwitcher::kSceneBoard) != nullptr;
    }
    const std::string& lastToast() const { return canvas->lastToast()->message; }
    bool buyStaminaOpened() const { return canvas->isAlreadyShown<PopupBuyStamina>(); }

    TestWorld world;
    CanvasGlobal* canvas = nullptr;
};

} // namespace

// The argument counts from 0 while stage ids count from 1: entering 0 plays stage 1. The cost is
// 30 - 25 = 5 stamina.
TEST_F(HelperBattleSession, EnteringAStagePaysFiveStaminaAndFadesToTheBoard) {
    ASSERT_EQ(StaminaStore::stamina(), 30);
    EXPECT_TRUE(BattleSession::checkToEnterGameStage(0));
    EXPECT_EQ(BattleSession::stageId(), 1);
    EXPECT_EQ(StaminaStore::stamina(), 25);
    EXPECT_TRUE(switchingToBoard());
    EXPECT_FALSE(buyStaminaOpened());
    EXPECT_TRUE(boardLoadedAfterFade());
}

// The stage is chosen before the stamina is checked, so a refused entry still leaves stage 4
// selected. The 4 stamina stay untouched.
TEST_F(HelperBattleSession, ShortOfStaminaOpensTheBuyPopupButKeepsTheStage) {
    StaminaStore::setStamina(4);
    EXPECT_FALSE(BattleSession::checkToEnterGameStage(3));
    EXPECT_EQ(BattleSession::stageId(), 4);
    EXPECT_EQ(StaminaStore::stamina(), 4);
    EXPECT_EQ(lastToast(), StaminaStore::kInsufficientText);
    EXPECT_TRUE(buyStaminaOpened());
    EXPECT_FALSE(switchingToBoard());
    EXPECT_FALSE(boardLoadedAfterFade());

    // Exactly 5 is enough and leaves 0.
    StaminaStore::setStamina(5);
    EXPECT_TRUE(BattleSession::checkToEnterGameStage(3));
    EXPECT_EQ(StaminaStore::stamina(), 0);
}

// The thousands of the id choose the ticket: 1001 takes gold, 2004 and 2010 take soul, 3001 takes
// time. The other two kinds must stay at 1.
TEST_F(HelperBattleSession, EnteringADungeonPaysItsTicketAndPlaysTheDungeonStage) {
    struct Case {
        int stageId;
        int gold, soul, time; // tickets left; each kind starts at 1
    };
    const Case cases[] = {
        {1001, 0, 1, 1},
        {2004, 1, 0, 1},
        {2010, 1, 0, 1},
        {3001, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ResourceGoldDungeonTicket::setValue(1);
        ResourceSoulDungeonTicket::setValue(1);
        ResourceTimeDungeonTicket::setValue(1);
        // Starts each case from a campaign stage, so an id that was not replaced would be noticed.
        BattleSession::setStageId(3);
        StageInfo info;
        info.stageId = c.stageId;
        EXPECT_TRUE(BattleSession::checkToEnterGameDungeon(info)) << c.stageId;
        EXPECT_EQ(BattleSession::stageId(), c.stageId) << "the run must play the dungeon, not the last stage";
        EXPECT_EQ(BattleSession::getPlayMode(BattleSession::stageId()), PlayMode::Dungeon);
        EXPECT_EQ(ResourceGoldDungeonTicket::value(), c.gold) << c.stageId;
        EXPECT_EQ(ResourceSoulDungeonTicket::value(), c.soul) << c.stageId;
        EXPECT_EQ(ResourceTimeDungeonTicket::value(), c.time) << c.stageId;
        // A dungeon costs only its ticket; the stamina stays full.
        EXPECT_EQ(StaminaStore::stamina(), 30);
        EXPECT_TRUE(switchingToBoard());
        // Gives the fade 12 * 0.125 = 1.5 s before the next case asks for a switch again.
        world.steps(12, kDt);
    }
    // The index inside a dungeon counts from 0, so index 3 is the fourth soul stage, 2004.
    EXPECT_EQ(DungeonProgress::getStageInfo(DungeonType::Soul, 3).stageId, 2004);
}

// Unlike a campaign stage, a refused dungeon leaves the selected stage at 3. A missing ticket is
// told by a toast; an id that belongs to no dungeon is refused silently.
TEST_F(HelperBattleSession, DungeonEntryWithoutATicketOrOfNoDungeonChangesNothing) {
    BattleSession::setStageId(3);
    ResourceSoulDungeonTicket::setValue(0);
    StageInfo soul;
    soul.stageId = 2001;
    EXPECT_FALSE(BattleSession::checkToEnterGameDungeon(soul));
    EXPECT_NE(lastToast(), kNoToast);
    EXPECT_EQ(BattleSession::stageId(), 3);

    // Puts the marker back, as the refusal above has replaced it.
    canvas->showToast(kNoToast, 1.5f);
    StageInfo unknown;
    unknown.stageId = 4000;
    EXPECT_FALSE(BattleSession::checkToEnterGameDungeon(unknown));
    EXPECT_EQ(lastToast(), kNoToast);
    // Gold and time still hold one ticket each.
    EXPECT_EQ(ResourceGoldDungeonTicket::value() + ResourceTimeDungeonTicket::value(), 2);
    EXPECT_EQ(BattleSession::stageId(), 3);
    EXPECT_FALSE(switchingToBoard());

    // A dungeon id whose stage has no data is refused before its ticket is taken.
    ResourceSoulDungeonTicket::setValue(1);
    StageInfo missing;
    missing.stageId = 2500;
    // Must be announced before the call that logs it.
    world.expectError("dungeon stage 2500 has no stage data");
    EXPECT_FALSE(BattleSession::checkToEnterGameDungeon(missing));
    EXPECT_EQ(ResourceSoulDungeonTicket::value(), 1);
    EXPECT_EQ(BattleSession::stageId(), 3);
    EXPECT_FALSE(switchingToBoard());
}

// The cases sit on the borders: 1 to 999 is a campaign stage, 1000 to 9999 a dungeon, 10000 the
// magic tower, and zero or less is no mode.
TEST(HelperBattleSessionRules, PlayModeByStageId) {
    const std::pair<int, PlayMode> cases[] = {{1, PlayMode::Stage},      {6, PlayMode::Stage},
                                              {999, PlayMode::Stage},    {1000, PlayMode::Dungeon},
                                              {9999, PlayMode::Dungeon}, {10000, PlayMode::MagicTower},
                                              {0, PlayMode::None},       {-5, PlayMode::None}};
    for (const auto& [id, mode] : cases) EXPECT_EQ(BattleSession::getPlayMode(id), mode) << id;
}

// A dungeon's enemies are levelled by the stage's place in its dungeon, as a campaign stage's by
// its number: levelled by the id, the gold dungeon's first stage fought level-1001 enemies.
TEST(HelperBattleSessionRules, EnemiesOfADungeonStageAreLevelledByItsPlaceInTheDungeon) {
    // The level is what remains after the thousands are taken off: 2004 gives 4 and 1010 gives 10,
    // while campaign ids stay as they are.
    const std::pair<int, int> cases[] = {{1, 1}, {6, 6}, {1001, 1}, {1010, 10}, {2001, 1}, {2004, 4}, {3001, 1}};
    for (const auto& [id, level] : cases) EXPECT_EQ(BattleSession::getStageEnemyLevel(id), level) << id;
}

// Setting 2 and then 1 leaves 2 as the previous value, with one event for each call.
TEST(HelperBattleSessionRules, TimeScaleKeepsThePreviousValueAndAnnouncesEachChange) {
    TestWorld world;
    TimeScaleEvents events;
    BattleSession::setTimeScale(2.f);
    BattleSession::setTimeScale(1.f);
    EXPECT_EQ(BattleSession::timeScale(), 1.f);
    EXPECT_EQ(BattleSession::lastTimeScale(), 2.f);
    EXPECT_EQ(events.count, 2);
    // Going back to the previous scale changes the value without an event, so the count stays at
    // 2. Listeners do not hear of this change.
    BattleSession::setLastTimeScale();
    EXPECT_EQ(BattleSession::timeScale(), 2.f);
    EXPECT_EQ(events.count, 2);
    // The scale is static, so normal speed is put back for later tests.
    BattleSession::setTimeScale(1.f);
}

// The end is the current time plus the duration: 42 + 3 = 45. A negative duration means no end and
// gives a fixed far value, whatever its size.
TEST(HelperBattleSessionRules, EffectEndTimeOnTheRunClock) {
    float clock = 42.f;
    BattleSession::setTimeGetter([&clock] { return clock; }, [] { return 0.1f; });
    EXPECT_EQ(BattleSession::getEffectEndTime(0.f), 42.f);
    EXPECT_EQ(BattleSession::getEffectEndTime(3.f), 45.f);
    EXPECT_EQ(BattleSession::getEffectEndTime(-1.f), 10000000.f);
    // A much later clock shows that the far value is not added to the current time.
    clock = 1e6f;
    EXPECT_EQ(BattleSession::getEffectEndTime(-0.5f), 10000000.f);
    // The getter refers to the local clock variable, so it must be removed before that variable
    // goes out of scope.
    BattleSession::setTimeGetter({}, {});
}

// The count goes up by one per boost, and the tenth is the first to make it permanent.
TEST(HelperBattleSessionRules, SpeedBoostIsPermanentFromTheTenth) {
    TestWorld world;
    for (int i = 1; i <= 10; ++i) {
        BattleSession::increaseSpeedBoostAppliedCount();
        EXPECT_EQ(BattleSession::isClaimedSpeedBoostPermanently(), i >= 10) << i;
    }
    EXPECT_EQ(BattleSession::getSpeedBoostAppliedCount(), 10);
}

TEST(HelperBattleSessionRules, PricesByGrade) {
    // No grade has the price 0 instead of being an error.
    const std::pair<Grade, int> cases[] = {
        {Grade::Common, 50}, {Grade::Rare, 250}, {Grade::Epic, 1000}, {Grade::Legendary, 2500}, {Grade::None, 0}};
    for (const auto& [grade, price] : cases) EXPECT_EQ(BattleSession::getPrice(grade), price);
}

TEST(HelperBattleSessionRules, EnemyListHelpersReuseTheirScratchLists) {
    TestWorld world;
    std::vector<Enemy*> enemies;
    int slots[4];
    // The pointers are only addresses of ints, made to be compared. The list helpers must not look
    // inside the enemies, or this test would read invalid objects.
    for (int& s : slots) enemies.push_back(reinterpret_cast<Enemy*>(&s));

    // A null list and an empty one to sample both give null, so callers must check the result
    // before using it.
    EXPECT_EQ(BattleSession::extractToListNonAlloc(nullptr), nullptr);
    const std::vector<Enemy*> empty;
    EXPECT_EQ(BattleSession::sampleNonAlloc(&empty, 2), nullptr);

    std::vector<Enemy*>* copy = BattleSession::extractToListNonAlloc(&enemies);
    EXPECT_EQ(*copy, enemies);
    // A count of -1 means up to the end. The slice comes back in the same list object as the copy
    // above, so the earlier result is overwritten: keep a copy if it is needed after the next
    // call.
    std::vector<Enemy*>* slice = BattleSession::sliceNonAlloc(&enemies, 1, -1);
    EXPECT_EQ(slice, copy);
    EXPECT_EQ(*slice, std::vector<Enemy*>(enemies.begin() + 1, enemies.end()));
    // Start 1 and count 2 give the elements at index 1 and 2.
    EXPECT_EQ(*BattleSession::sliceNonAlloc(&enemies, 1, 2), std::vector<Enemy*>(enemies.begin() + 1, enemies.begin() + 3));

    const std::vector<Enemy*> three(enemies.begin(), enemies.begin() + 3);
    // Asking for 5 out of 3 gives all 3, without repeats. The result is copied out of the reused
    // list, and both sides are sorted because the order of a sample is not fixed.
    std::vector<Enemy*> sample = *BattleSession::sampleNonAlloc(&three, 5);
    ASSERT_EQ(sample.size(), 3u);
    std::sort(sample.begin(), sample.end());
    std::vector<Enemy*> sorted = three;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sample, sorted);
    EXPECT_EQ(BattleSession::sampleNonAlloc(&enemies, 2)->size(), 2u);
}

// The installed asset registry is global, so it is removed after the test.
class HelperBattleSessionBuff : public ::testing::Test {
protected:
    void TearDown() override { PersistenceAsset::install(nullptr); }
    TestWorld world;
};

// Flat and percentage buffs are summed apart: attack gets 0.05 from the relic and 0.1 from
// research, health gets a flat 50.
TEST_F(HelperBattleSessionBuff, OuterBuffAddsOwnedRelicsAndLearnedResearch) {
    auto registry = std::make_unique<PersistenceAsset>();
    RelicAsset relic;
    relic.id = 1;
    ValueIncrement atk;
    atk.value = 0.05f;
    atk.isPercentage = true;
    relic.listBuffFormation = {BuffIncrement(BuffTarget{BuffEntity::Hero, StatType::Atk, Grade::None}, atk)};
    RelicAsset notOwned = relic;
    notOwned.id = 3;
    registry->listRelic = {relic, notOwned};
    PersistenceAsset::install(std::move(registry));
    auto roster = std::make_unique<RelicRoster>();
    roster->lateInit();
    // Level 0 marks relic 3 as not owned. It carries the same buff as relic 1, so counting it by
    // mistake would give 0.2 instead of 0.15.
    RelicRoster::relicLevelStore().setLevel(3, 0);

    auto* page = world.create("research")->addComponent<UiListItemAbility>();
    page->addAbility(0, BuffFormation(BuffTarget{BuffEntity::Hero, StatType::Hp, Grade::None}, 50.f, false));
    page->addAbility(0, BuffFormation(BuffTarget{BuffEntity::Hero, StatType::Hp, Grade::None}, 7.f, false));
    page->addAbility(0, BuffFormation(BuffTarget{BuffEntity::Hero, StatType::Atk, Grade::None}, 0.1f, true));
    // Abilities are numbered in the order they were added. Number 1 stays locked, so its 7 health
    // must be missing: 50, not 57.
    ResearchProgress::setAbilityUnlocked(0);
    ResearchProgress::setAbilityUnlocked(2);

    const BuffHolder outer = BattleSession::buildOutterBuff();
    EXPECT_FLOAT_EQ(outer.getBuffValue(BuffEntity::Hero, StatType::Atk).percent, 0.15f)
        << "owned relic 1 and research ability 2; relic 3 is not owned";
    EXPECT_FLOAT_EQ(outer.getBuffValue(BuffEntity::Hero, StatType::Hp).value, 50.f);
}
