#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Keldo::Engine {

// The stored type codes are written into the database, so the list fixes both values and names.
#define KELDO_STORED_TYPES(X) \
    X(Int, 1)                 \
    X(Long, 2)                \
    X(Float, 3)               \
    X(Bool, 4)                \
    X(String, 5)

enum class StoredType : int {
#define KELDO_STORED_TYPE_VALUE(name, code) name = code,
    KELDO_STORED_TYPES(KELDO_STORED_TYPE_VALUE)
#undef KELDO_STORED_TYPE_VALUE
};
std::string_view storedTypeName(StoredType type);

// One typed key-value table in an SQLite file (WAL journal, bound parameters only).
//
// Every value is held in memory: a set is visible to the next get at once, and the changes
// are written to the file by commit() in one transaction. Until then they are pending; a crash
// loses only what was not committed. Synchronous mode is NORMAL: a committed change survives
// the process being killed; a power cut may lose the last commits but never corrupts the file.
//
// A value stored under another type, or one that cannot be read, reads as the caller's default
// and logs one warning per key and requested type (until the key is written again).
//
// Opening fails only when another process holds the file locked for longer than the opening
// wait (StoreInUseError). Otherwise: a file that is corrupt or not a database is reported with
// Log::error, renamed to `<file>.corrupt-<n>` (with its -wal file) and replaced by a fresh one
// holding every row that could still be read from it, the rows that could not be logged; a table
// of a foreign layout is renamed to `<table>.corrupt-<n>` inside the file. A file that cannot be
// opened at all (no permission, a folder) is reported and left alone, and the table lives in
// memory for the session. A 0-byte file is reported and started afresh. A file (or its -wal or
// -shm file) that is a symbolic link is never followed: the link is renamed to `<name>.link-<n>`
// and a file of the folder's own is used.
//
// A commit never waits more than a few milliseconds for another process's lock: a busy file keeps
// the changes pending for the next commit. Closing waits longer before giving up.
//
// Tables of one file share a single connection. Main thread only.
class StoreInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyValueDatabase {
public:
    // `table` is an identifier of the engine's own (letters, digits, underscore).
    static std::unique_ptr<KeyValueDatabase> openFile(const std::string& path, const std::string& table);
    static std::unique_ptr<KeyValueDatabase> openInMemory(const std::string& table);
    ~KeyValueDatabase(); // commits what is pending

    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // Reads take the key as a view: a constant key costs no string.
    int getInt(std::string_view key, int defaultValue = 0);
    int64_t getLong(std::string_view key, int64_t defaultValue = 0);
    // An int or a 64-bit entry, as 64 bits: for a value that was widened after it was first stored.
    int64_t getWholeNumber(std::string_view key, int64_t defaultValue = 0);
    float getFloat(std::string_view key, float defaultValue = 0.f);
    bool getBool(std::string_view key, bool defaultValue = false);
    std::string getString(std::string_view key, const std::string& defaultValue = "");
    void setInt(std::string_view key, int value);
    void setLong(std::string_view key, int64_t value);
    void setFloat(std::string_view key, float value);
    void setBool(std::string_view key, bool value);
    // Keys and texts are taken as views: a write of a known key with a value that fits the last
    // one's storage allocates nothing.
    void setString(std::string_view key, std::string_view value);
    // True for any stored entry, readable or not.
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the pending changes in one transaction. On failure they stay pending for the next
    // commit, the error is logged (once until a commit succeeds again) and false is returned.
    bool commit();
    // Commits the pending changes of several tables, those of one file in a single transaction,
    // so a crash never leaves one table a commit behind another. `waitMs` is how long to wait for
    // another process's lock. False when any of them failed (those stay pending).
    static bool commitTogether(std::initializer_list<KeyValueDatabase*> stores, int waitMs = kFrameWaitMs);
    static constexpr int kFrameWaitMs = 2;
    // Called after every transaction that reached a store file, and by the other writers of the
    // player's durable state (the store account). A test stops the process there to see that
    // every such point leaves the player's data whole.
    static void setAfterCommitHook(std::function<void()> hook);
    static void afterCommit();
    // Called as each commit's transaction begins, of a table in memory or on file: a test sees
    // when and how often the player's data is written.
    static void setTransactionHook(std::function<void()> hook);
    static constexpr int kCloseWaitMs = 2000;
    bool hasPendingWrites() const { return clearAllPending_ || !pending_.empty(); }
    // The writes not committed yet, for keeping them elsewhere when the file stays busy: a key
    // without a type is a deletion; clearsAll() means every earlier row goes first.
    struct PendingWrite {
        std::string key;
        std::optional<StoredType> type;
        int64_t integer = 0;
        float real = 0.f;
        std::string text;
    };
    std::vector<PendingWrite> pendingWrites() const;
    bool clearsAll() const { return clearAllPending_; }
    // Once they are kept elsewhere: nothing is pending any more (the values stay as they are).
    void discardPendingWrites() { commitSucceeded(); }

    // Empty when the table lives in memory (asked for, or because the file could not be opened).
    const std::string& path() const { return path_; }
    bool persistent() const { return !path_.empty(); }
    const std::string& table() const { return table_; }

    struct Connection;

private:
    struct Entry {
        std::optional<StoredType> type; // none: present in the file but unreadable
        int64_t integer = 0;
        float real = 0.f;
        std::string text;
        std::string why; // for unreadable entries
    };

    KeyValueDatabase(std::shared_ptr<Connection> connection, std::string table, std::string path);
    void attach();
    void finalizeStatements();
    const Entry* lookup(std::string_view key, StoredType wanted);
    // The entry of `key` to write into (made when missing), marked pending and its warnings reset.
    Entry& put(std::string_view key, StoredType type);
    void markPending(std::string_view key);
    // Empties the pending keys, keeping their nodes.
    void recyclePending();
    void writeEntry(const std::string& key, const Entry& entry);
    void writePending();
    void commitSucceeded();
    void commitFailed(const std::string& message);

    std::shared_ptr<Connection> connection_;
    std::string table_;
    std::string path_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    using KeySet = std::set<std::string, std::less<>>;
    KeySet pending_; // keys to write from entries_, or to delete when absent there
    std::vector<KeySet::node_type> spareKeys_; // nodes of committed keys, reused by the next writes
    bool clearAllPending_ = false;
    bool commitFailing_ = false;
    std::map<std::string, std::set<StoredType>, std::less<>> reported_;
};

} // namespace Keldo::Engine
