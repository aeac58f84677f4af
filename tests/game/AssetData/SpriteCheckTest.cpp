/*
 * Compares the sprite names used by the data tables and the templates with the entries of
 * sprites.json, and the glyphs of those entries with the picture font. Two cases read the game's
 * own folder; the third builds a folder with known gaps and looks for the matching lines in the
 * result of checkSprites, where an empty result means no fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/SpriteCheck.h"
#include "engine/render/PictureFont.h"
#include "engine/render/SpriteTable.h"
#include "tests/game/AssetData/TestFolder.h"

namespace Keldo {
namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The game's own data: every sprite name its tables and templates use has a picture, and every
// picture's glyph is in the font.
TEST(SpriteCheck, EverySpriteNameOfTheGameHasAPictureTheFontHolds) {
    const std::string folder = PersistenceAsset::defaultFolder();
    const auto table = Engine::SpriteTable::loadFile(folder + "/sprites.json");
    std::set<std::string> used = dataSpriteNames(folder);
    // Guards the loop below, which would pass without checking anything if no names were found.
    EXPECT_TRUE(used.count("hero/fire/kingmane") && used.count("cardFrame/Epic") && used.count("boss/fire/1003"))
        << "the data's sprite names are found";
    used.merge(templateSpriteNames());
    // Where the picture font is not available the glyph checks are skipped, while the names are
    // still checked.
    const bool font = Engine::PictureFont::available();
    for (const std::string& name : used) {
        SCOPED_TRACE(name);
        auto it = table.find(name);
        ASSERT_NE(it, table.end()) << "no entry";
        if (font && !it->second.glyph.empty()) {
            EXPECT_TRUE(Engine::PictureFont::hasGlyph(it->second.glyph)) << it->second.glyph;
        }
    }
    EXPECT_TRUE(checkSprites(folder).empty()) << ::testing::PrintToString(checkSprites(folder));
}

// Heroes are twenty different people and creatures.
TEST(SpriteCheck, EachHeroHasItsOwnPicture) {
    const std::string folder = PersistenceAsset::defaultFolder();
    const auto table = Engine::SpriteTable::loadFile(folder + "/sprites.json");
    std::set<std::string> glyphs;
    int heroes = 0;
    for (const std::string& name : dataSpriteNames(folder))
        if (name.rfind("hero/", 0) == 0) {
            ++heroes;
            glyphs.insert(table.at(name).glyph);
        }
    EXPECT_EQ(heroes, 20);
    // The set drops repeats, so two heroes sharing a glyph would leave fewer than 20.
    EXPECT_EQ(glyphs.size(), size_t(heroes));
}

TEST(SpriteCheck, ReportsNamesWithoutAPictureGlyphsTheFontLacksAndAMissingTable) {
    Testing::AssetDataTestFolder folder("sprite-check");
    // Has to run before sprites.json is written below, as the folder starts without one.
    EXPECT_TRUE(hasLine(checkSprites(folder.path()), "sprites.json: cannot be read"));

    folder.write("relics.json", DataJson::array({DataJson{{"icon", "relic/99"}}}));
    // U+0378 is an unassigned code point, so it stands for a glyph the font lacks. There is no
    // entry for relic/99, the icon used above.
    folder.writeText("sprites.json", R"({"avatar/default": {"glyph": "🙂"}, "relic/1": {"glyph": "\u0378"}})");
    const std::vector<std::string> lines = checkSprites(folder.path());
    EXPECT_TRUE(hasLine(lines, "no picture for the sprite 'relic/99'"));
    EXPECT_TRUE(hasLine(lines, "no picture for the sprite 'event Village'")) << "the templates' names count too";
    // This name comes from defaultAvatar in the folder's registry.json and has an entry, so no
    // line may mention it.
    EXPECT_FALSE(hasLine(lines, "'avatar/default'"));
    if (Engine::PictureFont::available()) {
        EXPECT_TRUE(hasLine(lines, "sprite 'relic/1': the picture font has no glyph"));
    }
}

} // namespace
} // namespace Keldo
