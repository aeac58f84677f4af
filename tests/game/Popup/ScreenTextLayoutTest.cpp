#include <gtest/gtest.h>

#include <string>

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

class ScreenTextLayout : public RunPopupFixture {
protected:
    Engine::GameObject* canvasRun() const {
        return Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBattle)->findRoot("CanvasRun");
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

} // namespace
