/*
 * Builds hero and magic cards from their templates on a bare canvas and checks their stars, NEW
 * tag, texts and flip animation. The player owns one hero and one magic card, and the tag depends
 * on whether the offered card is among these. Cards are filled through setData, whose flag says if
 * the card starts face up, and open() then plays a flash, swells the faces and calls back. The
 * last test renders a picture and reads its pixels back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Templates/HudTemplates.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// Steps of 0.01 s, fine enough to look between the flash, the callback and the end of the
// swelling, which lie a few hundredths of a second apart.
constexpr float kDt = 1.f / 100.f;

// Cards of the run's popups on a plain canvas, beside a run player holding one hero and one card.
class CardWidgets : public ::testing::Test {
protected:
    // The startup script has to run before the templates and assets are used. Hero 0 and magic
    // card 0 go to the player, while hero 1 stays unowned for the cases that need a new one.
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step(kDt);
        registerHudTemplates();
        canvas = world.scene().addRoot(buildUi(Ui::canvas(
            {.id = "CanvasRun",
             .children = {Ui::image({.id = "background", .rect = UiRect::fill(), .color = Color::rgba8(30, 34, 50)})}})));
        player = world.create("Player")->addComponent<PlayerMain>();
        const auto& heroes = PersistenceAsset::instance().listHero;
        heldAsset = &heroes[0];
        otherAsset = &heroes[1];
        auto held = std::make_shared<RHero>();
        held->setData(player, heldAsset, 1);
        player->checkToAddToListHero(held, false);
        cardAsset = &PersistenceAsset::instance().listMagicCardAsset[0];
        player->addMagicCard(std::make_shared<RMagicCard>(cardAsset, 1));
        world.step(kDt);
    }
    // Clones the template at path under the canvas and returns its Card component. The default
    // position is the middle of a 1080 by 1920 canvas.
    template <typename Card> Card* make(const std::string& path, Vec2 at = {540, 960}) {
        GameObject* copy = GameObject::instantiate(*Resources::load(path), canvas->transform());
        copy->transform()->setPosition({at.x, at.y, 0});
        return copy->getComponent<Card>();
    }
    // Makes a hero with the player's data but does not add it to the team, so offering one leaves
    // what the player holds unchanged.
    std::shared_ptr<RHero> offer(const HeroAsset* asset, int star) {
        auto hero = std::make_shared<RHero>();
        hero->setData(player, asset, star);
        return hero;
    }
    static float alphaOf(const Ref<Image>& image) { return image->alpha(); }

    TestWorld world;
    GameObject* canvas = nullptr;
    PlayerMain* player = nullptr;
    const HeroAsset* heldAsset = nullptr;
    const HeroAsset* otherAsset = nullptr;
    const MagicCardAsset* cardAsset = nullptr;
};

TEST_F(CardWidgets, StarsShowTheOfferWithTheNewestBlinking) {
    struct Case {
        const char* what;
        bool held;
        int star;
        bool isNew;
    };
    // Offering the held hero at two stars shows two stars and no tag; the other hero shows one
    // star with the tag.
    for (const Case& c : {Case{"a held hero one star up", true, 2, false}, Case{"a hero never held", false, 1, true}}) {
        SCOPED_TRACE(c.what);
        auto* card = make<ILvHeroCard>(AssetLoader::pathHeroCardPrefab());
        card->setData(offer(c.held ? heldAsset : otherAsset, c.star), false);
        EXPECT_EQ(card->shownStars(), c.star);
        // Stars are stored from index 0, so for an offer of two stars the blinking one is
        // listStar[1].
        ASSERT_EQ(card->blinkingStar(), card->listStar[size_t(c.star - 1)].get()) << "the newest star blinks";
        EXPECT_EQ(card->groupNew->activeSelf(), c.isNew);
        EXPECT_EQ(card->textName->text(), (c.held ? heldAsset : otherAsset)->displayName);
        // One fade takes about 0.7 s, from full alpha down to 0.1. The second 0.7 s brings it back
        // up, so a whole blink lasts about 1.4 s.
        world.advance(0.7, kDt);
        EXPECT_NEAR(alphaOf(card->listStar[size_t(c.star - 1)]), 0.1f, 0.03f);
        if (c.star > 1) {
            EXPECT_FLOAT_EQ(alphaOf(card->listStar[0]), 1.f) << "older stars stay";
        }
        world.advance(0.7, kDt);
        EXPECT_NEAR(alphaOf(card->listStar[size_t(c.star - 1)]), 1.f, 0.03f) << "and back, without end";
        const Engine::Rect badge = static_cast<Engine::RectTransform*>(card->groupNew->transform())->worldRect();
        for (const auto& star : card->listStar)
            EXPECT_FALSE(badge.overlaps(static_cast<Engine::RectTransform*>(star->gameObject()->transform())->worldRect())) << "the NEW tag leaves the stars seen";
    }
}

TEST_F(CardWidgets, AMagicCardShowsItsEffectAtItsStars) {
    auto* card = make<ILvMagicCard>(AssetLoader::pathMagicCardPrefab());
    card->setData(std::make_shared<RMagicCard>(cardAsset, 3), true);
    EXPECT_EQ(card->content->text(), cardAsset->valueIncrement.getFormattedContent(3, SignOption::Never));
    EXPECT_EQ(card->nameCard->text(), cardAsset->cardName);
    EXPECT_EQ(card->shownStars(), 3);
    EXPECT_FALSE(card->groupNew->activeSelf()) << "the player holds this card";
    const MagicCardAsset* unheld = &PersistenceAsset::instance().listMagicCardAsset[1];
    // The same widget is filled a second time on purpose: stars and tag from the earlier card must
    // not remain, so three stars drop to one and the tag appears.
    card->setData(std::make_shared<RMagicCard>(unheld, 1), true);
    EXPECT_TRUE(card->groupNew->activeSelf());
    EXPECT_EQ(card->shownStars(), 1) << "a 1-star card after a 3-star one";
}

TEST_F(CardWidgets, AFaceDownCardFlipsOpenUnderAFlash) {
    auto* card = make<ILvHeroCard>(AssetLoader::pathHeroCardPrefab());
    card->setData(offer(otherAsset, 1), false);
    ItemNode* faces = card->nodeOpen.get();
    EXPECT_FALSE(faces->isPositive()) << "face down";
    world.advance(0.3, kDt);
    EXPECT_NE(faces->transform()->localRotation(), Quat{}) << "rocking while it waits";

    int opened = 0;
    // Opening turns the faces and sets the flash to full at once. The scale reaches about 1.4
    // after 0.1 s, the callback comes within 0.16 s as the flash ends, and by 0.26 s the scale is
    // back at 1.
    card->open([&] { ++opened; });
    EXPECT_TRUE(faces->isPositive());
    EXPECT_FLOAT_EQ(alphaOf(card->frame_fade), 1.f);
    world.advance(0.1, kDt);
    EXPECT_NEAR(faces->transform()->localScale().x, 1.4f, 0.1f) << "swelling to 1.4x";
    EXPECT_NEAR(faces->transform()->localRotation().eulerAngles().z, 0.f, 0.5f);
    EXPECT_EQ(opened, 0);
    world.advance(0.06, kDt);
    EXPECT_EQ(opened, 1) << "when the flash has faded";
    EXPECT_NEAR(alphaOf(card->frame_fade), 0.f, 0.01f);
    world.advance(0.1, kDt);
    EXPECT_NEAR(faces->transform()->localScale().x, 1.f, 0.01f);
    // Any later rocking would change this rotation, so an equal value half a second on shows that
    // the waiting motion has stopped.
    const Quat settled = faces->transform()->localRotation();
    world.advance(0.5, kDt);
    EXPECT_EQ(faces->transform()->localRotation(), settled) << "no more rocking";
    EXPECT_EQ(opened, 1);
}

TEST_F(CardWidgets, AnOpenCardStillFlashesAndCallsBack) {
    auto* card = make<ILvHeroCard>(AssetLoader::pathHeroCardPrefab());
    card->setData(offer(otherAsset, 1), true);
    EXPECT_TRUE(card->nodeOpen->isPositive());
    EXPECT_EQ(card->nodeOpen->transform()->localRotation(), Quat{});
    int opened = 0;
    // With nothing to turn, the callback still waits for the flash: not yet at 0.12 s, but done by
    // 0.17 s. Code that goes on from the callback can treat both kinds of card alike.
    card->open([&] { ++opened; });
    world.advance(0.12, kDt);
    EXPECT_EQ(opened, 0);
    world.advance(0.05, kDt);
    EXPECT_EQ(opened, 1);
}

// Two cards mid-flip beside an open one and a face-down one; the picture is kept as a file.
TEST_F(CardWidgets, ScreenshotShowsACardFlippingOpen) {
    auto* waiting = make<ILvHeroCard>(AssetLoader::pathHeroCardPrefab(), {250, 1400});
    waiting->setData(offer(otherAsset, 1), false);
    auto* open = make<ILvMagicCard>(AssetLoader::pathMagicCardPrefab(), {830, 1400});
    open->setData(std::make_shared<RMagicCard>(cardAsset, 2), true);
    auto* flipping = make<ILvHeroCard>(AssetLoader::pathHeroCardPrefab(), {540, 700});
    flipping->setData(offer(heldAsset, 2), false);
    world.advance(0.3, kDt);
    flipping->open({});
    // At 0.06 s the swelling is on its way to its peak at about 0.1 s, so the picture catches the
    // card larger than normal.
    world.advance(0.06, kDt);
    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "card_flipping_open.png").string();
    // Rendering at the design size makes one pixel one canvas unit, so the positions given to the
    // cards can be used directly as pixel coordinates.
    ASSERT_TRUE(renderToPng(world.engine().drawList(), shot, int(kDesignWidth), int(kDesignHeight)));
    ImageFile image;
    ASSERT_TRUE(readImageFile(shot, image));
    // A point near the canvas edge, away from the three cards, gives the plain background colour
    // that the card centres must differ from.
    const uint32_t background = image.pixel(540, 1900);
    EXPECT_NE(image.pixel(540, 700), background) << "the flipping card is drawn";
    EXPECT_NE(image.pixel(250, 1400), background) << "the face-down card is drawn";
    EXPECT_NE(image.pixel(830, 1400), background) << "the open card is drawn";
    EXPECT_GT(flipping->nodeOpen->transform()->localScale().x, 1.1f)
        << "caught swelling";
}

} // namespace
