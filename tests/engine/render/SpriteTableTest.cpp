/*
 * Checks how a JSON sprite table is parsed, how bad entries are reported and how names are looked
 * up. Parsing returns a table of its own, while set, find and reset work on one shared table, so
 * the tests that set it also reset it. A lookup object kept across changes of that table is
 * compared with a fresh find. The code point test stands apart and needs no table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteTable.h"

namespace Keldo::Engine {
namespace {

TEST(SpriteTable, ReadsGlyphBackgroundColourScaleAndFacing) {
    const auto table = SpriteTable::parse(R"({
        "hero/fire/kingmane": {"glyph": "🦁", "facesLeft": true},
        "cardFrame/Epic": {"glyph": "", "background": "RoundedBox", "color": "epic"},
        "boss/fire/1003": {"glyph": "🐉", "background": "Hexagon", "color": "fire", "scale": 1.2}
    })",
                                          "sprites.json");
    ASSERT_EQ(table.size(), 3u);
    const SpritePicture& lion = table.at("hero/fire/kingmane");
    EXPECT_EQ(lion.glyph, "🦁");
    EXPECT_FALSE(lion.hasBackground);
    EXPECT_TRUE(lion.facesLeft);
    const SpritePicture& frame = table.at("cardFrame/Epic");
    EXPECT_TRUE(frame.hasBackground);
    EXPECT_EQ(frame.shape, PlaceholderPicture::Shape::RoundedBox);
    // The colour word is resolved through the placeholder art, so the test compares with that
    // lookup and not with fixed numbers.
    EXPECT_EQ(frame.fill, PlaceholderArt::picture("epic").fill) << "grades keep the game's colours";
    EXPECT_FLOAT_EQ(table.at("boss/fire/1003").scale, 1.2f);
}

// Every fault names the file, the entry and the field, so an author finds it.
TEST(SpriteTable, AFaultyEntryIsReportedWithItsFileEntryAndField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each entry holds a single fault, so no other check can be the one that answers. Scale 0 sits
    // on the open end of the range (0, 3].
    const std::vector<Case> cases{
        {R"([])", "must be an object"},
        {R"({"a": 3})", "sprite 'a': must be an object"},
        {R"({"a": {"background": "Circle", "color": "red"}})", "sprite 'a': missing field 'glyph'"},
        {R"({"a": {"glyph": 7}})", "sprite 'a': field 'glyph' must be a string"},
        {R"({"a": {"glyph": ""}})", "sprite 'a': an empty glyph needs a background"},
        {R"({"a": {"glyph": "x", "background": "Star", "color": "red"}})", "sprite 'a': field 'background': unknown shape 'Star'"},
        {R"({"a": {"glyph": "x", "background": "Circle"}})", "sprite 'a': a background needs a 'color'"},
        {R"({"a": {"glyph": "x", "color": "zzqx"}})", "sprite 'a': field 'color': unknown colour word 'zzqx'"},
        {R"({"a": {"glyph": "x", "scale": 0}})", "sprite 'a': field 'scale' must be a number in (0, 3]"},
        {R"({"a": {"glyph": "x", "facesLeft": 1}})", "sprite 'a': field 'facesLeft' must be true or false"},
        {R"({"a": {"glyph": "x", "size": 2}})", "sprite 'a': unknown field 'size'"},
        {R"({"a": )", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SpriteTable::parse(c.json, "data/sprites.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // rfind with position 0 can only match at the start, so this checks a prefix; the
            // expected text may stand anywhere in the message.
            EXPECT_EQ(what.rfind("data/sprites.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

TEST(SpriteTable, ANameWithoutAnEntryIsLoggedOnceAndPlainBoxesNever) {
    SpriteTable::set({{"coin", SpritePicture{.glyph = "🪙"}}});
    // Forgets which once-only messages have been logged, so that an earlier test can't swallow the
    // line expected here.
    Log::resetOnce();
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_NE(SpriteTable::find("coin"), nullptr);
    EXPECT_EQ(SpriteTable::find("mystery relic"), nullptr);
    EXPECT_EQ(SpriteTable::find("mystery relic"), nullptr);
    EXPECT_EQ(SpriteTable::find("white"), nullptr);
    // The sink writes to a local vector, so the old one goes back before an ASSERT can leave the
    // test.
    Log::setSink(previous);
    SpriteTable::reset();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("mystery relic"), std::string::npos);
}

TEST(SpriteTable, CodePointsLeaveOutJoinersAndSelectors) {
    EXPECT_EQ(pictureCodePoints("🦁"), std::vector<char32_t>{0x1F981});
    EXPECT_EQ(pictureCodePoints("☠️"), std::vector<char32_t>{0x2620});
    // U+2764, U+FE0F, U+200D and U+1F525 go in, and only the first and last stay. The outer
    // parentheses keep the macro from splitting its arguments at the comma.
    EXPECT_EQ(pictureCodePoints("❤️‍🔥"), (std::vector<char32_t>{0x2764, 0x1F525}));
    EXPECT_EQ(pictureCodePoints("1️⃣"), (std::vector<char32_t>{'1', 0x20E3}));
    EXPECT_TRUE(pictureCodePoints("\xff").empty()) << "a broken byte is skipped";
}


TEST(SpriteTable, AKeptLookupFollowsTheTableAsAFreshLookupWould) {
    SpriteTable::set({{"hero", SpritePicture{.glyph = "A", .facesLeft = true}}});
    SpriteLookup kept;
    auto same = [&](const std::string& name, const char* when) {
        // Compares the pointers themselves, so the kept lookup must give the very entry of the
        // current table, or null when a fresh find gives null.
        EXPECT_EQ(kept.find(name), SpriteTable::find(name)) << when;
    };
    same("hero", "first look");
    ASSERT_NE(kept.find("hero"), nullptr);
    EXPECT_TRUE(kept.find("hero")->facesLeft);
    same("ghost", "another name");
    same("hero", "back to the first");

    SpriteTable::set({{"hero", SpritePicture{.glyph = "B"}}, {"ghost", SpritePicture{.glyph = "G"}}});
    same("hero", "after set()");
    ASSERT_NE(kept.find("hero"), nullptr);
    EXPECT_EQ(kept.find("hero")->glyph, "B");
    EXPECT_FALSE(kept.find("hero")->facesLeft);
    same("ghost", "a name missing before set()");

    // The kept lookup has just looked up ghost in the table replaced here, so a remembered entry
    // must not outlive it.
    SpriteTable::set({});
    same("ghost", "after set() of an empty table");
    EXPECT_EQ(kept.find("ghost"), nullptr);

    SpriteTable::set({{"ghost", SpritePicture{.glyph = "G"}}});
    EXPECT_NE(kept.find("ghost"), nullptr);
    SpriteTable::reset();
    same("ghost", "after reset()");
    SpriteTable::reset();
}

} // namespace
} // namespace Keldo::Engine
