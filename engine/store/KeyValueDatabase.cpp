/*
 * Keeps typed key-value tables in SQLite files, with every row of a table held in memory. attach
 * loads the rows into entries_, reads are answered from there, and writes change entries_ and note
 * the key in pending_. commitTogether later writes the pending keys, one transaction for each
 * connection. Stores on the same file share a connection through openConnections, and the last
 * store to go closes it. openFile also deals with damaged files: it sets them aside, copies what
 * is readable into a new file, and falls back to an in-memory store when that fails.
 */
#include "engine/store/KeyValueDatabase.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <span>
#include <thread>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace Keldo::Engine {

std::string_view storedTypeName(StoredType type) {
    switch (type) {
// Expanded once for each entry of KELDO_STORED_TYPES, so a type added to that list gets its name
// here without another edit.
#define KELDO_STORED_TYPE_NAME(name, code) \
    case StoredType::name: return #name;
        KELDO_STORED_TYPES(KELDO_STORED_TYPE_NAME)
#undef KELDO_STORED_TYPE_NAME
    }
    // Reached only by a value outside the list, such as an integer cast to StoredType.
    return "?";
}

// Shared by the stores of one file through shared_ptr. The two kept statements belong to the
// connection and are finalized before the handle is closed; finalizing a null statement does
// nothing, so a connection that never committed needs no special case.
struct KeyValueDatabase::Connection {
    sqlite3* db = nullptr;
    bool unsynced = false; // a new file, still writing under synchronous=OFF until its first table exists
    // A commit's own statements, prepared at the first commit and kept: parsing them made up a
    // fifth of a frame's commit.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    ~Connection() {
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        if (db) sqlite3_close_v2(db);
    }
};

namespace {
namespace fs = std::filesystem;

// A plain struct, not derived from std::exception, so a handler has to name this type to catch it.
// The code may be an extended one; isCorruption and isBusy reduce it before comparing.
struct SqliteError {
    int code;
    std::string message;
};

bool isCorruption(int code) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, which is SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Table names cannot be bound as parameters, so they are put into the SQL text. Quotes inside the
// name are not doubled, so it must contain none; validTableName ensures that. The quoting is what
// makes names such as scores.corrupt-1 usable in attach.
std::string sqlName(const std::string& identifier) { return "\"" + identifier + "\""; }

bool validTableName(const std::string& table) {
    if (table.empty()) return false;
    for (char c : table) {
        // Compares against plain ASCII ranges, so the answer does not depend on the locale.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message is copied into the error before it is freed, as SQLite allocated it for the
        // caller.
        SqliteError error{sqlite3_extended_errcode(db), message ? message : sqlite3_errstr(rc)};
        sqlite3_free(message);
        throw error;
    }
}

sqlite3_stmt* prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the statement null, so there is nothing to finalize before
    // throwing.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw SqliteError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
    return statement;
}

// Ties a statement to a scope, so it is finalized when a SqliteError passes through as well.
// Copying is forbidden because two owners would finalize the same statement.
struct Statement {
    sqlite3_stmt* s;
    explicit Statement(sqlite3* db, const std::string& sql) : s(prepare(db, sql)) {}
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// One column of every row, as text.
std::vector<std::string> queryColumn(sqlite3* db, const std::string& sql, int column = 0) {
    Statement statement(db, sql);
    std::vector<std::string> rows;
    for (;;) {
        int rc = sqlite3_step(statement.s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw SqliteError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.s, column));
        // A NULL cell becomes an empty string. The text is copied because SQLite's pointer is only
        // good until the next step.
        rows.emplace_back(text ? text : "");
    }
    return rows;
}

void run(sqlite3* db, sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // Reset and cleared before the error check, so a kept statement can be used again after a
    // failure too. sqlite3_reset reports the failed step's error again, so the code and message
    // read below still describe it.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw SqliteError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

bool isBusy(int code) {
    int primary = code & 0xff;
    // BUSY comes from a lock held by another connection, LOCKED from a conflict inside one
    // connection or a shared cache; both count as held.
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Opening waits this long for another process's lock; frames never do.
constexpr int kOpenWaitMs = 1000;

std::shared_ptr<KeyValueDatabase::Connection> openConnection(const std::string& path) {
    auto connection = std::make_shared<KeyValueDatabase::Connection>();
    int rc = sqlite3_open_v2(path.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    // The handle already belongs to the connection object, so throwing here closes it, which
    // SQLite requires even after a failed open.
    if (rc != SQLITE_OK)
        throw SqliteError{rc, connection->db ? sqlite3_errmsg(connection->db) : sqlite3_errstr(rc)};
    sqlite3* db = connection->db;
    sqlite3_extended_result_codes(db, 1);
    // An in-memory database has no file to check, no other process to wait for and no journal to
    // switch.
    if (path == ":memory:") return connection;
    sqlite3_busy_timeout(db, kOpenWaitMs);
    // Checked before anything is written, so a damaged file is set aside exactly as it was found.
    auto check = queryColumn(db, "PRAGMA quick_check");
    // A sound database answers with exactly one row, "ok"; otherwise the rows describe the
    // problems, and the first one goes into the message.
    if (check.size() != 1 || check.front() != "ok")
        throw SqliteError{SQLITE_CORRUPT, "integrity check failed: " + (check.empty() ? std::string("no result") : check.front())};
    // A new file holds nothing to protect: switching it to WAL and writing its first table need no
    // syncs (the WAL's header and its folder, synced at the first checkpoint instead). Every write
    // after the switch goes through the WAL.
    bool fresh = false;
    {
        std::error_code ec;
        // Has to be asked before the journal switch below, which writes to the file and ends its
        // zero size. A failed size query sets ec, and the file is then treated as having content.
        fresh = fs::file_size(path, ec) == 0 && !ec;
    }
    exec(db, fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL");
    auto mode = queryColumn(db, "PRAGMA journal_mode=WAL");
    if (mode.empty() || mode.front() != "wal")
        Log::warning(str("Store file ", path, ": WAL journal not available, using ", mode.empty() ? "?" : mode.front()));
    connection->unsynced = fresh;
    if (!fresh) exec(db, "PRAGMA synchronous=NORMAL");
    return connection;
}

// From here on every commit of the file is as durable as synchronous=NORMAL makes it.
void settle(KeyValueDatabase::Connection& connection) {
    if (!connection.unsynced) return;
    exec(connection.db, "PRAGMA synchronous=NORMAL");
    connection.unsynced = false;
}

// Renames the file (and its write-ahead log) out of the way; returns the new name.
std::optional<std::string> setAside(const std::string& path, std::string& why) {
    std::error_code ec;
    // Takes the first number for which neither the file name nor its -wal name is in use, so an
    // earlier damaged file is never overwritten: with store.db.corrupt-1 present, the next becomes
    // store.db.corrupt-2.
    for (int n = 1; n < 10000; ++n) {
        std::string aside = str(path, ".corrupt-", n);
        // symlink_status looks at the name itself, so a link whose target is missing still counts
        // as taken.
        if (fs::exists(fs::symlink_status(aside, ec)) || fs::exists(fs::symlink_status(aside + "-wal", ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) {
            why = ec.message();
            return std::nullopt;
        }
        // SQLite finds the log by appending -wal to the database name, so it has to follow under
        // the new base name: store.db-wal becomes store.db.corrupt-1-wal. Left behind, it would
        // lie beside the fresh file that takes the old name.
        if (fs::exists(fs::symlink_status(path + "-wal", ec))) fs::rename(path + "-wal", aside + "-wal", ec);
        // The -shm file is only an index into the log and can be rebuilt from it, so it is
        // deleted, not kept.
        fs::remove(path + "-shm", ec);
        return aside;
    }
    why = "no free name to set it aside";
    return std::nullopt;
}

// A link in place of the file (or of its journal files) would have the store write wherever it
// points; the link itself is moved away, untouched, and the folder gets a file of its own.
void refuseLinks(const std::string& path) {
    // The database and its two companion names are handled separately, so a linked store.db-wal
    // moves to store.db-wal.link-1 while store.db stays. If a link at the database name cannot be
    // moved, SQLITE_OPEN_NOFOLLOW makes openConnection fail and openFile falls back to memory.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = path + suffix;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(name, ec))) continue;
        const std::string target = fs::read_symlink(name, ec).string();
        for (int n = 1; n < 10000; ++n) {
            std::string aside = str(name, ".link-", n);
            if (fs::exists(fs::symlink_status(aside, ec))) continue;
            fs::rename(name, aside, ec);
            if (ec)
                Log::error(str("Store file ", name, " is a symbolic link to ", target,
                               "; it is not followed, and it cannot be moved aside (", ec.message(), ")"));
            else
                Log::error(str("Store file ", name, " is a symbolic link to ", target, "; it is not followed: moved to ",
                               aside, ", the profile's own file is used"));
            break;
        }
    }
}

void reportEmptyFile(const std::string& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    // A missing file is not a regular file, so a first start returns here without a message. Only
    // an existing file of zero bytes is worth reporting.
    if (!fs::is_regular_file(status) || fs::file_size(path, ec) != 0 || ec) return;
    // Data may still sit in the write-ahead log when the main file is empty, so a log with content
    // rules out the message.
    if (fs::exists(fs::symlink_status(path + "-wal", ec)) && fs::file_size(path + "-wal", ec) > 0) return;
    Log::error(str("Store file ", path, " is empty (0 bytes): nothing could be read from it, starting a fresh store"));
}

// One row of a damaged file, its values kept as SQLite stored them.
struct SalvagedRow {
    // These are copies made with sqlite3_value_dup and owned by the row, so they stay usable after
    // the scan moves on and the damaged database is closed.
    sqlite3_value* key = nullptr;
    sqlite3_value* type = nullptr;
    sqlite3_value* value = nullptr;
    SalvagedRow() = default;
    // Clears the source's pointers, since its destructor would otherwise free the same values a
    // second time. The rows vector relies on this when it grows.
    SalvagedRow(SalvagedRow&& o) noexcept : key(o.key), type(o.type), value(o.value) { o.key = o.type = o.value = nullptr; }
    SalvagedRow& operator=(SalvagedRow&&) = delete;
    ~SalvagedRow() {
        sqlite3_value_free(key);
        sqlite3_value_free(type);
        sqlite3_value_free(value);
    }
};

struct SalvagedTable {
    std::string name;
    std::vector<SalvagedRow> rows;
    int gaps = 0; // damaged stretches skipped
    bool cutShort = false; // rows after the last gap may be lost
};

struct Salvage {
    std::vector<SalvagedTable> tables;
    std::vector<std::string> lost; // what could not be read, for the log
};

// Reads every row still reachable in the store tables of a damaged file: a scan in rowid order
// that, at a damaged page, seeks past it in growing steps.
Salvage salvageRows(const std::string& path) {
    Salvage out;
    sqlite3* db = nullptr;
    // Opened read-only, since the damaged file is kept as it was found.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
        out.lost.push_back(str("the file cannot be opened to read it (", db ? sqlite3_errmsg(db) : "no memory", ")"));
        // A failed open can still leave a handle to release, and closing null does nothing. The
        // message above has to be read before this.
        sqlite3_close_v2(db);
        return out;
    }
    std::vector<std::string> names;
    try {
        // If this list cannot be read, names stays empty, so the salvage returns no tables and one
        // line saying why.
        names = queryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    } catch (const SqliteError& error) {
        out.lost.push_back(str("the list of tables cannot be read (", error.message, ")"));
    }
    for (const std::string& name : names) {
        if (!validTableName(name)) continue;
        try {
            // Column 1 of table_info is the column name. Only tables with exactly these three
            // columns in this order are salvaged, since the scan and restoreRows depend on that
            // layout.
            if (queryColumn(db, "PRAGMA table_info(" + sqlName(name) + ")", 1) != std::vector<std::string>{"key", "type", "value"})
                continue;
        } catch (const SqliteError& error) {
            out.lost.push_back(str("table ", name, ": its layout cannot be read (", error.message, ")"));
            continue;
        }
        SalvagedTable table;
        table.name = name;
        try {
            // Going by rowid walks the table itself and not the index on key, so damage confined
            // to that index does not stop the scan.
            Statement scan(db, "SELECT rowid, key, type, value FROM " + sqlName(name) + " WHERE rowid > ?1 ORDER BY rowid");
            Statement probe(db, "SELECT rowid FROM " + sqlName(name) + " WHERE rowid > ?1 ORDER BY rowid LIMIT 1");
            int64_t after = std::numeric_limits<int64_t>::min();
            bool more = true;
            // Each round reads up to the next damaged place and then looks for a point beyond it.
            // The limit of 1000 keeps a badly damaged table from holding up the opening without
            // end.
            for (int failures = 0; more && failures < 1000;) {
                sqlite3_reset(scan.s);
                sqlite3_bind_int64(scan.s, 1, after);
                int rc;
                while ((rc = sqlite3_step(scan.s)) == SQLITE_ROW) {
                    // Moved forward before the row is copied, so a scan restarted after an error
                    // continues behind this row and does not add it twice.
                    after = sqlite3_column_int64(scan.s, 0);
                    SalvagedRow row;
                    row.key = sqlite3_value_dup(sqlite3_column_value(scan.s, 1));
                    row.type = sqlite3_value_dup(sqlite3_column_value(scan.s, 2));
                    row.value = sqlite3_value_dup(sqlite3_column_value(scan.s, 3));
                    // sqlite3_value_dup returns null when memory runs out; such a row is left out,
                    // and its destructor frees the copies that succeeded.
                    if (row.key && row.type && row.value) table.rows.push_back(std::move(row));
                }
                if (rc == SQLITE_DONE) break;
                ++failures;
                ++table.gaps;
                more = false;
                bool pastTheEnd = false;
                // The distance doubles while after stays put. With after at 40, the probes ask for
                // rowids above 41, 42, 44 and 48; if the last one finds row 50, after becomes 49
                // and the scan resumes with row 50 itself. Rows between the damage and that point
                // may be skipped.
                for (int64_t step = 1; step > 0 && step < (int64_t(1) << 62); step *= 2) {
                    // Keeps after + step from overflowing near the largest rowid.
                    if (after > std::numeric_limits<int64_t>::max() - step) break;
                    sqlite3_reset(probe.s);
                    sqlite3_bind_int64(probe.s, 1, after + step);
                    int found = sqlite3_step(probe.s);
                    if (found == SQLITE_DONE) {
                        // No row exists beyond the probe, so the table is not marked as cut short.
                        pastTheEnd = true;
                        break;
                    }
                    if (found == SQLITE_ROW) {
                        after = sqlite3_column_int64(probe.s, 0) - 1;
                        more = true;
                        break;
                    }
                }
                // Every probe failed without reaching an end, so readable rows may remain that the
                // scan could not get to.
                if (!more && !pastTheEnd) table.cutShort = true;
            }
        } catch (const SqliteError&) {
            // Preparing a statement failed. The table is still added below with the rows read so
            // far.
            table.cutShort = true;
            ++table.gaps;
        }
        if (table.gaps > 0)
            out.lost.push_back(str("table ", name, ": ", table.gaps, table.gaps == 1 ? " damaged stretch" : " damaged stretches",
                                   " of rows could not be read", table.cutShort ? ", nor anything after the last" : ""));
        // Added even without rows; restoreRows skips such tables.
        out.tables.push_back(std::move(table));
    }
    sqlite3_close_v2(db);
    return out;
}

// Writes the salvaged rows into the fresh file; returns how many went in.
size_t restoreRows(sqlite3* db, const Salvage& salvage) {
    size_t restored = 0;
    // One transaction for all tables, so the fresh file receives the whole salvage or none of it.
    exec(db, "BEGIN IMMEDIATE");
    try {
        for (const SalvagedTable& table : salvage.tables) {
            if (table.rows.empty()) continue;
            exec(db, "CREATE TABLE IF NOT EXISTS " + sqlName(table.name) +
                         " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
            // Salvaged rows can repeat a key when the index that keeps keys unique was damaged.
            // They arrive in rowid order, so the row with the highest rowid wins.
            Statement insert(db, "INSERT OR REPLACE INTO " + sqlName(table.name) + " (key, type, value) VALUES (?1, ?2, ?3)");
            for (const SalvagedRow& row : table.rows) {
                // Binding the stored value keeps its SQLite type, so a mistyped cell arrives
                // unchanged and is judged by attach like any other.
                sqlite3_bind_value(insert.s, 1, row.key);
                sqlite3_bind_value(insert.s, 2, row.type);
                sqlite3_bind_value(insert.s, 3, row.value);
                int rc = sqlite3_step(insert.s);
                sqlite3_reset(insert.s);
                // A row the fresh table refuses (a NULL key or type) was never a readable entry.
                if (rc == SQLITE_DONE) ++restored;
            }
        }
        exec(db, "COMMIT");
    } catch (const SqliteError&) {
        // The result is ignored, so the error that caused the rollback is the one passed on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return restored;
}

// One connection for each resolved path, which lets stores on the same file share a transaction.
// The references are weak, so the map never keeps a file open, and an entry may have expired when
// it is looked up.
std::map<std::string, std::weak_ptr<KeyValueDatabase::Connection>>& openConnections() {
    static std::map<std::string, std::weak_ptr<KeyValueDatabase::Connection>> connections;
    return connections;
}

constexpr size_t kSpareKeys = 256;

// Holds a recovered connection between recoverCorrupt and the store that takes it over. openFile
// empties it after attach, whether that succeeded or threw, so the file does not stay open
// afterwards.
std::shared_ptr<KeyValueDatabase::Connection>& pendingFresh() {
    static std::shared_ptr<KeyValueDatabase::Connection> connection;
    return connection;
}

} // namespace

KeyValueDatabase::KeyValueDatabase(std::shared_ptr<Connection> connection, std::string table, std::string path)
    : connection_(std::move(connection)), table_(std::move(table)), path_(std::move(path)) {
    // recyclePending never keeps more than this many nodes, so adding to the vector does not
    // reallocate later.
    spareKeys_.reserve(kSpareKeys);
}

KeyValueDatabase::~KeyValueDatabase() {
    // Last chance for pending changes: what cannot be written within kCloseWaitMs is gone with the
    // object.
    commitTogether({this}, kCloseWaitMs);
    // Has to happen here, since connection_ is released after this body and may close the
    // database.
    finalizeStatements();
}

void KeyValueDatabase::finalizeStatements() {
    for (sqlite3_stmt** statement : {&upsert_, &erase_, &eraseAll_}) {
        // Setting the pointer to null afterwards makes a second call harmless.
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

// Every call opens a separate connection that is not entered in openConnections, so two in-memory
// stores never share data. The empty path marks such a store: logs print :memory: for it, and
// commitTogether skips the after-commit hook.
std::unique_ptr<KeyValueDatabase> KeyValueDatabase::openInMemory(const std::string& table) {
    KELDO_ASSERT(validTableName(table), "store table names are plain identifiers");
    try {
        std::unique_ptr<KeyValueDatabase> store(new KeyValueDatabase(openConnection(":memory:"), table, ""));
        store->attach();
        return store;
    } catch (const SqliteError& error) {
        KELDO_ASSERT(false, "in-memory store cannot be created: " + error.message);
    }
    return nullptr;
}

// Makes at most two attempts; the second exists for the fresh file left by recoverCorrupt. A file
// locked by another program raises StoreInUseError, while other SQLite failures are logged and
// give a store that lives in memory.
std::unique_ptr<KeyValueDatabase> KeyValueDatabase::openFile(const std::string& requestedPath, const std::string& table) {
    KELDO_ASSERT(validTableName(table), "store table names are plain identifiers");
    std::error_code ec;
    // Only the folder is resolved: the file name itself is never followed through a link.
    fs::path full = fs::absolute(requestedPath, ec);
    if (full.empty()) full = requestedPath;
    if (full.has_parent_path()) {
        // An error here is not handled on its own: without the folder, opening the file fails and
        // is reported there.
        fs::create_directories(full.parent_path(), ec);
        // Resolving the folder gives different spellings one key in openConnections:
        // saves/../saves/a.db and saves/a.db share a connection. If this fails, the absolute path
        // is used as it is.
        fs::path folder = fs::weakly_canonical(full.parent_path(), ec);
        if (!ec && !folder.empty()) full = folder / full.filename();
    }
    const std::string path = full.string();
    auto& connections = openConnections();
    std::erase_if(connections, [](const auto& item) { return item.second.expired(); });

    auto inUse = [&](const SqliteError& error) {
        return StoreInUseError(str("Store file ", path, " is held by another program (", error.message, ")"));
    };
    // Sets the damaged file aside and opens a fresh one holding what could still be read.
    auto recoverCorrupt = [&](const std::string& reason) {
        std::string why;
        // The old name has to be free before openConnection can create a new file under it.
        auto aside = setAside(path, why);
        if (!aside) {
            Log::error(str("Store file ", path, " is corrupt (", reason, ") and cannot be set aside (", why,
                           "); the store lives in memory this session"));
            return false;
        }
        Salvage salvage = salvageRows(*aside);
        size_t restored = 0;
        try {
            auto fresh = openConnection(path);
            // Needed before the rows are written, because openConnection leaves a new file at
            // synchronous=OFF.
            settle(*fresh); // the rows saved from the damaged file are data to keep
            // Assigned only once restoreRows has committed, so after a failure the log below
            // reports 0 rows.
            restored = restoreRows(fresh->db, salvage);
            connections[path] = fresh;
            // The map holds a weak reference: keep the connection alive until a store takes it.
            pendingFresh() = fresh;
        } catch (const SqliteError& error) {
            // A failure here still returns true; the caller's second attempt then opens the path
            // again, without the salvaged rows.
            salvage.lost.push_back(str("the recovered rows cannot be written (", error.message, ")"));
        }
        std::string lost;
        for (const std::string& item : salvage.lost) lost += "; " + item;
        Log::error(str("Store file ", path, " is corrupt (", reason, "); set aside as ", *aside,
                       ", starting a fresh one with the ", restored, restored == 1 ? " row" : " rows",
                       " that could still be read", lost.empty() ? std::string() : "; not recovered" + lost));
        return true;
    };

    // Expired entries were removed above, so a listed path has a live connection. Its files are in
    // use and must not be moved.
    if (!connections.contains(path)) {
        refuseLinks(path);
        reportEmptyFile(path);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::shared_ptr<Connection> connection;
        if (auto it = connections.find(path); it != connections.end()) connection = it->second.lock();
        if (!connection) {
            try {
                connection = openConnection(path);
            } catch (const SqliteError& error) {
                if (isBusy(error.code)) throw inUse(error);
                // Recovery is tried on the first attempt only, so a file that is corrupt again
                // right afterwards ends in memory and not in a loop.
                if (isCorruption(error.code) && attempt == 0) {
                    if (recoverCorrupt(error.message)) continue;
                    return openInMemory(table);
                }
                Log::error(str("Store file ", path, " cannot be opened (", error.message,
                               "); the store lives in memory this session"));
                return openInMemory(table);
            }
            connections[path] = connection;
        }
        std::unique_ptr<KeyValueDatabase> store(new KeyValueDatabase(connection, table, path));
        try {
            // SQLite has one busy handler for each connection, and commitTogether removes it when
            // done, so a shared connection needs its opening wait set again.
            sqlite3_busy_timeout(connection->db, kOpenWaitMs);
            store->attach();
            pendingFresh().reset();
            return store;
        } catch (const SqliteError& error) {
            // The failed store gives up its share of the connection first, and pendingFresh does
            // the same; otherwise the count below would include them.
            store.reset();
            pendingFresh().reset();
            // A count of 1 means that no other store uses this connection. Only then may the file
            // be moved, since another store would go on writing to the renamed one.
            bool alone = connection.use_count() == 1;
            // Closes the file when nobody shares it, which has to come before recoverCorrupt
            // renames it.
            connection.reset();
            if (isBusy(error.code)) throw inUse(error);
            if (isCorruption(error.code) && alone && attempt == 0) {
                connections.erase(path);
                if (recoverCorrupt(error.message)) continue;
                return openInMemory(table);
            }
            Log::error(str("Store file ", path, ": table ", table, " cannot be read (", error.message,
                           "); the store lives in memory this session"));
            return openInMemory(table);
        }
    }
    return openInMemory(table);
}

// Makes the store usable: creates the table, checks its layout, prepares the write statements and
// loads all rows. It throws SqliteError, which the two open functions handle.
void KeyValueDatabase::attach() {
    sqlite3* db = connection_->db;
    const std::string create =
        "CREATE TABLE IF NOT EXISTS " + sqlName(table_) + " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
    exec(db, create);
    // The first table now exists, so normal syncing starts here, before any value is committed.
    settle(*connection_);
    // CREATE TABLE IF NOT EXISTS accepts an existing table whatever its columns are, so the layout
    // has to be compared separately.
    auto columns = queryColumn(db, "PRAGMA table_info(" + sqlName(table_) + ")", 1);
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
        // A table of another layout is kept for inspection, never overwritten.
        std::string aside;
        Statement taken(db, "SELECT count(*) FROM sqlite_master WHERE name = ?1");
        for (int n = 1;; ++n) {
            aside = str(table_, ".corrupt-", n);
            sqlite3_bind_text(taken.s, 1, aside.data(), static_cast<int>(aside.size()), SQLITE_TRANSIENT);
            bool used = sqlite3_step(taken.s) == SQLITE_ROW && sqlite3_column_int(taken.s, 0) > 0;
            // A statement has to be reset before it can be bound again for the next number.
            sqlite3_reset(taken.s);
            if (!used) break;
        }
        exec(db, "ALTER TABLE " + sqlName(table_) + " RENAME TO " + sqlName(aside));
        Log::error(str("Store file ", path_.empty() ? ":memory:" : path_, ": table ", table_,
                       " has a foreign layout; set aside as table ", aside, ", starting a fresh one"));
        exec(db, create);
    }
    // Prepared only after a possible rename, so they refer to the table that has the expected
    // layout.
    upsert_ = prepare(db, "INSERT OR REPLACE INTO " + sqlName(table_) + " (key, type, value) VALUES (?1, ?2, ?3)");
    erase_ = prepare(db, "DELETE FROM " + sqlName(table_) + " WHERE key = ?1");
    eraseAll_ = prepare(db, "DELETE FROM " + sqlName(table_));

    Statement rows(db, "SELECT key, type, value FROM " + sqlName(table_));
    for (;;) {
        int rc = sqlite3_step(rows.s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw SqliteError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows.s, 0));
        // The byte count is taken after the text was fetched, as the fetch may convert the value.
        // Using it instead of a terminator keeps keys with embedded zero bytes whole.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(rows.s, 0)));
        // A row that fails the checks below is kept without a type: hasKey finds it, and lookup
        // gives the default and logs why. It is not pending, so its row in the file stays until
        // the key is set or deleted.
        Entry entry;
        int valueKind = sqlite3_column_type(rows.s, 2);
        // A type cell that is not an integer is treated as code 0.
        int64_t code = sqlite3_column_type(rows.s, 1) == SQLITE_INTEGER ? sqlite3_column_int64(rows.s, 1) : 0;
        switch (code) {
        case static_cast<int>(StoredType::Int):
        case static_cast<int>(StoredType::Long):
        case static_cast<int>(StoredType::Bool): {
            if (valueKind != SQLITE_INTEGER) {
                entry.why = "holds a value that is not an integer";
                break;
            }
            entry.integer = sqlite3_column_int64(rows.s, 2);
            auto type = static_cast<StoredType>(code);
            // An Int cell holding 3000000000 is refused, as a 32-bit int ends at 2147483647;
            // narrowing it would yield a different number without notice.
            if (type == StoredType::Int &&
                (entry.integer < std::numeric_limits<int>::min() || entry.integer > std::numeric_limits<int>::max()))
                entry.why = "holds an Int out of range";
            else if (type == StoredType::Bool && entry.integer != 0 && entry.integer != 1)
                entry.why = "holds a Bool that is neither 0 nor 1";
            else
                entry.type = type;
            break;
        }
        case static_cast<int>(StoredType::Float): {
            if (valueKind == SQLITE_NULL) {
                // SQLite keeps NaN as NULL.
                entry.real = std::numeric_limits<float>::quiet_NaN();
                entry.type = StoredType::Float;
            } else if (valueKind == SQLITE_FLOAT || valueKind == SQLITE_INTEGER) {
                double value = sqlite3_column_double(rows.s, 2);
                // Infinities pass, because a float can hold them. A finite value such as 1e300 is
                // refused, since it does not fit.
                if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
                    entry.why = "holds a Float out of range";
                } else {
                    entry.real = static_cast<float>(value);
                    entry.type = StoredType::Float;
                }
            } else {
                entry.why = "holds a value that is not a number";
            }
            break;
        }
        case static_cast<int>(StoredType::String): {
            if (valueKind != SQLITE_TEXT) {
                entry.why = "holds a value that is not text";
                break;
            }
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.s, 2));
            entry.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(rows.s, 2)));
            entry.type = StoredType::String;
            break;
        }
        default: entry.why = str("has an unknown type code ", code); break;
        }
        entries_[std::move(key)] = std::move(entry);
    }
}

// Gives an entry only when its type matches exactly; nothing is converted. Null means that the
// caller returns its default, for a missing key without a message and for a mismatch with a
// warning.
const KeyValueDatabase::Entry* KeyValueDatabase::lookup(std::string_view key, StoredType wanted) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // An entry without a type never equals a wanted one, so unreadable rows go on to the warning.
    if (it->second.type == wanted) return &it->second;
    auto reported = reported_.find(key);
    if (reported == reported_.end()) reported = reported_.emplace(std::string(key), std::set<StoredType>{}).first;
    // insert reports true only for a type not yet noted for this key. An Int read as String every
    // frame warns once, and reading it as Bool warns once more. Setting or deleting the key starts
    // this over.
    if (reported->second.insert(wanted).second) {
        std::string what = it->second.type ? str("holds a ", storedTypeName(*it->second.type)) : it->second.why;
        Log::warning(str("Store ", table_, ": key \"", key, "\" ", what, "; read as ", storedTypeName(wanted),
                         " it gives the default"));
    }
    return nullptr;
}

void KeyValueDatabase::markPending(std::string_view key) {
    // A key is listed once however often it changes. The value is read from entries_ at commit, so
    // setting 1, 2 and 3 writes a single row holding 3.
    if (pending_.find(key) != pending_.end()) return;
    if (spareKeys_.empty()) {
        pending_.emplace(key);
        return;
    }
    // Reuses a node that recyclePending took out of the set, with its string's storage. The key
    // may be changed only while the node is outside the set, so it is assigned before the insert.
    KeySet::node_type node = std::move(spareKeys_.back());
    spareKeys_.pop_back();
    node.value().assign(key);
    pending_.insert(std::move(node));
}

// Shared first half of the setters: it marks the key, finds or creates its entry and resets every
// field. The caller must then fill the field that belongs to the type, or a zero or empty value is
// stored.
KeyValueDatabase::Entry& KeyValueDatabase::put(std::string_view key, StoredType type) {
    if (auto reported = reported_.find(key); reported != reported_.end()) reported_.erase(reported);
    markPending(key);
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    // Written in place, so a string's storage is kept for its next value.
    Entry& entry = it->second;
    entry.type = type;
    entry.integer = 0;
    entry.real = 0.f;
    entry.text.clear();
    entry.why.clear();
    return entry;
}

int KeyValueDatabase::getInt(std::string_view key, int defaultValue) {
    const Entry* entry = lookup(key, StoredType::Int);
    // The cast loses nothing: attach refuses Int values out of range, and setInt takes an int.
    return entry ? static_cast<int>(entry->integer) : defaultValue;
}

int64_t KeyValueDatabase::getLong(std::string_view key, int64_t defaultValue) {
    const Entry* entry = lookup(key, StoredType::Long);
    return entry ? entry->integer : defaultValue;
}

// Reads Int and Long alike, while getLong alone gives the default for a key written by setInt.
// Other types go through getLong, with its warning.
int64_t KeyValueDatabase::getWholeNumber(std::string_view key, int64_t defaultValue) {
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.type == StoredType::Int) return it->second.integer;
    return getLong(key, defaultValue);
}

float KeyValueDatabase::getFloat(std::string_view key, float defaultValue) {
    const Entry* entry = lookup(key, StoredType::Float);
    return entry ? entry->real : defaultValue;
}

bool KeyValueDatabase::getBool(std::string_view key, bool defaultValue) {
    const Entry* entry = lookup(key, StoredType::Bool);
    return entry ? entry->integer != 0 : defaultValue;
}

std::string KeyValueDatabase::getString(std::string_view key, const std::string& defaultValue) {
    const Entry* entry = lookup(key, StoredType::String);
    return entry ? entry->text : defaultValue;
}

void KeyValueDatabase::setInt(std::string_view key, int value) { put(key, StoredType::Int).integer = value; }

void KeyValueDatabase::setLong(std::string_view key, int64_t value) { put(key, StoredType::Long).integer = value; }

void KeyValueDatabase::setFloat(std::string_view key, float value) { put(key, StoredType::Float).real = value; }

// Stored as exactly 0 or 1, since attach refuses other numbers for a Bool.
void KeyValueDatabase::setBool(std::string_view key, bool value) { put(key, StoredType::Bool).integer = value ? 1 : 0; }

void KeyValueDatabase::setString(std::string_view key, std::string_view value) {
    put(key, StoredType::String).text.assign(value);
}

bool KeyValueDatabase::hasKey(std::string_view key) const { return entries_.contains(key); }

void KeyValueDatabase::deleteKey(std::string_view key) {
    if (auto reported = reported_.find(key); reported != reported_.end()) reported_.erase(reported);
    if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
    // Marked even though the entry is gone: writePending takes a pending key without an entry as a
    // delete. A key that never existed costs one DELETE without effect.
    markPending(key);
}

void KeyValueDatabase::deleteAll() {
    reported_.clear();
    entries_.clear();
    // Earlier pending keys no longer matter, since the whole table is emptied first. Keys set
    // after this call are noted anew and written after the clearing.
    recyclePending();
    clearAllPending_ = true;
}

void KeyValueDatabase::writeEntry(const std::string& key, const Entry& entry) {
    sqlite3* db = connection_->db;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // The enum's number is what the file holds, so changing a type's number would make existing
    // rows read as another type. The type is always set here: a pending key has an entry only if
    // put made it.
    sqlite3_bind_int(upsert_, 2, static_cast<int>(*entry.type));
    switch (*entry.type) {
    case StoredType::Int:
    case StoredType::Long:
    case StoredType::Bool: sqlite3_bind_int64(upsert_, 3, entry.integer); break;
    // SQLite stores a NaN as NULL, which attach turns back into NaN for a Float.
    case StoredType::Float: sqlite3_bind_double(upsert_, 3, entry.real); break;
    case StoredType::String:
        sqlite3_bind_text(upsert_, 3, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_TRANSIENT);
        break;
    }
    run(db, upsert_);
}

// Expects the transaction opened by commitTogether. It leaves pending_ and clearAllPending_ alone,
// so after a rollback the same changes can be written again.
void KeyValueDatabase::writePending() {
    sqlite3* db = connection_->db;
    // Has to come before the loop, or it would remove the rows just written.
    if (clearAllPending_) run(db, eraseAll_);
    for (const std::string& key : pending_) {
        if (auto it = entries_.find(key); it != entries_.end()) {
            writeEntry(key, it->second);
        } else {
            sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            run(db, erase_);
        }
    }
}

void KeyValueDatabase::recyclePending() {
    // The nodes are kept (a few hundred at most) for the keys written next.
    while (!pending_.empty() && spareKeys_.size() < kSpareKeys) spareKeys_.push_back(pending_.extract(pending_.begin()));
    pending_.clear();
}

// Called only after COMMIT went through; dropping the pending keys sooner would lose them if the
// commit failed.
void KeyValueDatabase::commitSucceeded() {
    recyclePending();
    clearAllPending_ = false;
    commitFailing_ = false;
}

void KeyValueDatabase::commitFailed(const std::string& message) {
    // Only the first failure in a row is logged, so a file that stays unwritable does not fill the
    // log at every commit. A success clears the flag, and a later failure is logged again.
    if (!commitFailing_)
        Log::error(str("Store file ", path_.empty() ? ":memory:" : path_, ": table ", table_, " cannot be written (", message,
                       "); changes kept pending and written again at the next commit"));
    commitFailing_ = true;
}

namespace {
struct Deadline {
    std::chrono::steady_clock::time_point at;
};

// Called by SQLite while a lock is held elsewhere: 0 gives up and the statement fails as busy, 1
// tries again. It sleeps 200 microseconds, or less if the deadline is nearer; with a wait of 0 it
// gives up at the first call.
int waitUntilDeadline(void* context, int) {
    const auto& deadline = *static_cast<Deadline*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline.at) return 0;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline.at - now, std::chrono::microseconds(200)));
    return 1;
}

std::function<void()>& afterCommitHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& transactionHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

// One hook serves the whole process; setting another replaces it, and an empty function turns it
// off.
void KeyValueDatabase::setAfterCommitHook(std::function<void()> hook) { afterCommitHook() = std::move(hook); }

void KeyValueDatabase::setTransactionHook(std::function<void()> hook) { transactionHook() = std::move(hook); }

void KeyValueDatabase::afterCommit() {
    // Calling an empty std::function throws, hence the test.
    if (afterCommitHook()) afterCommitHook()();
}

bool KeyValueDatabase::commit() { return commitTogether({this}); }

// Copies the changes the next commit would write, without touching them. A key that has no entry
// gets only its name filled in, which stands for a deletion.
std::vector<KeyValueDatabase::PendingWrite> KeyValueDatabase::pendingWrites() const {
    std::vector<PendingWrite> out;
    for (const std::string& key : pending_) {
        PendingWrite write;
        write.key = key;
        if (auto it = entries_.find(key); it != entries_.end() && it->second.type) {
            write.type = it->second.type;
            write.integer = it->second.integer;
            write.real = it->second.real;
            write.text = it->second.text;
        }
        out.push_back(std::move(write));
    }
    return out;
}

// Writes the pending changes of several stores, those on one connection in a single transaction.
// Different files get separate transactions, so one can be written while another fails; the result
// is true only if none failed, and also when nothing was pending.
bool KeyValueDatabase::commitTogether(std::initializer_list<KeyValueDatabase*> stores, int waitMs) {
    // The stores are sorted into groups of one connection in buffers on the stack (a frame's
    // commit passes two), on the heap only for more.
    constexpr size_t kOnStack = 8;
    KeyValueDatabase* leftOnStack[kOnStack];
    KeyValueDatabase* groupOnStack[kOnStack];
    std::vector<KeyValueDatabase*> leftOnHeap, groupOnHeap;
    KeyValueDatabase** left = leftOnStack;
    KeyValueDatabase** group = groupOnStack;
    if (stores.size() > kOnStack) {
        leftOnHeap.resize(stores.size());
        groupOnHeap.resize(stores.size());
        left = leftOnHeap.data();
        group = groupOnHeap.data();
    }
    size_t leftCount = 0;
    for (KeyValueDatabase* store : stores)
        if (store && store->hasPendingWrites()) left[leftCount++] = store;
    bool allWritten = true;
    while (leftCount > 0) {
        Connection* connection = left[0]->connection_.get();
        size_t groupCount = 0, kept = 0;
        // Splits the list in place: kept never passes i, so no unread store is overwritten. With A
        // and C on one file and B on another, the first round takes A and C and leaves B for the
        // second.
        for (size_t i = 0; i < leftCount; ++i) {
            if (left[i]->connection_.get() == connection) group[groupCount++] = left[i];
            else left[kept++] = left[i];
        }
        // Shortened before anything is written, so a group that fails is not tried again in this
        // call and the loop ends.
        leftCount = kept;
        const std::span<KeyValueDatabase* const> members(group, groupCount);
        sqlite3* db = connection->db;
        // SQLite's own timed wait sleeps in steps of several milliseconds, past a frame's budget.
        Deadline deadline{std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs)};
        try {
            // The handler gets a pointer to deadline, a local variable, so both ways out below
            // remove it before this round ends.
            sqlite3_busy_handler(db, waitUntilDeadline, &deadline);
            if (transactionHook()) transactionHook()();
            // Prepared inside the try, so a failure here is reported like a failed write.
            // IMMEDIATE asks for the write lock at once, so waiting for another writer happens
            // before any row is written.
            if (!connection->begin) connection->begin = prepare(db, "BEGIN IMMEDIATE");
            run(db, connection->begin);
            try {
                for (KeyValueDatabase* store : members) store->writePending();
                if (!connection->commit) connection->commit = prepare(db, "COMMIT");
                run(db, connection->commit);
            } catch (const SqliteError&) {
                // After some errors, such as a full disk, SQLite may already have rolled back; a
                // further ROLLBACK would then fail, so the autocommit state is checked first.
                if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } catch (const SqliteError& error) {
            sqlite3_busy_handler(db, nullptr, nullptr);
            for (KeyValueDatabase* store : members) store->commitFailed(error.message);
            allWritten = false;
            continue;
        }
        sqlite3_busy_handler(db, nullptr, nullptr);
        for (KeyValueDatabase* store : members) store->commitSucceeded();
        // Runs once for each file written, not for each store. The members share a connection, so
        // the first one's path speaks for all.
        if (!members.front()->path_.empty()) afterCommit();
    }
    return allWritten;
}

} // namespace Keldo::Engine
