/*
 * Tests the two settings stores, PreferenceStore and PlainSettings, which keep typed values in two
 * tables of one SQLite file. A set is visible to reads at once, stays pending and reaches the file
 * with a commit, so many tests set values, commit or close, then open again or read the file over
 * a separate SQLite connection. Others damage, lock, link or empty the file first and check what
 * the stores do with it and what they log. The fixture gives each test its own directory and
 * collects the log lines; helpers further down count commits and disk syncs.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <vector>

using namespace Keldo::Engine;
namespace fs = std::filesystem;

namespace {

// Installs a log sink for its lifetime; restores the previous one on every way out, so a failed
// assertion that returns early cannot leave later tests logging into a dead capture.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : previous_(Log::setSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::setSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    Log::Sink previous_;
};

// Base of the file tests: a fresh directory per test, helpers that look at the file without going
// through the stores, and the log lines written meanwhile. The stores are reached through static
// calls and outlive a test body, so TearDown closes whatever a test left open.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running side by side, the counter the tests
        // within one. The directory is only cleared, not created: tests that put a file there
        // before opening the stores create it themselves.
        dir_ = fs::temp_directory_path() / str("keldo-store-", getpid(), "-", counter++);
        fs::remove_all(dir_);
    }
    void TearDown() override {
        // Closing comes first so the stores let go of the file before it is removed; many tests
        // have closed them already, so closing twice has to be harmless.
        closeStores();
        fs::remove_all(dir_);
    }

    std::string file() const { return storeFilePath(dir_.string()); }

    int errorsMentioning(const std::string& text) const {
        int n = 0;
        for (const auto& [level, line] : lines_)
            if (level == LogLevel::Error && line.find(text) != std::string::npos) ++n;
        return n;
    }
    int warnings() const {
        int n = 0;
        for (const auto& entry : lines_)
            if (entry.first == LogLevel::Warning) ++n;
        return n;
    }

    // Returns the first column of each row as text. An SQL NULL comes back as the word NULL, and a
    // statement that cannot be prepared gives one row with the error, so a comparison fails with
    // the reason in its message.
    static std::vector<std::string> query(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        std::vector<std::string> rows;
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                rows.emplace_back(text ? text : "NULL");
            }
        } else {
            rows.emplace_back(str("error: ", sqlite3_errmsg(db)));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // Runs any number of statements and creates the file if it is missing, but not its directory.
    // A failed ASSERT here leaves only this helper, not the test calling it.
    static void execRaw(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
    // Declared after lines_ so it is restored before the lines it writes to are destroyed.
    ScopedLogSink sink_{[this](LogLevel level, const std::string& line) { lines_.push_back({level, line}); }};
};

// Quotes of both kinds and a statement separator: building SQL by pasting this key in would break
// the statement or run the second one.
const std::string kAwkwardKey = "it's \"quoted\"; DROP TABLE preferences;--";
// The explicit length 3 keeps the NUL and the b; without it the literal would stop after the a.
// The rest adds UTF-8 characters of three and four bytes.
const std::string kTextWithNul = std::string("a\0b", 3) + " \xE2\x82\xAC \xF0\x9F\x98\x80";

} // namespace

// Values are chosen at edges where a wrong conversion shows: the smallest int, a long far outside
// int, a float with no exact binary form, infinity and NaN. Reading through a reopened store
// proves that they came from the file.
TEST_F(StoreFileTest, EveryTypeSurvivesReopenInBothTables) {
    openStores(dir_.string());
    ASSERT_TRUE(PreferenceStore::database().persistent());
    PreferenceStore::setInt("int", std::numeric_limits<int>::min());
    PreferenceStore::setLong("long", std::numeric_limits<int64_t>::min() + 1);
    PreferenceStore::setFloat("float", -0.1f);
    PreferenceStore::setFloat("inf", std::numeric_limits<float>::infinity());
    PreferenceStore::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PreferenceStore::setBool("bool", true);
    PreferenceStore::setString(kAwkwardKey, kTextWithNul);
    PreferenceStore::setString("empty", "");
    PreferenceStore::setInt("gone", 5);
    PreferenceStore::deleteKey("gone");
    PreferenceStore::setInt("shared", 1);
    PlainSettings::setInt("shared", 2);
    PlainSettings::setFloat("volume", 0.75f);
    PlainSettings::setBool("tutorial", false);
    EXPECT_EQ(PreferenceStore::getInt("int"), std::numeric_limits<int>::min()) << "a set is visible at once";
    PreferenceStore::save();
    closeStores();

    openStores(dir_.string());
    EXPECT_EQ(PreferenceStore::getInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(PreferenceStore::getLong("long"), std::numeric_limits<int64_t>::min() + 1);
    EXPECT_EQ(PreferenceStore::getFloat("float"), -0.1f);
    EXPECT_EQ(PreferenceStore::getFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN equals nothing, itself included, so it needs isnan; the default 3 would come back if the
    // row were taken for missing or unreadable.
    EXPECT_TRUE(std::isnan(PreferenceStore::getFloat("nan", 3.f)));
    EXPECT_TRUE(PreferenceStore::getBool("bool"));
    EXPECT_EQ(PreferenceStore::getString(kAwkwardKey), kTextWithNul);
    EXPECT_TRUE(PreferenceStore::hasKey("empty"));
    EXPECT_EQ(PreferenceStore::getString("empty", "x"), "");
    EXPECT_FALSE(PreferenceStore::hasKey("gone"));
    EXPECT_EQ(PreferenceStore::getInt("gone", 9), 9);
    EXPECT_EQ(PreferenceStore::getInt("shared"), 1);
    EXPECT_EQ(PlainSettings::getInt("shared"), 2);
    EXPECT_EQ(PlainSettings::getFloat("volume"), 0.75f);
    EXPECT_TRUE(PlainSettings::hasKey("tutorial"));
    EXPECT_FALSE(PlainSettings::getBool("tutorial", true));
    EXPECT_EQ(warnings(), 0);
    closeStores();

    // WAL mode is recorded in the file, so a new connection still reports it after the stores have
    // closed.
    EXPECT_EQ(query(file(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(query(file(), "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), std::vector<std::string>{"2"});
}

TEST_F(StoreFileTest, DeleteAllIsKeptAfterReopen) {
    openStores(dir_.string());
    PreferenceStore::setInt("a", 1);
    PreferenceStore::setInt("b", 2);
    PlainSettings::setInt("a", 3);
    commitPendingStores();
    // By now a and b are rows in the file, so the delete has to reach them there; c, set after it
    // in the same commit, has to survive it.
    PreferenceStore::deleteAll();
    PreferenceStore::setInt("c", 4);
    EXPECT_FALSE(PreferenceStore::hasKey("a"));
    commitPendingStores();
    closeStores();

    openStores(dir_.string());
    EXPECT_FALSE(PreferenceStore::hasKey("a"));
    EXPECT_FALSE(PreferenceStore::hasKey("b"));
    EXPECT_EQ(PreferenceStore::getInt("c"), 4);
    EXPECT_EQ(PlainSettings::getInt("a"), 3) << "the other table is untouched";
}

// The child process writes and dies without closing anything; the parent then opens the same
// directory. One write goes through save, another through commitPendingStores, and a last set is
// left uncommitted to show where durability begins.
TEST_F(StoreFileTest, CommittedWritesSurviveAProcessThatDies) {
    struct Case {
        const char* name;
        bool killed;
    };
    for (const Case& c : {Case{"exit", false}, Case{"SIGKILL", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::setSink([](LogLevel, const std::string&) {});
            openStores(dir_.string());
            for (int i = 0; i < 200; ++i) PreferenceStore::setInt(str("level.", i), i * 3);
            PreferenceStore::setString("name", "Keldo");
            PreferenceStore::save();
            PlainSettings::setFloat("volume", 0.25f);
            commitPendingStores();
            PreferenceStore::setInt("uncommitted", 1);
            if (c.killed) raise(SIGKILL);
            // _exit skips destructors and exit handlers, so the store gets no chance to close and
            // the child never runs TearDown or the remaining tests.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (c.killed) {
            ASSERT_TRUE(WIFSIGNALED(status));
        } else {
            ASSERT_TRUE(WIFEXITED(status));
        }

        EXPECT_EQ(query(file(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        openStores(dir_.string());
        for (int i = 0; i < 200; ++i) ASSERT_EQ(PreferenceStore::getInt(str("level.", i), -1), i * 3);
        EXPECT_EQ(PreferenceStore::getString("name"), "Keldo");
        EXPECT_EQ(PlainSettings::getFloat("volume"), 0.25f);
        EXPECT_FALSE(PreferenceStore::hasKey("uncommitted"));
        // Nothing may be logged in either case: picking up after a dead process is ordinary work,
        // not an error.
        EXPECT_EQ(lines_.size(), 0u);
        closeStores();
    }
}

TEST_F(StoreFileTest, CorruptFileIsSetAsideAndReplaced) {
    struct Case {
        const char* name;
        // Returns the bytes to place at path; it may first build a real database there, as the
        // second case does. The lambdas capture nothing, so they convert to this plain pointer.
        std::string (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string&) { return std::string(5000, '\x5a') + "not a database at all"; }},
        {"damaged pages",
         [](const std::string& path) {
             fs::remove(path);
             execRaw(path, "PRAGMA journal_mode=DELETE; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
                           "type INTEGER NOT NULL, value);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO preferences SELECT 'key' || i, 1, i FROM n;");
             std::string bytes = readFile(path);
             // Leaves the first 4096 bytes, with the file header, and 8 bytes more as they were,
             // then overwrites up to offset 16384. The file still passes for a database by its
             // header, and the damage shows only when the later pages are used.
             for (size_t i = 4096 + 8; i < bytes.size() && i < 4096 * 4; ++i) bytes[i] = static_cast<char>(i * 7);
             return bytes;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The second round finds the first damaged copy still there and must choose the next
        // number, corrupt-2, without overwriting it.
        for (int round = 1; round <= 2; ++round) {
            std::string damaged = c.damage(file());
            std::ofstream(file(), std::ios::binary | std::ios::trunc) << damaged;
            lines_.clear();

            PreferenceStore::open(file());
            const std::string aside = str(file(), ".corrupt-", round);
            // The path of the copy begins with the path of the file, so a line naming the copy
            // matches both searches; both counts being 1 means a single error line names them.
            EXPECT_EQ(errorsMentioning(file()), 1);
            EXPECT_EQ(errorsMentioning(aside), 1);
            ASSERT_TRUE(fs::exists(aside));
            EXPECT_TRUE(readFile(aside) == damaged) << "the damaged file is kept as it was";
            ASSERT_TRUE(PreferenceStore::database().persistent());
            EXPECT_FALSE(PreferenceStore::hasKey("key1"));
            PreferenceStore::setInt("fresh", round);
            PreferenceStore::close();

            PreferenceStore::open(file());
            EXPECT_EQ(PreferenceStore::getInt("fresh"), round);
            PreferenceStore::close();
            EXPECT_EQ(query(file(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        }
    }
}

TEST_F(StoreFileTest, FileThatCannotBeOpenedIsLeftAloneAndTheStoreKeepsWorking) {
    // A directory in the file's place makes opening fail without any sign of damage, so nothing
    // may be renamed; the store works without a file instead.
    fs::create_directories(file());
    PreferenceStore::open(file());
    EXPECT_EQ(errorsMentioning(file()), 1);
    EXPECT_FALSE(PreferenceStore::database().persistent());
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));
    PreferenceStore::setInt("a", 1);
    PreferenceStore::save();
    EXPECT_EQ(PreferenceStore::getInt("a"), 1);
}

TEST_F(StoreFileTest, ForeignTableIsSetAsideInsideTheFile) {
    fs::create_directories(dir_);
    // A healthy database whose preferences table has other columns: only the table is renamed, the
    // file stays in place.
    execRaw(file(), "CREATE TABLE preferences (name TEXT, amount REAL); INSERT INTO preferences VALUES ('gold', 12);");
    PreferenceStore::open(file());
    EXPECT_EQ(errorsMentioning("preferences.corrupt-1"), 1);
    PreferenceStore::setInt("gold", 3);
    PreferenceStore::close();

    EXPECT_EQ(query(file(), "SELECT name FROM \"preferences.corrupt-1\""), std::vector<std::string>{"gold"});
    PreferenceStore::open(file());
    EXPECT_EQ(PreferenceStore::getInt("gold"), 3);
}

TEST_F(StoreFileTest, UnreadableRowsReadAsDefaultUntilWrittenAgain) {
    fs::create_directories(dir_);
    // Six rows whose type number and value do not fit together. 4294967296 is 2^32, which would
    // become 0 if it were cut to 32 bits, so it must be refused rather than truncated.
    execRaw(file(), "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                    "INSERT INTO preferences VALUES ('unknownType', 99, 1), ('intTooBig', 1, 4294967296),"
                    "('boolFive', 4, 5), ('textBlob', 5, x'00ff'), ('floatText', 3, 'abc'), ('intText', 1, 'seven');");
    PreferenceStore::open(file());
    struct Case {
        const char* key;
        bool asText;
    };
    const Case cases[] = {{"unknownType", false}, {"intTooBig", false}, {"boolFive", false},
                          {"textBlob", true},     {"floatText", false}, {"intText", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(PreferenceStore::hasKey(c.key));
        EXPECT_EQ(PreferenceStore::getInt(c.key, -3), -3);
        EXPECT_EQ(PreferenceStore::getBool(c.key, true), true);
        EXPECT_EQ(PreferenceStore::getFloat(c.key, 2.5f), 2.5f);
        EXPECT_EQ(PreferenceStore::getString(c.key, "d"), "d");
    }
    // Four getters on each of six keys, one warning per pair; hasKey and opening the file add
    // none.
    EXPECT_EQ(warnings(), 4 * 6);
    PreferenceStore::setInt("intTooBig", 8);
    EXPECT_EQ(PreferenceStore::getInt("intTooBig"), 8);
    PreferenceStore::close();
    PreferenceStore::open(file());
    EXPECT_EQ(PreferenceStore::getInt("intTooBig"), 8);
}

// No value is converted between types, not even where it would fit: an int is not read as a long,
// nor the text 7 as a number. Runs on a database in memory, without the fixture.
TEST(StoreTypeMismatch, ValueOfAnotherTypeReadsDefaultAndLogsOnce) {
    std::vector<std::string> warnings;
    ScopedLogSink sink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    auto db = KeyValueDatabase::openInMemory("mismatch");
    db->setInt("i", 7);
    db->setLong("l", 1LL << 40);
    db->setFloat("f", 1.5f);
    db->setBool("b", true);
    db->setString("s", "7");

    EXPECT_EQ(db->getLong("i", -1), -1);
    EXPECT_EQ(db->getFloat("i", -1.f), -1.f);
    EXPECT_EQ(db->getBool("i", false), false);
    EXPECT_EQ(db->getString("i", "d"), "d");
    EXPECT_EQ(db->getInt("l", -1), -1);
    EXPECT_EQ(db->getInt("f", -1), -1);
    EXPECT_EQ(db->getInt("b", -1), -1);
    EXPECT_EQ(db->getInt("s", -1), -1);
    EXPECT_EQ(db->getInt("s", -1), -1);
    // Nine mismatched reads so far: four of i, one each of l, f and b, and two of s. The repeated
    // read of s adds no line, which leaves eight.
    EXPECT_EQ(warnings.size(), 8u) << "one line per key and requested type";
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("\"i\""), std::string::npos);

    db->setString("s", "again");
    EXPECT_EQ(db->getInt("s", -1), -1);
    EXPECT_EQ(warnings.size(), 9u) << "a rewritten key is reported afresh";
    EXPECT_EQ(db->getInt("i"), 7);
    EXPECT_EQ(db->getLong("l"), 1LL << 40);
    EXPECT_EQ(db->getInt("missing", 4), 4);
    EXPECT_EQ(warnings.size(), 9u);
}

namespace {

// Commits recorded in a write-ahead log: frames of the current salt that end a transaction.
int walCommits(const std::string& walPath) {
    std::ifstream in(walPath, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reads a big-endian 32-bit number, as the log stores its fields: the bytes 00 00 10 00 give
    // 4096. The casts through uint8_t keep a byte of 0x80 or more from being sign-extended over
    // the others.
    auto word = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
    };
    if (bytes.size() < 32) return 0;
    const size_t pageSize = word(8);
    int commits = 0;
    // Each frame is a 24-byte header and one page. With 4096-byte pages, frames start at 32, 4152
    // and 8272; a last frame cut short is not counted.
    for (size_t at = 32; at + 24 + pageSize <= bytes.size(); at += 24 + pageSize) {
        // When the log is reused from its start the salts change, so the first frame with other
        // salts is left over from an earlier use and ends the count.
        if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
        // The field holds the database size in pages on a frame that ends a transaction and 0 on
        // the others, so a transaction of several pages counts once.
        if (word(at + 4) != 0) ++commits;
    }
    return commits;
}

// A second connection to the file that holds its write lock, as another program would.
struct LockHolder {
    sqlite3* db = nullptr;
    // BEGIN IMMEDIATE takes the write lock without writing anything; in WAL mode others can still
    // read.
    explicit LockHolder(const std::string& path, const char* sql = "BEGIN IMMEDIATE") {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    // Closing rolls the open transaction back and frees the lock, so the tests end the lock by
    // ending the scope.
    ~LockHolder() { sqlite3_close_v2(db); }
};

} // namespace

// Writes keep the storage of earlier ones (the key nodes of committed writes, an entry's text):
// round after round of keys of every length, a key changing type, text growing and shrinking,
// deletions and rewrites, each round committed, must leave exactly the last values in the file.
TEST_F(StoreFileTest, KeysRewrittenOverManyCommitsLandAsLastSet) {
    openStores(dir_.string());
    std::map<std::string, std::string> expected; // key -> "type:value" as read back
    const std::string longText(100, 'x');
    // Round 0 sets k0 to an int with k = 0; in round 1, k = 8 gives the same key and 9 % 4 = 1, so
    // it becomes a text of (37 + 88) % 100 = 25 characters. Within a round no key comes up twice,
    // as k and k + 9 share a number but differ in parity. Some deletes hit keys that were never
    // set.
    for (int round = 0; round < 6; ++round) {
        for (int k = 0; k < 12; ++k) {
            // Short and long keys in turn, so a reused node holds a key of another length.
            const std::string key = (k % 2 ? std::string("a-rather-long-key-name-past-any-small-buffer-") : "k") +
                                    std::to_string((k + round) % 9);
            switch ((k + round) % 4) {
            case 0: PreferenceStore::setInt(key, round * 100 + k); expected[key] = str("i:", round * 100 + k); break;
            case 1: {
                const std::string text = longText.substr(0, size_t((round * 37 + k * 11) % 100));
                PreferenceStore::setString(key, text);
                expected[key] = "s:" + text;
                break;
            }
            case 2: PreferenceStore::setFloat(key, float(round) + 0.5f); expected[key] = str("f:", float(round) + 0.5f); break;
            default: PreferenceStore::deleteKey(key); expected.erase(key); break;
            }
        }
        ASSERT_TRUE(commitPendingStores());
    }
    closeStores();

    // SQLite orders text by its bytes, as std::map does its string keys, so the two lists can be
    // compared directly.
    std::vector<std::string> keysInFile = query(file(), "SELECT key FROM preferences ORDER BY key");
    std::vector<std::string> keysExpected;
    for (const auto& [key, value] : expected) keysExpected.push_back(key);
    EXPECT_EQ(keysInFile, keysExpected) << "no row under a key of an earlier write";
    openStores(dir_.string());
    for (const auto& [key, value] : expected) {
        std::string read;
        if (value[0] == 'i') read = str("i:", PreferenceStore::getInt(key, -1));
        else if (value[0] == 's') read = "s:" + PreferenceStore::getString(key, "?");
        else read = str("f:", PreferenceStore::getFloat(key, -1.f));
        EXPECT_EQ(read, value) << key;
    }
    EXPECT_EQ(warnings(), 0);
}

TEST_F(StoreFileTest, AFrameCommitsBothTablesInOneTransaction) {
    openStores(dir_.string());
    // Lands whatever opening left pending, so that the difference counted below comes from the two
    // sets alone. The log is read while the stores are open, since the last connection to close
    // normally removes it.
    commitPendingStores();
    const int before = walCommits(file() + "-wal");
    PreferenceStore::setInt("coins", 5);
    PlainSettings::setFloat("volume", 0.5f);
    commitPendingStores();
    EXPECT_EQ(walCommits(file() + "-wal"), before + 1);
}

// While an engine runs, the frame's commit is the one place writes land: saves made during a
// frame (a kill's quest and achievement counts, the parts of a grant) write nothing until its end.
TEST_F(StoreFileTest, SavesDuringAFrameLandTogetherAtItsEnd) {
    Testing::TestWorld world(1, DateTime(2026, 6, 15, 10, 0, 0), dir_.string());
    world.step();
    int commits = 0;
    KeyValueDatabase::setAfterCommitHook([&] { ++commits; });
    PreferenceStore::setInt("quest", 1);
    PreferenceStore::save();
    PlainSettings::setInt("achievement", 1);
    PlainSettings::save();
    {
        StoreWriteBatch grant;
        PreferenceStore::setInt("diamonds", 300);
        PreferenceStore::save();
    }
    EXPECT_EQ(commits, 0);
    world.step();
    EXPECT_EQ(commits, 1);
    // The hook refers to the local commits, so it has to go before the test returns.
    KeyValueDatabase::setAfterCommitHook({});
    EXPECT_EQ(query(file(), "SELECT value FROM preferences WHERE key = 'diamonds'"), std::vector<std::string>{"300"});
}

TEST_F(StoreFileTest, ABusyFileKeepsWritesPendingWithoutHoldingTheFrame) {
    openStores(dir_.string());
    PreferenceStore::setInt("coins", 1);
    commitPendingStores();
    {
        LockHolder other(file());
        PreferenceStore::setInt("coins", 2);
        PlainSettings::setInt("music", 1);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 10; ++frame) commitPendingStores();
        // Ten frames against a lock that is never released: each gives up at once.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
        EXPECT_TRUE(PreferenceStore::database().hasPendingWrites());
        EXPECT_TRUE(PlainSettings::database().hasPendingWrites());
        EXPECT_EQ(errorsMentioning("kept pending"), 2) << "one line per table until a commit succeeds";
        EXPECT_EQ(PreferenceStore::getInt("coins"), 2);
    }
    commitPendingStores();
    EXPECT_FALSE(PreferenceStore::database().hasPendingWrites());
    closeStores();
    EXPECT_EQ(query(file(), "SELECT value FROM preferences WHERE key = 'coins'"), std::vector<std::string>{"2"});
    EXPECT_EQ(query(file(), "SELECT value FROM settings WHERE key = 'music'"), std::vector<std::string>{"1"});
}

// A file still held by another program at quit: the session's writes are kept beside it and
// land at the next start, with a line saying so.
TEST_F(StoreFileTest, WritesThatCannotLandAtQuitAreKeptAndAppliedAtTheNextStart) {
    openStores(dir_.string());
    PreferenceStore::setInt("coins", 1);
    PreferenceStore::setString("name", "old");
    commitPendingStores();
    {
        LockHolder other(file());
        PreferenceStore::setInt("coins", 2);
        // A delete has to be kept for the next start as well as the two sets, or the old name
        // would come back.
        PreferenceStore::deleteKey("name");
        PlainSettings::setFloat("volume", 0.25f);
        closeStores();
        EXPECT_EQ(errorsMentioning("are kept in"), 1);
    }
    EXPECT_EQ(query(file(), "SELECT value FROM preferences WHERE key = 'coins'"), std::vector<std::string>{"1"});
    ASSERT_TRUE(fs::exists(file() + ".unlanded.json"));

    openStores(dir_.string());
    EXPECT_EQ(PreferenceStore::getInt("coins"), 2);
    EXPECT_FALSE(PreferenceStore::hasKey("name"));
    EXPECT_EQ(PlainSettings::getFloat("volume"), 0.25f);
    EXPECT_FALSE(fs::exists(file() + ".unlanded.json")) << "applied once";
    bool said = false;
    for (const auto& entry : lines_) said = said || entry.second.find("writes of the last session") != std::string::npos;
    EXPECT_TRUE(said);
    closeStores();
    EXPECT_EQ(query(file(), "SELECT value FROM preferences WHERE key = 'coins'"), std::vector<std::string>{"2"});
}

TEST_F(StoreFileTest, AProfileIsUsedByOneProcessAtATime) {
    openStores(dir_.string());
    PreferenceStore::setInt("starts", 1);
    commitPendingStores();
    // Tries to open the profile in a second process and reports by exit code: 0 for opened, 3 for
    // in use, -1 for a child that did not exit normally.
    auto openInChild = [this] {
        pid_t child = fork();
        if (child == 0) {
            Log::setSink([](LogLevel, const std::string&) {});
            try {
                openStores(dir_.string());
            } catch (const StoreInUseError&) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(openInChild(), 3);
    closeStores();
    EXPECT_EQ(openInChild(), 0) << "a closed profile is free again";
}

TEST_F(StoreFileTest, AFileHeldByAnotherProgramAtOpeningIsReportedInUse) {
    fs::create_directories(dir_);
    execRaw(file(), "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES (1);");
    // Exclusive locking mode shuts out readers too, unlike the write lock LockHolder takes by
    // default, so the stores cannot even read the file. It must count as in use and not as
    // damaged.
    LockHolder other(file(), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO t VALUES (2);");
    EXPECT_THROW(openStores(dir_.string()), StoreInUseError);
    EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));
}

TEST_F(StoreFileTest, ReadableRowsOfADamagedFileAreRecovered) {
    fs::create_directories(dir_);
    // Long texts spread the rows over many leaf pages, so one damaged page loses only a few.
    execRaw(file(), "PRAGMA journal_mode=DELETE; PRAGMA page_size=4096;"
                    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                    "INSERT INTO preferences SELECT 'key' || i, 5, printf('%.1000c', 'x') FROM n;"
                    "INSERT INTO settings VALUES ('volume', 3, 0.5);");
    const int pages = std::stoi(query(file(), "PRAGMA page_count").front());
    ASSERT_GT(pages, 100);
    std::string bytes = readFile(file());
    // Pages count from 1, so this offset is where page number pages - 19 starts: close to the end
    // and far from the schema on page 1. The whole page is overwritten, its header included.
    const size_t damaged = size_t(pages - 20) * 4096;
    for (size_t i = damaged; i < damaged + 4096; ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;

    openStores(dir_.string());
    EXPECT_EQ(errorsMentioning("could still be read"), 1);
    EXPECT_EQ(errorsMentioning("could not be read"), 1) << "what was lost is logged";
    EXPECT_TRUE(readFile(file() + ".corrupt-1") == bytes) << "the damaged file is kept as it was";
    int recovered = 0;
    // Only a row whose full text came back counts. The lost page may cost fewer than 20 rows, but
    // it must cost at least one, or the damage missed the rows.
    for (int i = 1; i <= 400; ++i)
        if (PreferenceStore::getString(str("key", i)) == std::string(1000, 'x')) ++recovered;
    EXPECT_GT(recovered, 380);
    EXPECT_LT(recovered, 400);
    EXPECT_EQ(PlainSettings::getFloat("volume"), 0.5f) << "both tables are recovered";
    EXPECT_EQ(warnings(), 0);
    closeStores();
    EXPECT_EQ(query(file(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

TEST_F(StoreFileTest, ALinkedStoreFileIsNeverFollowed) {
    fs::create_directories(dir_ / "elsewhere");
    const fs::path outside = dir_ / "elsewhere" / "victim.db";
    execRaw(outside.string(), "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                              "INSERT INTO preferences VALUES ('theirs', 1, 1);");
    // The target is a valid store, so following the link would work without any error; its
    // unchanged bytes and the absent key theirs show that it was not used.
    const std::string original = readFile(outside);
    fs::create_symlink(outside, file());

    openStores(dir_.string());
    EXPECT_EQ(errorsMentioning("symbolic link"), 1);
    EXPECT_FALSE(PreferenceStore::hasKey("theirs"));
    ASSERT_TRUE(PreferenceStore::database().persistent());
    PreferenceStore::setInt("mine", 1);
    closeStores();

    EXPECT_TRUE(readFile(outside) == original) << "the linked file is untouched";
    EXPECT_FALSE(fs::exists(outside.string() + "-wal"));
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_TRUE(fs::is_symlink(file() + ".link-1")) << "the link is kept, moved aside";
    EXPECT_EQ(query(file(), "SELECT key FROM preferences"), std::vector<std::string>{"mine"});
}

TEST_F(StoreFileTest, AnEmptyFileIsReported) {
    fs::create_directories(dir_);
    // SQLite takes a file of 0 bytes for a new database without complaint, so this report has to
    // come from the store's own check.
    std::ofstream(file()).close();
    openStores(dir_.string());
    EXPECT_EQ(errorsMentioning("empty (0 bytes)"), 1);
    PreferenceStore::setInt("fresh", 1);
    closeStores();
    openStores(dir_.string());
    EXPECT_EQ(errorsMentioning("empty (0 bytes)"), 1) << "a store that was written is no longer empty";
    EXPECT_EQ(PreferenceStore::getInt("fresh"), 1);
}

namespace {

// The default VFS with its file syncs counted, installed as the default for its lifetime.
class SyncCounter {
public:
    SyncCounter() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "keldo-sync-counter";
        // SQLite allocates this many bytes for each file it opens, so there must be room for the
        // wrapper and the base file after it.
        vfs_.szOsFile = base_->szOsFile + int(sizeof(Wrapped));
        vfs_.pAppData = this;
        vfs_.xOpen = &SyncCounter::open;
        // The 1 makes it the default, so connections opened from now on use it without naming it.
        // SQLite keeps the pointer to vfs_, so the object must stay in place and outlive every
        // file opened through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncCounter() { sqlite3_vfs_unregister(&vfs_); }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;
    int syncs() const { return syncs_; }

private:
    // The base file sits right after the wrapper's own header.
    struct Wrapped {
        // Has to stay the first member: SQLite sees only a pointer to sqlite3_file, and the
        // callbacks cast that back to Wrapped.
        sqlite3_file header;
        SyncCounter* owner;
        sqlite3_io_methods methods; // each file's own: a journal's base methods differ from the database's
        sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<SyncCounter*>(vfs->pAppData);
        auto* wrapped = reinterpret_cast<Wrapped*>(file);
        // SQLite calls xClose only on a file whose pMethods is set, so this must stay null on the
        // path that returns early.
        wrapped->header.pMethods = nullptr;
        wrapped->owner = self;
        // The base gets its own VFS pointer, not the copy, whose pAppData now points to the
        // counter.
        int rc = self->base_->xOpen(self->base_, name, wrapped->base(), flags, outFlags);
        if (rc != SQLITE_OK || !wrapped->base()->pMethods) return rc;
        // The copy lives in the file itself, so it can be changed without touching the base's
        // table and stays valid as long as the file is open.
        wrapped->methods = *wrapped->base()->pMethods;
        forwardAll(wrapped->methods);
        wrapped->header.pMethods = &wrapped->methods;
        return rc;
    }

    // Every method but xSync passes the base file on unchanged; one the base lacks stays missing.
    static void forwardAll(sqlite3_io_methods& methods) {
// The lambda captures nothing and so converts to the C function pointer, which also settles the
// types of a. It finds the base file through f and calls the base's own table, not the changed
// copy, which would call itself forever.
#define KELDO_FORWARD(method)                                                                         \
    if (methods.method) methods.method = [](sqlite3_file* f, auto... a) {                           \
        auto* w = reinterpret_cast<Wrapped*>(f);                                                      \
        return w->base()->pMethods->method(w->base(), a...);                                          \
    }
        KELDO_FORWARD(xClose);
        KELDO_FORWARD(xRead);
        KELDO_FORWARD(xWrite);
        KELDO_FORWARD(xTruncate);
        KELDO_FORWARD(xFileSize);
        KELDO_FORWARD(xLock);
        KELDO_FORWARD(xUnlock);
        KELDO_FORWARD(xCheckReservedLock);
        KELDO_FORWARD(xFileControl);
        KELDO_FORWARD(xSectorSize);
        KELDO_FORWARD(xDeviceCharacteristics);
        KELDO_FORWARD(xShmMap);
        KELDO_FORWARD(xShmLock);
        KELDO_FORWARD(xShmBarrier);
        KELDO_FORWARD(xShmUnmap);
        KELDO_FORWARD(xFetch);
        KELDO_FORWARD(xUnfetch);
#undef KELDO_FORWARD
        methods.xSync = [](sqlite3_file* f, int flags) {
            auto* w = reinterpret_cast<Wrapped*>(f);
            ++w->owner->syncs_;
            return w->base()->pMethods->xSync(w->base(), flags);
        };
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    int syncs_ = 0;
};

} // namespace

// A new profile's file holds nothing to lose: creating it waits on no disk sync, yet what is
// written after it is as durable as on any other file (the quit's checkpoint syncs it).
TEST_F(StoreFileTest, ANewFileIsCreatedWithoutSyncsAndItsCommitsStayDurable) {
    // Made before the stores open, because a connection picks its VFS at opening; both closes
    // happen before it is destroyed.
    SyncCounter counter;
    openStores(dir_.string());
    EXPECT_EQ(counter.syncs(), 0) << "opening a new profile";
    PreferenceStore::setInt("coins", 7);
    commitPendingStores();
    closeStores();
    EXPECT_GT(counter.syncs(), 0) << "the checkpoint at quit syncs the file";
    EXPECT_EQ(query(file(), "SELECT value FROM preferences WHERE key = 'coins'"), std::vector<std::string>{"7"});

    // Taken after the query above, which also goes through the counting VFS.
    const int before = counter.syncs();
    openStores(dir_.string());
    PreferenceStore::setInt("coins", 8);
    commitPendingStores();
    closeStores();
    EXPECT_GT(counter.syncs(), before) << "an existing file syncs as before";
}
