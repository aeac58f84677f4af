/*
 * Follows one card picture while the figures in its preview container are added, renamed,
 * replaced, switched off and destroyed. Each step changes the scene and then calls expectShown(),
 * which runs a frame and compares the image with the expected sprite. The steps build on each
 * other: a figure left by one is the start of the next, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "Templates/CardFigurePicture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

using namespace Keldo;
using Engine::GameObject;
using Engine::SkeletonAnimation;

namespace {

// The card keeps the figure it found: whatever happens to the preview, the picture shown is
// the one a fresh search of the container would give (a destroyed object counts until its frame ends).
TEST(TemplatesCardFigurePicture, ShowsTheFigureAFreshSearchWouldFind) {
    Engine::Testing::TestWorld world;
    GameObject* card = world.create("Card");
    GameObject* preview = world.create("Preview", card->transform());
    GameObject* otherPreview = world.create("Other preview", card->transform());
    auto* image = world.create("Picture", card->transform())->addComponent<Engine::Image>();
    auto* picture = card->addComponent<CardFigurePicture>();
    picture->container = preview->transform();
    picture->image = image;
    auto figure = [&](GameObject* in, const std::string& name) {
        auto* s = world.create("Figure", in->transform())->addComponent<SkeletonAnimation>();
        s->picture = name;
        return s;
    };
    // A null shown means that the image object must be inactive; its sprite is not read then.
    auto expectShown = [&](const char* shown, const char* when) {
        world.step();
        picture->lateUpdate(0.f); // once more after the frame let destroyed objects go
        EXPECT_EQ(image->gameObject()->activeSelf(), shown != nullptr) << when;
        if (shown) {
            EXPECT_EQ(image->sprite(), shown) << when;
        }
    };

    expectShown(nullptr, "an empty preview");
    SkeletonAnimation* lion = figure(preview, "lion");
    expectShown("lion", "a figure put in");
    lion->picture = "tiger";
    expectShown("tiger", "its picture changed");

    // Old and new figure are both in the container until the frame ends, and the picture must have
    // moved on to the wolf after that.
    Engine::destroy(lion->gameObject());
    figure(preview, "wolf");
    expectShown("wolf", "the figure replaced within a frame");

    SkeletonAnimation* wolf = preview->getComponentInChildren<SkeletonAnimation>(true);
    GameObject* holder = wolf->gameObject();
    // Only the component goes, so the container keeps the same objects while the figure itself is
    // lost.
    Engine::destroy(wolf);
    expectShown(nullptr, "the skeleton destroyed, its object kept");
    holder->addComponent<SkeletonAnimation>()->picture = "bear";
    expectShown("bear", "a skeleton added to the kept object");

    figure(otherPreview, "owl");
    picture->container = otherPreview->transform();
    expectShown("owl", "another container");
    // The bear stayed in the first container all along, so switching back must find it again.
    picture->container = preview->transform();
    expectShown("bear", "back to the first");
    holder->setActive(false);
    expectShown("bear", "an inactive figure still counts");
    Engine::destroy(holder);
    expectShown(nullptr, "the figure's object destroyed");
}

} // namespace
