#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Keldo::Engine {

class KeyValueDatabase;

enum class StoreTable { Preferences, Settings };

// A key-value store: typed values with a default for an absent key. A set is visible at once.
// Pending writes of both stores are committed together at the end of each frame and at quit, and
// that is the only place they land while an engine runs: save() then only asks for that commit,
// so a change made of several saves (a grant: what it spends, what it credits, its counts) is
// written whole or not at all. With no engine running, save() commits at once unless a
// StoreWriteBatch is open. A value stored under another type, or unreadable, reads as the
// default and logs one line.
//
// Static facade over one open database table; tests call openInMemory(). Until open*() is
// called the store is an in-memory database.
template <StoreTable Table> class KeyValueStore {
public:
    static void open(const std::string& path);
    static void openInMemory();
    static void close(); // commits, then releases the database
    static KeyValueDatabase& database();

    static int getInt(std::string_view key, int defaultValue = 0);
    static int64_t getLong(std::string_view key, int64_t defaultValue = 0);
    // An int or a 64-bit entry, as 64 bits.
    static int64_t getWholeNumber(std::string_view key, int64_t defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.f);
    static bool getBool(std::string_view key, bool defaultValue = false);
    static std::string getString(std::string_view key, const std::string& defaultValue = "");
    static void setInt(std::string_view key, int value);
    static void setLong(std::string_view key, int64_t value);
    static void setFloat(std::string_view key, float value);
    static void setBool(std::string_view key, bool value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static void save();
};

// The player's key-value preference store.
using PreferenceStore = KeyValueStore<StoreTable::Preferences>;
// The plain settings store (volumes, switches, rating values, one-time tutorial flags), a
// second table of the same database file.
using PlainSettings = KeyValueStore<StoreTable::Settings>;

extern template class KeyValueStore<StoreTable::Preferences>;
extern template class KeyValueStore<StoreTable::Settings>;

// One change of the player's data that must land whole: while one is open (they nest) save()
// commits nothing; the writes land together at the frame's commit, or, with no engine running,
// when the outermost batch closes.
class StoreWriteBatch {
public:
    StoreWriteBatch();
    ~StoreWriteBatch();
    StoreWriteBatch(const StoreWriteBatch&) = delete;
    StoreWriteBatch& operator=(const StoreWriteBatch&) = delete;
    static bool open();
};

// Commits both stores' pending writes in one transaction, waiting at most a few milliseconds
// for a busy file (the writes then stay pending); true when nothing is left pending. The stores
// sign it up as a frame-end listener of the running engine on first use, so it runs at the end
// of every frame and at the engine's end.
bool commitPendingStores();

// Opens both stores on the one database file of a profile folder (created when missing), and
// locks the folder for this process until closeStores(). Throws StoreInUseError when another
// running game holds the folder, or another program holds its database past the opening wait.
void openStores(const std::string& profileFolder);
std::string storeFilePath(const std::string& profileFolder);
// Commits and closes both stores. The stores are never torn down by static destruction, so the
// engine calls this (or commitPendingStores) at quit.
void closeStores();

} // namespace Keldo::Engine
