/*
 * Registers a small picture under a sprite name, draws that name to a PNG and checks which row
 * lands on top, then checks that removal forgets both picture and revision.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteImages.h"

namespace Keldo::Engine {

TEST(SpriteImages, ARegisteredPictureIsDrawnInPlaceOfItsPlaceholder) {
    ImageFile picture;
    picture.width = 2;
    picture.height = 2;
    // Top row red, bottom row blue.
    picture.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    SpriteImages::set("LevelImage/test", picture);
    const uint64_t first = SpriteImages::revision("LevelImage/test");
    SpriteImages::set("LevelImage/test", picture);
    // Setting the same picture again still has to raise the revision.
    EXPECT_GT(SpriteImages::revision("LevelImage/test"), first);

    DrawList frame;
    frame.sprite({100, 100, 400, 400}, "LevelImage/test", Color::white());
    const std::string path =
        (std::filesystem::temp_directory_path() / ("keldo-spriteimages-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(renderToPng(frame, path, 1080, 1920));
    ImageFile shot;
    ASSERT_TRUE(readImageFile(path, shot));
    std::filesystem::remove(path);
    // The rect spans y 100 to 500 with y growing upwards, so 400 samples its top half; x = 300 is
    // the seam between the columns, which share a colour.
    EXPECT_EQ(shot.pixel(300, 400), 0xFF0000FFu) << "the top half is the picture's top row";
    EXPECT_EQ(shot.pixel(300, 200), 0x0000FFFFu);

    SpriteImages::remove("LevelImage/test");
    EXPECT_EQ(SpriteImages::find("LevelImage/test"), nullptr);
    EXPECT_EQ(SpriteImages::revision("LevelImage/test"), 0u);
}

} // namespace Keldo::Engine
