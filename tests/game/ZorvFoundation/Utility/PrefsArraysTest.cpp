/*
 * Checks how arrays, single vectors and colours, 64-bit integers and flags are turned into
 * preference entries and read back. Array setters write text that carries a type and the data, and
 * getters check that text before using it. The tests share an in-memory store and a log sink that
 * sorts lines into errors and others, so a test can prove both the returned value and whether a
 * problem was reported. Three outcomes are kept apart throughout: a missing key gives the default
 * silently, a valid entry gives its value, and a corrupt array entry gives an empty array with one
 * error.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Utility/PrefsArrays.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"

#include <functional>
#include <limits>

using namespace Keldo;
using Engine::Color;
using Engine::LogLevel;
using Engine::PreferenceStore;
using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;

namespace {

class PrefsArraysTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::openInMemory();
        // The sink captures this fixture, so TearDown must put the previous sink back before the
        // fixture is destroyed; otherwise later log lines would be written into dead vectors.
        previous_ = Engine::Log::setSink([this](LogLevel level, const std::string& line) {
            (level == LogLevel::Error ? errors_ : others_).push_back(line);
        });
    }
    void TearDown() override {
        Engine::Log::setSink(previous_);
        PreferenceStore::openInMemory();
    }

    static std::string stored(const std::string& key) { return PreferenceStore::getString(key); }

    std::vector<std::string> errors_;
    std::vector<std::string> others_;
    Engine::Log::Sink previous_;
};

const std::string k255Ascii(255, 'x');

} // namespace

// Compares against literal stored text, which a round trip cannot replace: a writer and reader
// changed together would still agree with each other while entries already saved became
// unreadable.
TEST_F(PrefsArraysTest, BlocksHaveTheStoredLayout) {
    struct Case {
        const char* name;
        std::function<bool()> write;
        std::string text;
    };
    // Several rows mark edges of the format. Nine flags need a second byte because flags are
    // packed eight to a byte. A single colour is written as a Float array, so its text differs
    // from that of a one-element Color array. Text contents follow the separator unencoded, and
    // their lengths count UTF-16 units: the two-byte letter is 1, the four-byte emoji 2 and the
    // three-byte euro sign 1.
    const Case cases[] = {
        {"Int32", [] { return PrefsArrays::SetIntArray("k", {1, -1}); }, "AQEAAAD/////"},
        {"empty Int32", [] { return PrefsArrays::SetIntArray("k", {}); }, "AQ=="},
        {"Float", [] { return PrefsArrays::SetFloatArray("k", {1.5f, -2.f}); }, "AAAAwD8AAADA"},
        {"Bool", [] { return PrefsArrays::SetBoolArray("k", {true, false, true}); }, "AgMAAAAF"},
        {"Bool over a byte",
         [] { return PrefsArrays::SetBoolArray("k", {true, false, false, false, false, false, false, false, true}); },
         "AgkAAAABAQ=="},
        {"empty Bool", [] { return PrefsArrays::SetBoolArray("k", {}); }, "AgAAAAA="},
        {"Vector2", [] { return PrefsArrays::SetVector2Array("k", {Vec2{1, 2}}); }, "BAAAgD8AAABA"},
        {"Vector3", [] { return PrefsArrays::SetVector3Array("k", {Vec3{1, 2, -3}}); }, "BQAAgD8AAABAAABAwA=="},
        {"Quaternion", [] { return PrefsArrays::SetQuaternionArray("k", {Quat{0, 0, 0, 1}}); },
         "BgAAAAAAAAAAAAAAAAAAgD8="},
        {"Color", [] { return PrefsArrays::SetColorArray("k", {Color{1, 0.5f, 0.25f, 0}}); },
         "BwAAgD8AAAA/AACAPgAAAAA="},
        {"single colour is a Float array", [] { return PrefsArrays::SetColor("k", Color{1, 0.5f, 0.25f, 0}); },
         "AAAAgD8AAAA/AACAPgAAAAA="},
        {"single Vector3", [] { return PrefsArrays::SetVector3("k", Vec3{1, 2, 3}); }, "AAAAgD8AAABAAABAQA=="},
        {"String", [] { return PrefsArrays::SetStringArray("k", {"ab", ""}); }, "AwIA|ab"},
        {"empty String", [] { return PrefsArrays::SetStringArray("k", {}); }, "Aw==|"},
        {"String lengths in UTF-16 units",
         [] { return PrefsArrays::SetStringArray("k", {"\xC3\xA9", "\xF0\x9F\x98\x80", "\xE2\x82\xAC"}); },
         "AwECAQ==|\xC3\xA9\xF0\x9F\x98\x80\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases all write the same key, so clearing it first keeps a setter that wrote nothing
        // from passing on an earlier case's text.
        PreferenceStore::deleteAll();
        EXPECT_TRUE(c.write());
        EXPECT_EQ(stored("k"), c.text);
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsArraysTest, EveryArrayTypeRoundTrips) {
    const float nearlyMax = std::numeric_limits<float>::max();
    const std::vector<int> ints{0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // These values break if floats pass through decimal text or arithmetic: negative zero, a
    // subnormal, the largest finite magnitude and infinity.
    const std::vector<float> floats{0.f, -0.f, 1e-40f, -nearlyMax, std::numeric_limits<float>::infinity()};
    const std::vector<Vec2> vec2s{{1, -2}, {0.1f, 1e9f}};
    const std::vector<Vec3> vec3s{{1, 2, 3}, {-4, 5.5f, -6}};
    const std::vector<Quat> quats{{0.5f, -0.5f, 0.5f, -0.5f}, {}};
    const std::vector<Color> colors{Color::yellow(), Color::clear()};
    std::vector<bool> flags;
    // Twenty-one flags fill two bytes and five bits of a third, so both the packing across bytes
    // and the partly used last byte are exercised.
    for (int i = 0; i < 21; ++i) flags.push_back(i % 3 == 0);
    // Contents may hold the separator or look like a header, so a reader has to split at the first
    // separator and then go by the lengths. The explicit size 6 keeps the embedded nul, at which a
    // plain literal would stop.
    const std::vector<std::string> texts{"", "plain", "with|separator", "Aw==|", std::string("nul\0in", 6),
                                         "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xF0\x9F\x8E\xAE"};

    ASSERT_TRUE(PrefsArrays::SetIntArray("ints", ints));
    ASSERT_TRUE(PrefsArrays::SetFloatArray("floats", floats));
    ASSERT_TRUE(PrefsArrays::SetVector2Array("vec2s", vec2s));
    ASSERT_TRUE(PrefsArrays::SetVector3Array("vec3s", vec3s));
    ASSERT_TRUE(PrefsArrays::SetQuaternionArray("quats", quats));
    ASSERT_TRUE(PrefsArrays::SetColorArray("colors", colors));
    ASSERT_TRUE(PrefsArrays::SetBoolArray("flags", flags));
    ASSERT_TRUE(PrefsArrays::SetStringArray("texts", texts));

    EXPECT_EQ(PrefsArrays::GetIntArray("ints"), ints);
    EXPECT_EQ(PrefsArrays::GetFloatArray("floats"), floats);
    // Negative zero compares equal to zero, so the vector comparison above would not notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(PrefsArrays::GetFloatArray("floats")[1]));
    EXPECT_EQ(PrefsArrays::GetVector2Array("vec2s"), vec2s);
    EXPECT_EQ(PrefsArrays::GetVector3Array("vec3s"), vec3s);
    EXPECT_EQ(PrefsArrays::GetQuaternionArray("quats"), quats);
    EXPECT_EQ(PrefsArrays::GetColorArray("colors"), colors);
    EXPECT_EQ(PrefsArrays::GetBoolArray("flags"), flags);
    EXPECT_EQ(PrefsArrays::GetStringArray("texts"), texts);
    EXPECT_EQ(PrefsArrays::GetIntArray("ints", 7, 3), ints) << "a stored array wins over the default";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsArraysTest, MissingKeysGiveDefaultsOrEmptyArrays) {
    // For a missing key the default is repeated as often as the last argument says; without those
    // arguments the array is empty. Neither case is an error.
    EXPECT_EQ(PrefsArrays::GetIntArray("none", 7, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(PrefsArrays::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PrefsArrays::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PrefsArrays::GetColorArray("none", Color::red(), 1), std::vector<Color>{Color::red()});
    EXPECT_TRUE(PrefsArrays::GetFloatArray("none").empty());
    EXPECT_TRUE(PrefsArrays::GetStringArray("none").empty());
    EXPECT_EQ(PrefsArrays::GetVector2("none", Vec2{3, 4}), (Vec2{3, 4}));
    EXPECT_EQ(PrefsArrays::GetVector3("none"), Vec3{});
    // The built-in defaults differ by type: a quaternion falls back to the identity rotation, not
    // to four zeros, while a colour falls back to transparent black.
    EXPECT_EQ(PrefsArrays::GetQuaternion("none"), (Quat{0, 0, 0, 1}));
    EXPECT_EQ(PrefsArrays::GetColor("none"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(PrefsArrays::GetColor("none", Color::blue()), Color::blue());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsArraysTest, SingleValuesShareTheFloatArray) {
    PrefsArrays::SetColor("c", Color{0.1f, 0.2f, 0.3f, 0.4f});
    // The entry holds floats, not colours, so the array getter refuses it by type and logs the key
    // and the type it expected. The single-value getters read the same entry as four floats, which
    // is also why a colour can be read as a quaternion.
    EXPECT_TRUE(PrefsArrays::GetColorArray("c").empty());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("\"c\""), std::string::npos);
    EXPECT_NE(errors_[0].find("Color"), std::string::npos);
    EXPECT_EQ(PrefsArrays::GetColor("c"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(PrefsArrays::GetQuaternion("c", Quat{}), (Quat{0.1f, 0.2f, 0.3f, 0.4f}));

    PrefsArrays::SetFloatArray("three", {1, 2, 3});
    // Three floats are too few for a quaternion or a colour, and the result is the type's own
    // fallback even when the caller passes a default. Too many are fine: Vector2 takes the first
    // two.
    EXPECT_EQ(PrefsArrays::GetQuaternion("three"), (Quat{0, 0, 0, 1}));
    EXPECT_EQ(PrefsArrays::GetQuaternion("three", Quat{1, 1, 1, 1}), (Quat{0, 0, 0, 1}));
    EXPECT_EQ(PrefsArrays::GetColor("three"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(PrefsArrays::GetVector3("three"), (Vec3{1, 2, 3}));
    EXPECT_EQ(PrefsArrays::GetVector2("three", Vec2{9, 9}), (Vec2{1, 2}));
    PrefsArrays::SetFloatArray("one", {1});
    EXPECT_EQ(PrefsArrays::GetVector2("one", Vec2{9, 9}), Vec2{}) << "a present key never gives the default";
}

TEST_F(PrefsArraysTest, LongAndFlagEntries) {
    PrefsArrays::SetLong("gold", -2);
    // A long is kept as two 32-bit ints. The low half of -2 is 0xFFFFFFFE, which reads as -2 when
    // signed, and the high half is all ones, which reads as -1.
    EXPECT_EQ(PreferenceStore::getInt(std::string("gold") + std::string(PrefsArrays::kLongLowSuffix)), -2);
    EXPECT_EQ(PreferenceStore::getInt(std::string("gold") + std::string(PrefsArrays::kLongHighSuffix)), -1);
    EXPECT_EQ(PrefsArrays::GetLong("gold"), -2);
    // 0xFFFFFFFF is the telling value: its low half is stored as -1 and its high half as 0.
    // Joining them with the low half sign-extended would turn the result into -1.
    for (int64_t value : {int64_t{0}, int64_t{0xFFFFFFFF}, int64_t{1} << 32, std::numeric_limits<int64_t>::min(),
                          std::numeric_limits<int64_t>::max(), int64_t{-0x123456789}}) {
        PrefsArrays::SetLong("v", value);
        EXPECT_EQ(PrefsArrays::GetLong("v", 5), value);
    }
    EXPECT_EQ(PrefsArrays::GetLong("none"), 0);
    EXPECT_EQ(PrefsArrays::GetLong("none", -7), -7);
    // Only the low half exists here, so the high half comes from the default: 3 from the default
    // and 5 from the store give (3 << 32) | 5.
    PreferenceStore::setInt(std::string("half") + std::string(PrefsArrays::kLongLowSuffix), 5);
    EXPECT_EQ(PrefsArrays::GetLong("half", int64_t{3} << 32), (int64_t{3} << 32) | 5) << "each half defaults alone";
    EXPECT_EQ(PrefsArrays::GetLong("half"), 5);

    EXPECT_TRUE(PrefsArrays::SetBool("flag", true));
    EXPECT_EQ(PreferenceStore::getInt("flag"), 1);
    EXPECT_TRUE(PrefsArrays::GetBool("flag"));
    // Only a stored 1 reads as true. A present 2 is false even when the default is true, since the
    // default is for missing keys.
    PreferenceStore::setInt("flag", 2);
    EXPECT_FALSE(PrefsArrays::GetBool("flag"));
    EXPECT_FALSE(PrefsArrays::GetBool("flag", true));
    EXPECT_TRUE(PrefsArrays::GetBool("none", true));
    EXPECT_FALSE(PrefsArrays::GetBool("none"));
}

// A text may take up to 255 UTF-16 units, whatever its size in bytes or code points.
TEST_F(PrefsArraysTest, TextsAreMeasuredInUtf16Units) {
    const std::string eAcute = "\xC3\xA9";             // 1 unit, 2 bytes
    const std::string grinning = "\xF0\x9F\x98\x80";   // 2 units, 4 bytes
    // These separate the possible ways of counting. 255 accented letters take 510 bytes and must
    // fit, so bytes are not the measure; 128 emoji are only 128 code points but 256 units and must
    // be refused, so code points are not either.
    std::string e255, e256, emoji127, emoji128;
    for (int i = 0; i < 255; ++i) e255 += eAcute;
    e256 = e255 + eAcute;
    for (int i = 0; i < 127; ++i) emoji127 += grinning;
    emoji128 = emoji127 + grinning;
    struct Case {
        const char* name;
        std::string text;
        bool stored;
    };
    const Case cases[] = {
        {"255 ASCII", k255Ascii, true},
        {"256 ASCII", k255Ascii + "x", false},
        {"255 two-byte letters", e255, true},
        {"256 two-byte letters", e256, false},
        {"127 emoji (254 units)", emoji127, true},
        {"127 emoji and one letter (255 units)", emoji127 + "a", true},
        {"128 emoji (256 units)", emoji128, false},
        {"not UTF-8", "ab\xFF", false},
        {"truncated sequence", "\xE2\x82", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier entry shows that a refused write leaves the old value in place. The
        // offending text goes second in the new array, so a setter that stored items before
        // checking them all would be caught.
        PrefsArrays::SetStringArray("t", {"old"});
        errors_.clear();
        EXPECT_EQ(PrefsArrays::SetStringArray("t", {"first", c.text}), c.stored);
        if (c.stored) {
            EXPECT_EQ(PrefsArrays::GetStringArray("t"), (std::vector<std::string>{"first", c.text}));
            EXPECT_TRUE(errors_.empty());
        } else {
            EXPECT_EQ(PrefsArrays::GetStringArray("t"), std::vector<std::string>{"old"});
            ASSERT_EQ(errors_.size(), 1u);
            EXPECT_NE(errors_[0].find("\"t\""), std::string::npos);
        }
    }
}

TEST_F(PrefsArraysTest, CorruptValuesReadAsEmptyWithOneError) {
    struct Case {
        const char* name;
        std::string text;
        // Each callback makes one getter call, because a second read would log a second error and
        // fail the count below.
        std::function<bool()> readsEmpty;
    };
    auto ints = [] { return PrefsArrays::GetIntArray("bad").empty(); };
    auto intsWithDefault = [] { return PrefsArrays::GetIntArray("bad", 7, 3).empty(); };
    auto flags = [] { return PrefsArrays::GetBoolArray("bad").empty(); };
    auto texts = [] { return PrefsArrays::GetStringArray("bad").empty(); };
    auto textsWithDefault = [] { return PrefsArrays::GetStringArray("bad", "x", 2).empty(); };
    // The rows with a default prove that corruption is never hidden behind it. The row with 2.1
    // billion flags requires the count to be checked against the bytes present before a result of
    // that size is allocated. Flag bytes must match the count in both directions, too few or too
    // many.
    const Case cases[] = {
        {"not Base64", "not base64!!", ints},
        {"Base64 with a bad length", "AQE", ints},
        {"padding in the middle", "AQ==AQ==", ints},
        {"empty block", "", ints},
        {"length fits no Int32 array", "AQEA", ints},
        {"Float array read as Int32", "AAAAgD8=", ints},
        {"Float array read as Int32, with a default", "AAAAgD8=", intsWithDefault},
        {"Int32 array read as Vector2", "AQcAAAA=",
         [] { return PrefsArrays::GetVector2Array("bad", Vec2{1, 1}, 2).empty(); }},
        {"flag block under 5 bytes", "AgE=", flags},
        {"Int32 block read as flags", "AQcAAAA=", flags},
        {"negative flag count", "Av////8=", flags},
        {"2.1 billion flags in 8 characters", "Av///38=", flags},
        {"flag count beyond the stored bytes", "AgoAAAD/", flags},
        {"flag bytes beyond the count", "AgEAAAABAQ==", flags},
        {"flag count beyond the stored bytes, with a default",
         "AgoAAAD/", [] { return PrefsArrays::GetBoolArray("bad", true, 2).empty(); }},
        {"flags that are not Base64", "@@@@", flags},
        {"text without separator", "Aw==", texts},
        {"separator inside the header", "Aw|ab", texts},
        {"header that is not Base64", "A*==|ab", texts},
        {"header of another type", "AQI=|ab", texts},
        {"texts shorter than their lengths", "AwU=|abc", texts},
        {"a length that splits a surrogate pair", "AwE=|\xF0\x9F\x98\x80", texts},
        {"texts that are not UTF-8", "AwI=|a\xFF", texts},
        {"texts shorter, with a default", "AwU=|abc", textsWithDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::setString("bad", c.text);
        // Clearing here ties the single error checked below to this row's read.
        errors_.clear();
        EXPECT_TRUE(c.readsEmpty());
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("\"bad\""), std::string::npos) << errors_[0];
        EXPECT_EQ(PreferenceStore::getString("bad"), c.text) << "a getter never changes the store";
    }
    PreferenceStore::setString("bad", "AQEA");
    errors_.clear();
    PrefsArrays::GetIntArray("bad");
    EXPECT_NE(errors_.at(0).find("Int32"), std::string::npos);

    // An entry stored as an integer is handled like corrupt text: the result is empty and one
    // error is logged.
    PreferenceStore::setInt("number", 12);
    errors_.clear();
    EXPECT_TRUE(PrefsArrays::GetIntArray("number").empty()) << "an entry of another store type";
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(PrefsArraysTest, ShowArrayTypeNamesTheFirstByte) {
    PrefsArrays::SetVector3Array("v", {Vec3{}});
    PrefsArrays::SetStringArray("s", {"a"});
    PrefsArrays::SetIntArray("i", {});
    PreferenceStore::setString("junk", "%%%%");
    PreferenceStore::setString("unknown", "CQ==");
    const std::pair<const char*, const char*> cases[] = {
        {"v", "Vector3"}, {"s", "String"}, {"i", "Int32"}, {"unknown", "unknown type 9"}};
    // The type name goes to the log as an ordinary line, not an error, and an unrecognised type is
    // reported by its number instead of being refused.
    for (const auto& [key, name] : cases) {
        others_.clear();
        PrefsArrays::ShowArrayType(key);
        ASSERT_EQ(others_.size(), 1u) << key;
        EXPECT_NE(others_[0].find(name), std::string::npos) << others_[0];
        EXPECT_NE(others_[0].find(std::string("\"") + key + "\""), std::string::npos);
    }
    others_.clear();
    PrefsArrays::ShowArrayType("missing");
    EXPECT_TRUE(others_.empty());
    PrefsArrays::ShowArrayType("junk");
    // The errors are not cleared in this test, so a count of one also proves that the earlier
    // calls, including those for the unknown type and the missing key, logged none.
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(PrefsArraysTest, SaveCommitsAndSettersDoNot) {
    // A setter changes the store but leaves the write pending; a caller that needs it committed at
    // that point has to call Save.
    PrefsArrays::SetIntArray("a", {1});
    EXPECT_TRUE(PreferenceStore::database().hasPendingWrites());
    PrefsArrays::Save();
    EXPECT_FALSE(PreferenceStore::database().hasPendingWrites());
}
