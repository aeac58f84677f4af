#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/HeroRoster.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Templates/PopupTemplates.h"
#include "Templates/WidgetTemplates.h"
#include "tests/game/Helper/RosterTestSupport.h"
#include "tests/game/Meta/PurchaseTestSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Keldo::Testing {

// Heroes 1 to 24 (grades cycle Common to Legendary by id), relics 1 to 12, and the chest
// packages: the normal chest holds 500 gold, the special one 50 diamonds, the relic one 100 gold.
inline std::unique_ptr<PersistenceAsset> chestRegistry() {
    auto registry = makeRosterRegistry();
    for (int id = 1; id <= 12; ++id) {
        RelicAsset relic;
        relic.id = id;
        registry->listRelic.push_back(relic);
    }
    registry->listProductPackage.push_back(product(PackageType::NormalChest, CurrencyType::Diamond, 100, "", {{RewardType::Gold, 500, 0}}));
    registry->listProductPackage.push_back(product(PackageType::SpecialChest, CurrencyType::Diamond, 300, "", {{RewardType::Diamond, 50, 0}}));
    registry->listProductPackage.push_back(product(PackageType::Artifact, CurrencyType::Diamond, 300, "", {{RewardType::Gold, 100, 0}}));
    return registry;
}

// The player-data side of the reward popups, as a fresh start on whatever store is open.
inline void startRewardHelpers() {
    ResourceDiamond::instance().init();
    ResourceCoin::instance().init();
    HeroRoster& heroes = keepAlive(std::make_unique<HeroRoster>());
    heroes.init();
    heroes.lateInit();
    keepAlive(std::make_unique<RelicRoster>()).lateInit();
}

// The global canvas with every popup template, the back key, and taps on widgets by id.
class RewardPopupScene {
public:
    explicit RewardPopupScene(Engine::Testing::TestWorld& world_) : world(world_) {
        registerWidgetTemplates();
        registerPopupTemplates();
        world.create("BackPress")->addComponent<BackPressHandler>();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        world.step();
    }

    template <typename T> T* shown() const {
        Engine::GameObject* object = canvas->cachedPopup(CanvasGlobal::popupKey<T>());
        return object && object->activeInHierarchy() ? object->getComponent<T>() : nullptr;
    }

    // Taps the middle of the part named `id` of the popup, as the player would.
    void tapOn(Engine::Component* popup, const std::string& id) {
        ASSERT_NE(popup, nullptr);
        Engine::GameObject* part = popup->gameObject()->findDescendant(id);
        ASSERT_NE(part, nullptr) << id;
        auto* rect = static_cast<Engine::RectTransform*>(part->transform());
        Engine::Canvas* root = part->getComponentInParent<Engine::Canvas>();
        const Engine::Vec2 centre = rect->worldRect().center();
        world.tap(root ? root->rootCanvas()->worldToCanvas({centre.x, centre.y, 0}) : centre);
        world.steps(2);
    }

    Engine::Testing::TestWorld& world;
    CanvasGlobal* canvas = nullptr;
};

} // namespace Keldo::Testing
