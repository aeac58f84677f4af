/*
 * Checks the small helper classes for settings, vibration, rating, high scores and JSON through
 * their static functions, inside a test world that supplies the clock and the log. Results are
 * read in several ways: from the getter, from the stored key, from log lines and from counted
 * events. The helpers hold their values class-wide, so a second init() in a test plays the part of
 * a restart and shows what was really stored. Tests expect default values at their start and set
 * up what else they need themselves.
 */
#include <gtest/gtest.h>

#include "Helper/HighScoreHelper.h"
#include "Helper/JsonHelper.h"
#include "Helper/RatingHelper.h"
#include "Helper/SettingsStore.h"
#include "Helper/VibrationHelper.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <functional>
#include <set>
#include <vector>

using namespace Keldo;
using Engine::DateTime;
using Engine::Haptics;
using Engine::PlainSettings;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

// Counts the events of one type raised during its own lifetime: it registers its address when
// built and takes it off when destroyed. Declare it before the calls to be counted, since earlier
// events are not seen.
template <typename EventType>
struct EventCounter : IEventListener<EventType> {
    int count = 0;
    EventCounter() { EventBus::AddListener<EventType>(this); }
    ~EventCounter() override { EventBus::RemoveListener<EventType>(this); }
    void OnEvent(EventType) override { ++count; }
};

class HelperSettingsStore : public ::testing::Test {
protected:
    // The clock starts on the 5th, which is the day number the rating test later finds in the
    // store.
    TestWorld world{77, DateTime(2026, 6, 5, 10, 0, 0)};

    // Continuous support is a static switch that one test turns off. Setting it both before and
    // after each test keeps the outcome independent of the order they run in.
    void SetUp() override { Haptics::setContinuousSupported(true); }
    void TearDown() override { Haptics::setContinuousSupported(true); }

    // Counts log lines that begin with "Haptics: ", as rfind with position 0 matches at the start
    // of the line only. The "on" and "off" lines are left out, so flipping the switch does not
    // count as a played vibration.
    int hapticLines() const {
        int n = 0;
        for (const auto& line : world.logLines())
            if (line.rfind("Haptics: ", 0) == 0 && line != "Haptics: on" && line != "Haptics: off") ++n;
        return n;
    }
};

TEST_F(HelperSettingsStore, FirstStartGivesDefaultsAndANewInstallIdThatLaterStartsKeep) {
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::soundFx(), 1.f);
    EXPECT_EQ(SettingsStore::music(), 1.f);
    EXPECT_TRUE(SettingsStore::isVibrationEnabled());
    EXPECT_TRUE(SettingsStore::isNotificationsEnabled());
    EXPECT_TRUE(Haptics::enabled());
    EXPECT_FALSE(SettingsStore::hasPresentedTutorial());
    const int id = SettingsStore::uuid();
    EXPECT_GE(id, SettingsStore::kUuidMin);
    EXPECT_LE(id, SettingsStore::kUuidMax);
    // Each init() adds one session: 1 here, 2 after the second call below.
    EXPECT_EQ(SettingsStore::sessionCount(), 1);
    EXPECT_EQ(PreferenceStore::getInt(SettingsStore::kSessionCountKey), 1);

    // With another seed a freshly drawn id would almost surely differ, so the equal id below shows
    // that it was read from the store.
    Engine::Random::seed(999);
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::uuid(), id);
    EXPECT_EQ(SettingsStore::sessionCount(), 2);
    EXPECT_EQ(PreferenceStore::getInt(SettingsStore::kUuidKey), id);
}

TEST_F(HelperSettingsStore, InstallIdsStayInTheirRangeAndVaryWithTheSeed) {
    std::set<int> ids;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // With the key gone, the next init() has to draw a new id instead of keeping the stored
        // one.
        PreferenceStore::deleteKey(SettingsStore::kUuidKey);
        Engine::Random::seed(seed);
        SettingsStore::init();
        ASSERT_GE(SettingsStore::uuid(), SettingsStore::kUuidMin) << seed;
        ASSERT_LE(SettingsStore::uuid(), SettingsStore::kUuidMax) << seed;
        ids.insert(SettingsStore::uuid());
    }
    // The set drops repeats, so a few equal ids are tolerated: 200 draws must leave at least 191
    // different ones.
    EXPECT_GT(ids.size(), 190u);
}

TEST_F(HelperSettingsStore, VolumesAreStoredAlwaysButAnnouncedOnlyOnAChange) {
    struct Case {
        const char* name;
        std::function<void(float)> set;
        std::function<float()> get;
        const char* key;
        std::function<int()> soundEvents;
        std::function<int()> musicEvents;
        int expectedSound;
        int expectedMusic;
    };
    // Both counters exist before init(), so the final totals of 1 also show that neither init()
    // call announces the volumes it loads.
    EventCounter<UpdateSoundFxVolumeEvent> sound;
    EventCounter<UpdateMusicVolumeEvent> music;
    SettingsStore::init();
    // The expected counts are running totals, because both rows share the two counters. The music
    // row therefore expects 1 sound event, left over from the first row, and 1 of its own.
    const Case cases[] = {
        {"soundFx", SettingsStore::setSoundFxVolume, SettingsStore::soundFx, SettingsStore::kSoundFxKey,
         [&] { return sound.count; }, [&] { return music.count; }, 1, 0},
        {"music", SettingsStore::setMusicVolume, SettingsStore::music, SettingsStore::kMusicKey,
         [&] { return sound.count; }, [&] { return music.count; }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(0.25f);
        EXPECT_EQ(c.get(), 0.25f);
        // The fallback of -1 differs from the expected value, so a missing key cannot pass.
        EXPECT_EQ(PlainSettings::getFloat(c.key, -1.f), 0.25f);
        EXPECT_EQ(c.soundEvents(), c.expectedSound);
        EXPECT_EQ(c.musicEvents(), c.expectedMusic);

        // Deleting the key makes a second write visible. The volume is already 0.25, so the value
        // must come back to the store while the event counts stay put.
        PlainSettings::deleteKey(c.key);
        c.set(0.25f);
        EXPECT_EQ(PlainSettings::getFloat(c.key, -1.f), 0.25f) << "an unchanged value is still stored";
        EXPECT_EQ(c.soundEvents(), c.expectedSound);
        EXPECT_EQ(c.musicEvents(), c.expectedMusic);
    }
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::soundFx(), 0.25f);
    EXPECT_EQ(SettingsStore::music(), 0.25f);
    EXPECT_EQ(sound.count, 1);
    EXPECT_EQ(music.count, 1);
}

TEST_F(HelperSettingsStore, SwitchesAreStoredAsIntsAndOnlyVibrationDrivesHaptics) {
    SettingsStore::init();
    SettingsStore::setNotification(false);
    EXPECT_FALSE(SettingsStore::isNotificationsEnabled());
    EXPECT_EQ(PlainSettings::getInt(SettingsStore::kNotificationsKey, -1), 0);
    // The notification switch must leave haptics alone; only the vibration switch reaches them.
    EXPECT_TRUE(Haptics::enabled());

    SettingsStore::setVibration(false);
    EXPECT_EQ(PlainSettings::getInt(SettingsStore::kVibrationKey, -1), 0);
    EXPECT_FALSE(Haptics::enabled());
    SettingsStore::setVibration(true);
    EXPECT_EQ(PlainSettings::getInt(SettingsStore::kVibrationKey, -1), 1);
    EXPECT_TRUE(Haptics::enabled());

    // A stored switch counts as on when it is above zero. The -1 row matters because a plain
    // non-zero test would read it as on.
    const std::pair<int, bool> stored[] = {{5, true}, {1, true}, {0, false}, {-1, false}};
    for (auto [value, on] : stored) {
        PlainSettings::setInt(SettingsStore::kVibrationKey, value);
        PlainSettings::setInt(SettingsStore::kNotificationsKey, value);
        // Loading must also pass the vibration switch on to Haptics, or the device state would lag
        // behind the setting after a restart.
        SettingsStore::init();
        EXPECT_EQ(SettingsStore::isVibrationEnabled(), on) << value;
        EXPECT_EQ(SettingsStore::isNotificationsEnabled(), on) << value;
        EXPECT_EQ(Haptics::enabled(), on) << value;
    }
}

TEST_F(HelperSettingsStore, VibrationsPlayOnlyWhileSwitchedOn) {
    SettingsStore::init();
    world.clearLog();
    VibrationHelper::vibrateLight();
    VibrationHelper::vibrateMedium();
    VibrationHelper::vibrateHeavy();
    VibrationHelper::vibrateContinousHeavy(2.f);
    EXPECT_TRUE(world.logged("Haptics: light impact"));
    EXPECT_TRUE(world.logged("Haptics: medium impact"));
    EXPECT_TRUE(world.logged("Haptics: heavy impact"));
    EXPECT_TRUE(world.logged("Haptics: continuous intensity 0.9 sharpness 0.9 for 2 s"));
    // Four calls give exactly four lines, so the continuous call does not play a heavy impact as
    // well when continuous haptics are supported.
    EXPECT_EQ(hapticLines(), 4);

    world.clearLog();
    // Without continuous support the same call falls back to one heavy impact and ignores the
    // duration.
    Haptics::setContinuousSupported(false);
    VibrationHelper::vibrateContinousHeavy(2.f);
    EXPECT_TRUE(world.logged("Haptics: heavy impact"));
    EXPECT_FALSE(world.logged("continuous"));

    // Continuous support is still off here, so the last call below checks that the fallback obeys
    // the switch too.
    SettingsStore::setVibration(false);
    world.clearLog();
    VibrationHelper::vibrateLight();
    VibrationHelper::vibrateMedium();
    VibrationHelper::vibrateHeavy();
    VibrationHelper::vibrateContinousHeavy(2.f);
    EXPECT_EQ(hapticLines(), 0);
}

TEST_F(HelperSettingsStore, TutorialFlagIsKeptInThePreferenceStore) {
    EXPECT_FALSE(SettingsStore::hasPresentedTutorial());
    // No init() runs in this test: the flag can be set and read without it.
    SettingsStore::setPresentedTutorial();
    EXPECT_TRUE(SettingsStore::hasPresentedTutorial());
    EXPECT_TRUE(PreferenceStore::getBool(SettingsStore::kPresentedTutorialKey));
}

TEST_F(HelperSettingsStore, RatingIsAskedAtMostOnceADayOfTheMonthAndNeverAfterRating) {
    RatingHelper::init();
    EXPECT_TRUE(RatingHelper::canRequestRating());
    RatingHelper::setDayRequestRating();
    // Only the day number is stored, so 5 June is kept as 5.
    EXPECT_EQ(PlainSettings::getInt(RatingHelper::kLastDayRequestKey), 5);
    EXPECT_FALSE(RatingHelper::canRequestRating());

    world.setDeviceTime(DateTime(2026, 6, 5, 23, 59, 59));
    EXPECT_FALSE(RatingHelper::canRequestRating());
    // One second after 23:59:59 the day number becomes 6, which differs from the stored 5, and
    // asking is allowed again.
    world.setDeviceTime(DateTime(2026, 6, 6, 0, 0, 0));
    EXPECT_TRUE(RatingHelper::canRequestRating());
    world.setDeviceTime(DateTime(2026, 7, 5, 12, 0, 0));
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "only the day of the month is compared";

    RatingHelper::init();
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "the request day survives a restart";

    // The 8th differs from the stored 5, so the date alone would allow a request; the refusal
    // below comes from the rated flag.
    world.setDeviceTime(DateTime(2026, 7, 8, 12, 0, 0));
    RatingHelper::setRated();
    EXPECT_EQ(PlainSettings::getInt(RatingHelper::kAlreadyRatedKey), 1);
    EXPECT_FALSE(RatingHelper::canRequestRating());
    RatingHelper::init();
    EXPECT_FALSE(RatingHelper::canRequestRating());
}

TEST_F(HelperSettingsStore, HighScores) {
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 0);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 1);
    EXPECT_EQ(HighScoreHelper::increaseWinningStreakPvp(), 2);
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 2);
    HighScoreHelper::resetWinningStreakPvp();
    // A reset removes the key instead of writing 0, and a missing key reads as 0.
    EXPECT_FALSE(PreferenceStore::hasKey(HighScoreHelper::kWinningStreakPvpKey));
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 0);

    // Each pair is the round handed in and the best expected afterwards: 3 after 5 leaves 5, a
    // repeated 5 changes nothing, and 7 raises it.
    const std::pair<int, int> rounds[] = {{5, 5}, {3, 5}, {5, 5}, {7, 7}};
    for (auto [round, best] : rounds) {
        HighScoreHelper::checkToSetBestCrossedRoundParty1(round);
        EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), best) << round;
    }
}

struct JsonRecord {
    int id = 0;
    std::string name;
    std::vector<float> values;
    bool operator==(const JsonRecord&) const = default;
};
// The macro writes the conversion functions that the JSON library finds through the namespace of
// JsonRecord, so it has to stay in that namespace. The reader it makes requires each listed key,
// which is why a record with only an id fails below.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JsonRecord, id, name, values)

TEST_F(HelperSettingsStore, JsonRoundTripsAndUnreadableTextGivesTheDefaultWithAnError) {
    // The quotes in the name test escaping, and 0.5 and -2 have exact binary forms, so the records
    // can be compared with ==.
    const JsonRecord record{7, "Ash \"Grove\"", {0.5f, -2.f}};
    EXPECT_EQ(JsonHelper::decode<JsonRecord>(JsonHelper::encode(record)), record);
    EXPECT_EQ(JsonHelper::decode<std::vector<int>>(JsonHelper::encode(std::vector<int>{3, 1, 2})), (std::vector<int>{3, 1, 2}));

    // In order: broken syntax, no text, missing keys, a wrong type for id, and an array in place
    // of an object. The result must be a whole default record, so the readable id 1 of the third
    // text may not leak through.
    const char* bad[] = {"{not json", "", R"({"id": 1})", R"({"id": "x", "name": "a", "values": []})", "[1, 2]"};
    for (const char* raw : bad) {
        SCOPED_TRACE(raw);
        // Declared inside the loop so that each text has its own expected error. The message
        // contains the qualified type name, so moving or renaming JsonRecord changes it.
        Engine::Testing::ExpectError unreadable(world, "JsonHelper: cannot read (anonymous namespace)::JsonRecord from JSON");
        EXPECT_EQ(JsonHelper::decode<JsonRecord>(raw), JsonRecord{});
    }
    // This text is valid JSON but holds a string, so the failure comes from the conversion to int
    // and not from parsing.
    Engine::Testing::ExpectError notANumber(world, "JsonHelper: cannot read int from JSON");
    EXPECT_EQ(JsonHelper::decode<int>("\"seven\""), 0);
}

} // namespace
