#pragma once
#include <gtest/gtest.h>

#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/SettingsStore.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include <filesystem>
#include <set>

#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include <algorithm>

namespace Keldo::Testing {

// The design position of the middle of a widget, as the player's finger finds it.
inline Engine::Vec2 centreOf(Engine::GameObject* part) {
    auto* rect = static_cast<Engine::RectTransform*>(part->transform());
    Engine::Canvas* canvas = part->getComponentInParent<Engine::Canvas>();
    const Engine::Vec2 centre = rect->worldRect().center();
    return canvas ? canvas->rootCanvas()->worldToCanvas({centre.x, centre.y, 0}) : centre;
}

// Scrolls the scroll view holding `part` until the part's top sits at the top of its view (as
// far as the scroll goes).
inline void scrollIntoView(Engine::GameObject* part) {
    Engine::ScrollView* view = part ? part->getComponentInParent<Engine::ScrollView>() : nullptr;
    if (!view) return;
    const Engine::Rect content = view->content()->worldRect();
    const Engine::Rect viewport = static_cast<Engine::RectTransform*>(view->gameObject()->transform())->worldRect();
    const Engine::Rect target = static_cast<Engine::RectTransform*>(part->transform())->worldRect();
    const float range = content.height - viewport.height;
    if (range <= 0) return;
    view->setVerticalNormalizedPosition(std::clamp(1.f - (content.yMax() - target.yMax() - 10.f) / range, 0.f, 1.f));
}

// Finds the active scene's widget with that id, or a popup's under the global canvas' root.
inline Engine::GameObject* findWidget(Engine::GameObject* root, const std::string& id) {
    return root ? root->findDescendant(id) : nullptr;
}

// Renders the frame to build/screenshots/<name>.png and reads it back; the picture must have
// more than a few colours (a blank or one-colour frame fails).
inline void expectScreenshot(Engine::Testing::TestWorld& world, const std::string& name,
                             Engine::ImageFile* picture = nullptr) {
    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / (name + ".png")).string();
    ASSERT_TRUE(Engine::renderToPng(world.engine().drawList(), shot, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(shot, image));
    std::set<uint32_t> colours;
    for (int y = 0; y < int(Engine::kDesignHeight); y += 16)
        for (int x = 0; x < int(Engine::kDesignWidth); x += 16) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 12u) << shot << " looks blank";
    if (picture) *picture = std::move(image);
}

// A returning player's game started from its loading screen and standing in the lobby, with
// the lobby's start-up sequence done. No start-up popups come: this is the first session.
class LobbyWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PreferenceStore::setBool(SettingsStore::kPresentedTutorialKey, true);
        registerGameScenes();
        Engine::SceneManager::loadSceneNow(kStartSceneName);
        world.advance(5.6);
        ASSERT_EQ(Engine::SceneManager::activeScene()->name(), SceneSwitcher::kSceneLobby);
        world.advance(1.0);
        panel = LobbyMainPanel::instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isInitialised());
    }

    Engine::GameObject* lobbyRoot() const {
        return Engine::SceneManager::activeScene()->findRoot("CanvasLocal");
    }
    Engine::GameObject* widget(const std::string& id) const {
        Engine::GameObject* part = findWidget(lobbyRoot(), id);
        EXPECT_NE(part, nullptr) << id;
        return part;
    }
    void tap(const std::string& id) {
        Engine::GameObject* part = widget(id);
        if (!part) return;
        world.tap(centreOf(part));
        world.steps(2);
    }
    // The popups live on the global canvas, not in the lobby's.
    Engine::GameObject* inPopups(const std::string& id) const {
        Engine::GameObject* part = findWidget(CanvasGlobal::instance()->gameObject(), id);
        EXPECT_NE(part, nullptr) << id;
        return part;
    }
    void tapInPopups(const std::string& id) {
        if (Engine::GameObject* part = inPopups(id)) {
            world.tap(centreOf(part));
            world.steps(2);
        }
    }

    Engine::Testing::TestWorld world;
    LobbyMainPanel* panel = nullptr;
};

} // namespace Keldo::Testing
