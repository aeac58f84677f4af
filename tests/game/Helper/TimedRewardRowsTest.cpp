/*
 * Reads timed reward rows from JSON and checks both the data the game ships and the reader's error
 * reports. The first test loads the default data folder and holds it to what the ticket counters
 * and the advert-free sale rely on. The second writes small faulty files to a temporary folder and
 * expects an error that names the file, record and field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "AssetData/DataError.h"
#include "AssetData/PersistenceAsset.h"
#include "Helper/TimedRewardRows.h"
#include "Helper/TimedRewardSchedule.h"

using namespace Keldo;

namespace {

// Owns a temporary folder with one data file for as long as it lives. The name depends on the
// process id alone, so two of these alive in one process would share and delete the same folder.
class RowsFolder {
public:
    explicit RowsFolder(const std::string& text) {
        path_ = std::filesystem::temp_directory_path() / ("keldo-timed-rows-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the reader opens it.
        std::ofstream(path_ / "timed_rewards.json") << text;
    }
    ~RowsFolder() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Builds one record as JSON text. The hours go in unquoted, as a number, and nothing is escaped,
// so the arguments must be plain.
std::string row(const std::string& id, const std::string& style, const std::string& hours, int steps) {
    return R"({"rewardId": ")" + id + R"(", "timedStyle": ")" + style + R"(", "timedHourEachStep": )" + hours +
           R"(, "stepLimit": )" + std::to_string(steps) + R"(, "timedCycle": "Daily"})";
}

} // namespace

// The dungeon-ticket counters expect Interval rows of 3 steps; the advert-free sale counts one down.
TEST(HelperTimedRewardRows, RepositoryRowsAreTheOnesTheGameAsksFor) {
    const auto rows = readTimedRewardRows(PersistenceAsset::defaultFolder());
    // Three dungeon rows and the sale; a row added to the data needs this count raised.
    ASSERT_EQ(rows.size(), 4u);
    for (TimedRewardId id : {TimedRewardId::GoldDungeonTicketInterval, TimedRewardId::DiamondDungeonTicketInterval,
                             TimedRewardId::EternalDungeonTicketInterval}) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.rewardId == id; });
        // Stops before the iterator is dereferenced when the row is missing.
        ASSERT_NE(found, rows.end()) << timedRewardIdName(id);
        EXPECT_EQ(found->timedStyle, TimedStyle::Interval) << timedRewardIdName(id);
        EXPECT_EQ(found->stepLimit, 3) << timedRewardIdName(id);
        EXPECT_GT(found->timedHourEachStep, 0.f) << timedRewardIdName(id);
    }
    const auto sale = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.rewardId == TimedRewardId::AdFree24h; });
    ASSERT_NE(sale, rows.end());
    EXPECT_EQ(sale->timedStyle, TimedStyle::Interval);
    EXPECT_FLOAT_EQ(sale->timedHourEachStep, 24.f);
    // A built-in row of the same id would win, leaving the authored one unread.
    for (const auto& r : rows) {
        for (const auto& builtIn : TimedRewardSchedule::rows())
            if (builtIn.rewardId == r.rewardId) {
                // Only ids present in both lists are compared; an authored row with no counterpart
                // passes.
                EXPECT_EQ(builtIn.stepLimit, r.stepLimit) << timedRewardIdName(r.rewardId) << " is shadowed by another row";
            }
    }
}

TEST(HelperTimedRewardRows, FaultsNameTheRecordAndField) {
    struct Case {
        const char* name;
        std::string text;
        const char* record;
        const char* field;
    };
    const Case cases[] = {
        {"IdUsedTwice", "[" + row("AdFree24h", "Interval", "24", 1) + "," + row("AdFree24h", "Interval", "12", 1) + "]", "index 1",
         "rewardId"},
        {"IntervalWithoutHours", "[" + row("GoldDungeonTicketInterval", "Interval", "0", 3) + "]", "index 0", "timedHourEachStep"},
        {"UnknownId", "[" + row("GoldDungeonTicketIntervall", "Interval", "4", 3) + "]", "index 0", "rewardId"},
        {"NotAList", "{}", "", ""},
    };
    for (const auto& c : cases) {
        // Created inside the loop so that each case's folder is gone before the next one reuses
        // its name.
        RowsFolder folder(c.text);
        try {
            readTimedRewardRows(folder.path());
            // Reached only when the reader accepts the faulty text; without it such a case would
            // pass silently.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DataError& error) {
            EXPECT_EQ(error.file(), "timed_rewards.json") << c.name;
            EXPECT_EQ(error.record(), c.record) << c.name << ": " << error.what();
            EXPECT_EQ(error.field(), c.field) << c.name << ": " << error.what();
        }
    }
}
