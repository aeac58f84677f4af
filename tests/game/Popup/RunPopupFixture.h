#pragma once
#include <gtest/gtest.h>

#include "Meta/MetaTutorialGameplay.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/store/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/Round.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "Helper/BattleSession.h"
#include "Helper/StorePurchases.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/StageOneRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo::Testing {

// A run of stage 1 on the board scene, played through taps: the start heroes are claimed
// through the offer's claim button, then each test puts a tile kind after the token and rolls
// onto it, and answers the tile's popup by tapping its widgets by id.
class RunPopupFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        prepareStageOneRun(world, kDt, true);
        StorePurchases::init(); // no ad-free flag left from another test
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        world.step(kDt);
        if (GcVanto* controller = GcVanto::instance()) arrange(*controller);
        gc = waitForRunClock(world, kDt);
        ASSERT_TRUE(gc && gc->stageMap());
        map = gc->stageMap();
        dice = UiRollingDice::instance();
        player = PlayerMain::instance();
        hole = UiInGameHole::instance();
        ASSERT_TRUE(dice && player && hole);
        if (claimStartHeroes) {
            Engine::GameObject* start = waitFor<PopupClaimHeroAtStart>();
            ASSERT_NE(start, nullptr) << "the starting-hero offer opens first";
            world.advance(4.0, kDt); // title, description, slide-in, then the cards open
            ASSERT_TRUE(tap(start, "buttonClaim"));
            world.advance(2.0, kDt); // the start coins fly in
            ASSERT_NE(map->heroInMap(), nullptr);
            ASSERT_EQ(player->listHero.size(), 3u);
        }
    }

    virtual void arrange(GcVanto&) {}

    template <typename T> Engine::GameObject* shown() const {
        Engine::GameObject* g = CanvasGlobal::instance()->cachedPopup(CanvasGlobal::popupKey<T>());
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    template <typename T> T* shownPopup() const {
        Engine::GameObject* g = shown<T>();
        return g ? g->getComponent<T>() : nullptr;
    }
    template <typename T> Engine::GameObject* waitFor(double seconds = 5.0) {
        for (int i = 0; i < int(seconds / kDt); ++i) {
            if (Engine::GameObject* g = shown<T>()) {
                world.advance(0.4, kDt); // opened
                return g;
            }
            world.step(kDt);
        }
        return nullptr;
    }
    Engine::GameObject* find(Engine::GameObject* root, const std::string& id) const {
        return root ? root->findDescendant(id) : nullptr;
    }
    bool interactable(Engine::GameObject* root, const std::string& id) const {
        Engine::GameObject* g = find(root, id);
        Engine::Button* b = g ? g->getComponent<Engine::Button>() : nullptr;
        return b && b->interactable() && g->activeInHierarchy();
    }
    std::string text(Engine::GameObject* root, const std::string& id) const {
        Engine::GameObject* g = find(root, id);
        if (!g) return "";
        if (auto* t = g->getComponent<Engine::Text>()) return t->text();
        // An engine button's own "Label", or the "<id>Label" of an image drawn as a button.
        Engine::GameObject* l = g->findChild("Label");
        if (!l) l = g->findChild(id + "Label");
        auto* t = l ? l->getComponent<Engine::Text>() : nullptr;
        return t ? t->text() : "";
    }
    // Taps the centre of the widget; false when it is missing or hidden.
    bool tap(Engine::GameObject* root, const std::string& id, double settle = 0.1) {
        Engine::GameObject* g = find(root, id);
        if (!g || !g->activeInHierarchy()) {
            ADD_FAILURE() << "no shown widget '" << id << "'";
            return false;
        }
        world.tap(dynamic_cast<Engine::RectTransform*>(g->transform())->worldRect().center());
        world.advance(settle, kDt);
        return true;
    }
    Engine::Vec2 diceCentre() const {
        return dynamic_cast<Engine::RectTransform*>(dice->diceImage->transform())->worldRect().center();
    }
    int tokenIndex() const { return map->round()->indexOf(map->heroInMap()->currentTargetTile()); }
    // The token back on the first tile, `kind` on the next one, and a roll of 1 onto it.
    void rollOnto(TileEventType kind) {
        Tile* first = map->round()->tileAt(0);
        map->heroInMap()->setTargetTile(first);
        map->heroInMap()->transform()->setPosition(first->transform()->position());
        map->round()->tileAt(1)->setAndLoadEvent(kind);
        ASSERT_TRUE(dice->isRaycastActive()) << "the die takes a roll";
        dice->setDiceResultManually(1);
        world.tap(diceCentre());
        world.advance(1.6, kDt); // the roll, the board's delay and the hop
    }
    // The die takes taps again: a roll is possible.
    bool dieBack() const { return dice->isRaycastActive() && !dice->isRolling(); }
    // Six three-star heroes, strong enough for any fight of the stage.
    void strongTeam() {
        std::vector<std::shared_ptr<RHero>> team;
        const auto& heroes = PersistenceAsset::instance().listHero;
        for (size_t i = 0; i < 6 && i < heroes.size(); ++i) {
            auto h = std::make_shared<RHero>();
            h->setData(player, &heroes[heroes.size() - 1 - i], 3);
            team.push_back(h);
        }
        player->updateListHero({});
        for (auto& h : team) player->onPurchasedHero(h);
    }

    // Renders the frame to build/screenshots/<name>.png and reads it back.
    Engine::ImageFile shoot(const std::string& name) {
        world.step(kDt);
        const std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(Engine::renderToPng(world.engine().drawList(), path, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
        Engine::ImageFile image;
        EXPECT_TRUE(Engine::readImageFile(path, image));
        return image;
    }
    static size_t colours(const Engine::ImageFile& image) {
        std::set<uint32_t> seen;
        for (int y = 0; y < image.height; y += 8)
            for (int x = 0; x < image.width; x += 8) seen.insert(image.pixel(x, y));
        return seen.size();
    }

    Engine::Testing::TestWorld world{20261230};
    bool claimStartHeroes = true;
    GcVanto* gc = nullptr;
    StageMap* map = nullptr;
    UiRollingDice* dice = nullptr;
    PlayerMain* player = nullptr;
    UiInGameHole* hole = nullptr;
};

} // namespace Keldo::Testing
