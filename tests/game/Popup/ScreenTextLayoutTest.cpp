#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Game/Accessories/HeroSpinePreview.h"
#include "AssetData/MagicCardAsset.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Meta/MetaPooler.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "Popup/PopupPowerWheel.h"
#include "Popup/PopupResult.h"
#include "engine/render/SpriteImages.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/UiSpec.h"
#include "tests/engine/ui/TestSupport.h"
#include "engine/render/Camera.h"
#include "tests/game/Popup/RunPopupFixture.h"
#include "tests/game/Popup/TextLayoutCheck.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

std::string joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += "\n  " + f;
    return out;
}

// The check itself: two texts on one spot, and one taller than its box, are both reported.
TEST(TextLayoutCheck, ReportsTextsThatCoverEachOtherOrLeaveTheirBox) {
    Engine::Testing::TestWorld world;
    auto root = Engine::buildUi(Engine::UiNode{
        .id = "root", .kind = Engine::UiKind::Panel, .rect = Engine::UiRect::center({600, 400}),
        .children = {Engine::UiNode{.id = "a", .kind = Engine::UiKind::Text, .rect = Engine::UiRect::center({300, 60}), .text = "Round 1/4"},
                     Engine::UiNode{.id = "b", .kind = Engine::UiKind::Text, .rect = Engine::UiRect::center({300, 60}), .text = "SLOT"},
                     Engine::UiNode{.id = "tall", .kind = Engine::UiKind::Text, .rect = Engine::UiRect::center({560, 500}, {0, 300}),
                                    .text = "Boss round 4/4"}}});
    Engine::GameObject* canvas = Engine::UiTest::makeCanvas();
    Engine::GameObject* placed = Engine::GameObject::attach(std::move(root), canvas->transform());
    world.step();
    const auto faults = Keldo::Testing::textLayoutFaults(placed);
    ASSERT_EQ(faults.size(), 2u) << joined(faults);
    EXPECT_NE(faults[0].find("covers"), std::string::npos);
    EXPECT_NE(faults[1].find("leaves its parent"), std::string::npos);
}

class ScreenTextLayout : public RunPopupFixture {
protected:
    Engine::GameObject* canvasRun() const {
        return Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
    }
};

// The board's HUD as a player reads it: no text covers another, none leaves its box.
TEST_F(ScreenTextLayout, TheBoardHud) {
    world.advance(1.0, kDt);
    const auto faults = Keldo::Testing::textLayoutFaults(canvasRun());
    EXPECT_TRUE(faults.empty()) << joined(faults);
    // The bonus-card slots lie apart from each other, from the die and from the round's title.
    auto rectOf = [&](const std::string& id) {
        return dynamic_cast<Engine::RectTransform*>(find(canvasRun(), id)->transform())->worldRect();
    };
    const Engine::Rect die = rectOf("diceImage");
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    Engine::GameObject* title = map->round()->gameObject()->findDescendant("RoundTitle");
    ASSERT_NE(title, nullptr);
    const Engine::Vec2 titleAt = camera->worldToScreen(title->transform()->position());
    for (int i = 0; i < 4; ++i) {
        const Engine::Rect slot = rectOf("hole" + std::to_string(i));
        EXPECT_FALSE(slot.overlaps(die)) << i;
        EXPECT_FALSE(slot.overlaps(Engine::Rect{titleAt.x - 150, titleAt.y - 30, 300, 60})) << "the round's title, slot " << i;
        for (int j = i + 1; j < 4; ++j) EXPECT_FALSE(slot.overlaps(rectOf("hole" + std::to_string(j)))) << i << " " << j;
    }
    shoot("board_hud");
}

// The run's popups and the result: their texts as read over the board. Faults of a popup's
// look are listed by the run (they are fixed where each popup's look is kept).
struct PopupScreen {
    const char* name;
    TileEventType tile;
};

class RunPopupTextLayout : public ScreenTextLayout, public ::testing::WithParamInterface<PopupScreen> {};

TEST_P(RunPopupTextLayout, NoTextCoversAnotherOrLeavesItsBox) {
    const PopupScreen& screen = GetParam();
    rollOnto(screen.tile);
    world.advance(2.5, kDt);
    Popup* top = MetaPopupQueueIngame::instance() ? MetaPopupQueueIngame::instance()->currentPopup() : nullptr;
    ASSERT_NE(top, nullptr) << "the tile opens its popup";
    const auto faults = Keldo::Testing::textLayoutFaults(top->gameObject());
    shoot(std::string("layout_") + screen.name);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

INSTANTIATE_TEST_SUITE_P(RunPopups, RunPopupTextLayout,
                         ::testing::Values(PopupScreen{"village", TileEventType::Village}, PopupScreen{"camp", TileEventType::Barrack},
                                           PopupScreen{"card_shop", TileEventType::MagicShop}, PopupScreen{"healer", TileEventType::Health},
                                           PopupScreen{"roulette", TileEventType::GoldenRoulette},
                                           PopupScreen{"statue", TileEventType::Fortune}, PopupScreen{"rescue", TileEventType::Rescue},
                                           PopupScreen{"tower", TileEventType::TowerClimbing}),
                         [](const ::testing::TestParamInfo<PopupScreen>& p) { return std::string(p.param.name); });

// The result after a won run, once every reward has shown, and the power wheel before and after
// its spins: amounts under their icons, cells and captions apart.
TEST_F(ScreenTextLayout, TheResultAfterAWonRun) {
    gc->endGame(GameResult::Win);
    Engine::GameObject* ui = waitFor<PopupResult>(3.0);
    ASSERT_NE(ui, nullptr);
    world.advance(3.0, kDt); // every reward revealed
    const auto faults = Keldo::Testing::textLayoutFaults(ui);
    shoot("layout_result");
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(ScreenTextLayout, ThePowerWheelBeforeAndAfterItsSpins) {
    showPopupPowerWheel(*CanvasGlobal::instance());
    Engine::GameObject* ui = waitFor<PopupPowerWheel>();
    ASSERT_NE(ui, nullptr);
    world.advance(0.5, kDt);
    auto faults = Keldo::Testing::textLayoutFaults(ui);
    shoot("layout_power_wheel");
    EXPECT_TRUE(faults.empty()) << joined(faults);
    ASSERT_TRUE(tap(ui, "buttonSpin", 0.1));
    auto* wheel = ui->getComponent<PopupPowerWheel>();
    for (int i = 0; i < 600 && !wheel->spinsDone(); ++i) world.step(kDt);
    world.advance(1.0, kDt);
    faults = Keldo::Testing::textLayoutFaults(ui);
    shoot("layout_power_wheel_rewards");
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Every sprite of the board, in the first round and in the boss round, is drawn as a picture:
// a name without one is drawn as its initials ("TBD"), which a player reads as a debug word.
TEST_F(ScreenTextLayout, TheBoardAndTheBossRoundShowPicturesNotInitials) {
    auto unpictured = [&] {
        world.step(kDt);
        std::set<std::string> names;
        for (const Engine::DrawCommand& c : world.engine().drawList().commands())
            if (c.kind == Engine::DrawCommand::Kind::Sprite && !c.text.empty() && !Engine::SpriteTable::entries().count(c.text) &&
                !Engine::SpriteImages::find(c.text))
                names.insert(c.text);
        return names;
    };
    world.advance(1.0, kDt);
    EXPECT_EQ(unpictured(), std::set<std::string>{});
    shoot("board_pictures");
    while (!map->isLastRound()) ASSERT_TRUE(map->onReachedRound());
    map->loadRound();
    world.advance(1.0, kDt);
    EXPECT_EQ(unpictured(), std::set<std::string>{});
    // The fifteenth roll breaks every tile: each bursts where it lies and shows its broken floor.
    for (int i = 0; i < map->round()->tileCount(); ++i) map->round()->tileAt(i)->setTileBroken();
    world.step(kDt);
    MetaPooler* pooler = MetaPooler::instance();
    ASSERT_NE(pooler, nullptr);
    int bursts = 0;
    for (int i = 0; i < map->round()->tileCount(); ++i) {
        Tile* tile = map->round()->tileAt(i);
        EXPECT_TRUE(tile->tileBroken->activeInHierarchy());
        EXPECT_FALSE(tile->eventContainer->gameObject()->activeInHierarchy());
    }
    std::function<void(Engine::GameObject*)> count = [&](Engine::GameObject* g) {
        if (g->name().rfind("FxTileBroken", 0) == 0 && g->name().find(MetaPooler::kPoolSuffix) == std::string::npos &&
            g->activeInHierarchy())
            ++bursts;
        for (int i = 0; i < g->transform()->childCount(); ++i) count(g->transform()->child(i)->gameObject());
    };
    count(pooler->gameObject());
    EXPECT_EQ(bursts, map->round()->tileCount()) << "one burst per tile";
    EXPECT_EQ(unpictured(), std::set<std::string>{});
    shoot("boss_round_broken");
    world.advance(1.0, kDt);
    bursts = 0;
    count(pooler->gameObject());
    EXPECT_EQ(bursts, 0) << "the bursts go back to their pool";
}

// The token stands over the icon of the tile it is on, not under it.
TEST_F(ScreenTextLayout, TheTokenIsDrawnOverItsTilesIcon) {
    Tile* tile = map->heroInMap()->currentTargetTile();
    ASSERT_NE(tile, nullptr);
    tile->setAndLoadEvent(TileEventType::Coin);
    world.advance(0.5, kDt);
    HeroSpinePreview* preview = map->heroInMap()->heroPreview();
    ASSERT_TRUE(preview && preview->skeleton);
    const std::string figure = preview->skeleton->picture;
    int icon = -1, token = -1;
    const auto& commands = world.engine().drawList().commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind != Engine::DrawCommand::Kind::Sprite) continue;
        if (commands[i].text == "event Coin") icon = int(i);
        if (commands[i].text == figure) token = int(i);
    }
    ASSERT_GE(icon, 0);
    ASSERT_GE(token, 0) << figure;
    EXPECT_GT(token, icon) << "the figure is drawn after (over) the icon";
    shoot("token_over_icon");
}

// The board's holder has the frames and the colour of every grade a hero or a card can have,
// each frame a picture.
TEST_F(ScreenTextLayout, TheBoardHasTheLookOfEveryGrade) {
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    ASSERT_NE(holder, nullptr);
    std::set<Grade> grades;
    for (const HeroAsset& h : PersistenceAsset::instance().listHero) grades.insert(h.grade);
    for (const MagicCardAsset& c : PersistenceAsset::instance().listMagicCardAsset) grades.insert(c.grade);
    ASSERT_FALSE(grades.empty());
    for (Grade g : grades) {
        SCOPED_TRACE(std::string(enumName(g)));
        for (const auto* frames : {&holder->mapGradeMagicCardInventory, &holder->mapFrameGradeCardBattle, &holder->mapFrameHeroPreview}) {
            ASSERT_TRUE(frames->count(g));
            EXPECT_TRUE(Engine::SpriteTable::entries().count(frames->at(g))) << frames->at(g);
        }
        EXPECT_TRUE(holder->mapGradeColor.count(g));
    }
}

// A tap on the board's token makes its figure attack, then it idles again.
class BoardToken : public RunPopupFixture {};

TEST_F(BoardToken, ATapOnTheTokenPlaysAnAttack) {
    world.advance(1.0, kDt);
    HeroSpinePreview* preview = map->heroInMap()->heroPreview();
    ASSERT_TRUE(preview && preview->skeleton);
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const Engine::Vec3 at = preview->transform()->position() + Engine::Vec3{0, 0.45f, 0};
    world.tap(camera->worldToScreen(at));
    world.step(kDt);
    const Engine::TrackEntry* entry = preview->skeleton->current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "attack");
    world.advance(3.0, kDt);
    entry = preview->skeleton->current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "idle") << "back to idle after the attack";
}

} // namespace
