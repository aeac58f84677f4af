/*
 * Loads the start scene, plays sounds through a button agent and the sound manager, loads the
 * scene again and checks that the same manager still answers. Sounds are judged by the recorded
 * audio backend calls. The button is kept out of the scene so that one agent can click before and
 * after the reload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Templates/GameScenes.h"
#include "ZorvFoundation/Utility/ButtonSoundAgent.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// Counts over everything recorded so far, so the expectations below are running totals: 1 and 2
// for the clicks, 3 with the reward.
size_t oneShots() {
    size_t n = 0;
    for (const AudioCall& call : AudioBackend::recorded())
        if (call.kind == AudioCall::Kind::PlayOneShot) ++n;
    return n;
}

} // namespace

// The game makes its sound manager with the first scene, and the one manager serves the whole
// run: a button click in the window is heard, also after further scene loads.
TEST(TemplatesGameScenes, TheStartSceneMakesTheOneSoundManagerThatLastsTheRun) {
    TestWorld world;
    registerGameScenes();
    SceneManager::loadSceneNow(kStartSceneName);
    SoundManager* manager = SoundManager::instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->soundSources.empty());
    for (const auto& source : manager->soundSources) EXPECT_TRUE(source.get());
    EXPECT_TRUE(manager->musicSource.get());
    EXPECT_TRUE(manager->stoppableSource.get());
    EXPECT_TRUE(manager->buttonClick);
    EXPECT_TRUE(manager->resourceCollect);
    EXPECT_TRUE(manager->reward && manager->resultPositive && manager->resultNegative);

    world.step();
    GameObject* button = world.create("Button");
    // `agent` is used again after the second load, so its object has to outlive the first scene.
    button->dontDestroyOnLoad();
    ButtonSoundAgent& agent = *button->addComponent<ButtonSoundAgent>();
    agent.play();
    EXPECT_EQ(oneShots(), 1u);

    SceneManager::loadSceneNow(kStartSceneName);
    // Gives the reloaded scene frames to run before the surviving instance is compared.
    world.steps(2);
    EXPECT_EQ(SoundManager::instance(), manager) << "a later scene's manager destroys itself";
    agent.play();
    EXPECT_EQ(oneShots(), 2u);
    manager->playReward();
    EXPECT_EQ(oneShots(), 3u);
}
