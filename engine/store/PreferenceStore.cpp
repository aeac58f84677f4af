/*
 * Keeps two typed key-value tables, preferences and settings, in one database file and decides
 * when their changes reach it. The getters and setters go through database(), which signs the
 * stores up for the running engine's frame end and makes a table in memory when none is open.
 * Writes stay pending until a frame ends or, without an engine, until save() or the end of the
 * outermost batch. openStores() takes the profile lock, opens both tables and applies writes kept
 * in a side file; closeStores() commits, fills that side file if the commit fails, and releases
 * the lock last.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/scene/Engine.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/ProfileLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Keldo::Engine {
namespace {
struct Stores {
    std::unique_ptr<KeyValueDatabase> preferences;
    std::unique_ptr<KeyValueDatabase> settings;
    ProfileLock lock;
};

// Never destroyed: a commit during static destruction could outlive the log it reports to.
Stores& stores() {
    static Stores* instance = new Stores;
    return *instance;
}

// Pending writes are committed at the end of every frame of the running engine and when it is
// torn down, so a crash loses at most one frame. Any use of a store signs it up for the engine.
void commitAtFrameEnds() {
    // Remembers the serial of the engine last signed up with, so repeated store calls add one
    // listener per engine and a new engine gets its own.
    static uint64_t signedUpFor = 0;
    if (!Engine::exists() || signedUpFor == Engine::serial()) return;
    signedUpFor = Engine::serial();
    Engine::instance().addFrameEndListener(commitPendingStores);
}

// Returns the owning pointer by reference, so open, close and database() replace the table in
// place. Any value other than Preferences maps to settings, here and in tableName().
template <StoreTable Table> std::unique_ptr<KeyValueDatabase>& slot() {
    return Table == StoreTable::Preferences ? stores().preferences : stores().settings;
}

template <StoreTable Table> const char* tableName() {
    return Table == StoreTable::Preferences ? "preferences" : "settings";
}
} // namespace

template <StoreTable T> void KeyValueStore<T>::open(const std::string& path) {
    // The old table must go first: its destructor commits what is pending. The assignment alone
    // would open the new table before destroying the old one, and it would load the file without
    // those writes.
    slot<T>().reset();
    slot<T>() = KeyValueDatabase::openFile(path, tableName<T>());
}
template <StoreTable T> void KeyValueStore<T>::openInMemory() {
    slot<T>().reset();
    slot<T>() = KeyValueDatabase::openInMemory(tableName<T>());
}
template <StoreTable T> void KeyValueStore<T>::close() { slot<T>().reset(); }
template <StoreTable T> KeyValueDatabase& KeyValueStore<T>::database() {
    commitAtFrameEnds();
    // A store used before open() or after close() works in memory; a later open() replaces that
    // table and its values are not carried over.
    if (!slot<T>()) slot<T>() = KeyValueDatabase::openInMemory(tableName<T>());
    return *slot<T>();
}
template <StoreTable T> int KeyValueStore<T>::getInt(std::string_view key, int d) { return database().getInt(key, d); }
template <StoreTable T> int64_t KeyValueStore<T>::getLong(std::string_view key, int64_t d) {
    return database().getLong(key, d);
}
template <StoreTable T> int64_t KeyValueStore<T>::getWholeNumber(std::string_view key, int64_t d) {
    return database().getWholeNumber(key, d);
}
template <StoreTable T> float KeyValueStore<T>::getFloat(std::string_view key, float d) {
    return database().getFloat(key, d);
}
template <StoreTable T> bool KeyValueStore<T>::getBool(std::string_view key, bool d) { return database().getBool(key, d); }
template <StoreTable T> std::string KeyValueStore<T>::getString(std::string_view key, const std::string& d) {
    return database().getString(key, d);
}
template <StoreTable T> void KeyValueStore<T>::setInt(std::string_view key, int v) { database().setInt(key, v); }
template <StoreTable T> void KeyValueStore<T>::setLong(std::string_view key, int64_t v) { database().setLong(key, v); }
template <StoreTable T> void KeyValueStore<T>::setFloat(std::string_view key, float v) { database().setFloat(key, v); }
template <StoreTable T> void KeyValueStore<T>::setBool(std::string_view key, bool v) { database().setBool(key, v); }
template <StoreTable T> void KeyValueStore<T>::setString(std::string_view key, std::string_view v) {
    database().setString(key, v);
}
template <StoreTable T> bool KeyValueStore<T>::hasKey(std::string_view key) { return database().hasKey(key); }
template <StoreTable T> void KeyValueStore<T>::deleteKey(std::string_view key) { database().deleteKey(key); }
template <StoreTable T> void KeyValueStore<T>::deleteAll() { database().deleteAll(); }
namespace {
int& batchDepth() {
    static int depth = 0;
    return depth;
}
} // namespace

template <StoreTable T> void KeyValueStore<T>::save() {
    // Called for its side effect: it signs the stores up for the frame end, which does the commit
    // when an engine exists.
    database();
    if (batchDepth() > 0 || Engine::exists()) return;
    commitPendingStores();
}

StoreWriteBatch::StoreWriteBatch() { ++batchDepth(); }

StoreWriteBatch::~StoreWriteBatch() {
    // Only the outermost batch commits: with two nested batches the inner end takes the depth from
    // 2 to 1 and writes nothing.
    if (--batchDepth() == 0 && !Engine::exists()) commitPendingStores();
}

bool StoreWriteBatch::open() { return batchDepth() > 0; }

// The members are defined in this source file, so other sources can link only to the tables
// instantiated here.
template class KeyValueStore<StoreTable::Preferences>;
template class KeyValueStore<StoreTable::Settings>;

bool commitPendingStores() {
    return KeyValueDatabase::commitTogether({stores().preferences.get(), stores().settings.get()});
}

std::string storeFilePath(const std::string& profileFolder) {
    return (std::filesystem::path(profileFolder) / "player.db").string();
}

namespace {
std::string unlandedFilePath(const std::string& storeFile) { return storeFile + ".unlanded.json"; }

// The names are the keys of the side file, shared by its writer and its reader; renaming one would
// leave writes kept by an earlier session unfound.
std::vector<std::pair<const char*, KeyValueDatabase*>> openTables() {
    return {{"preferences", stores().preferences.get()}, {"settings", stores().settings.get()}};
}

// At quit, writes the file would not take (another program holds it) are kept beside it.
void keepUnlandedWrites() {
    nlohmann::json json = nlohmann::json::object();
    std::string storeFile;
    size_t count = 0;
    for (auto [name, table] : openTables()) {
        if (!table || !table->persistent() || !table->hasPendingWrites()) continue;
        // openStores() opens both tables on the same path, so either one's path names the file.
        storeFile = table->path();
        nlohmann::json writes = nlohmann::json::array();
        for (const KeyValueDatabase::PendingWrite& write : table->pendingWrites()) {
            // An item left without a type is a deletion, and applyUnlandedWrites() reads it as
            // one.
            nlohmann::json item = {{"key", write.key}};
            if (write.type) {
                item["type"] = static_cast<int>(*write.type);
                switch (*write.type) {
                case StoredType::Int:
                case StoredType::Long:
                case StoredType::Bool: item["value"] = write.integer; break;
                case StoredType::Float:
                    // JSON has no NaN, so it is kept as null and turned back when read. Widening a
                    // float to double is exact, so the same float comes back.
                    item["value"] = std::isnan(write.real) ? nlohmann::json() : nlohmann::json(double(write.real));
                    break;
                case StoredType::String: item["value"] = write.text; break;
                }
            }
            writes.push_back(std::move(item));
        }
        // Counted before the array is moved into the JSON below.
        count += writes.size();
        json[name] = {{"clearAll", table->clearsAll()}, {"writes", std::move(writes)}};
    }
    if (storeFile.empty()) return;
    const std::string path = unlandedFilePath(storeFile);
    const std::string temporary = path + ".new";
    const std::string text = json.dump();
    // The text goes to a temporary name and is synced before the rename, so a failed write leaves
    // an earlier side file untouched. O_NOFOLLOW makes the open fail if the temporary name is a
    // symbolic link.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (written) {
        // The side file now owns these writes. Left pending, they would be committed again by the
        // destructors when closeStores() closes the tables.
        for (auto [name, table] : openTables())
            if (table) table->discardPendingWrites();
        Log::error(str("Store file ", storeFile, " stayed held by another program: ", count,
                       " writes of this session are kept in ", path, " and applied at the next start"));
    }
    else
        Log::error(str("Store file ", storeFile, " stayed held by another program and ", path, " cannot be written: ", count,
                       " writes of this session are lost"));
}

// The writes an earlier session kept beside the file are applied over it; the side file goes
// once they have landed.
void applyUnlandedWrites(const std::string& storeFile) {
    const std::string path = unlandedFilePath(storeFile);
    std::error_code ec;
    // symlink_status looks at the name itself, so a symbolic link is skipped like a folder or a
    // missing file.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return;
    std::ifstream in(path);
    // With exceptions off, malformed text gives a discarded value instead of throwing; it is not
    // an object, so the check below sends it to the same handler as a badly shaped file.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    size_t count = 0;
    try {
        if (!json.is_object()) throw std::runtime_error("not a list of writes");
        for (auto [name, table] : openTables()) {
            if (!table || !json.contains(name)) continue;
            const nlohmann::json& part = json.at(name);
            // The clearing has to come before the writes, or it would delete the ones just
            // applied.
            if (part.value("clearAll", false)) table->deleteAll();
            for (const nlohmann::json& write : part.at("writes")) {
                const std::string key = write.at("key").get<std::string>();
                ++count;
                if (!write.contains("type")) {
                    table->deleteKey(key);
                    continue;
                }
                const nlohmann::json& value = write.at("value");
                switch (static_cast<StoredType>(write.at("type").get<int>())) {
                case StoredType::Int: table->setInt(key, value.get<int>()); break;
                case StoredType::Long: table->setLong(key, value.get<int64_t>()); break;
                case StoredType::Bool: table->setBool(key, value.get<int64_t>() != 0); break;
                case StoredType::Float:
                    table->setFloat(key, value.is_null() ? std::numeric_limits<float>::quiet_NaN() : value.get<float>());
                    break;
                case StoredType::String: table->setString(key, value.get<std::string>()); break;
                // An unlisted type code is skipped and taken back out of the count: three items,
                // one with type 9, are logged as 2 writes.
                default: --count; break;
                }
            }
        }
    } catch (const std::exception& e) {
        // Moved out of the way so the next start does not read it again. Writes applied before the
        // bad item stay pending in their tables.
        std::filesystem::path aside = path + ".unreadable";
        std::filesystem::rename(path, aside, ec);
        Log::error(str("Store file ", storeFile, ": the writes kept in ", path, " cannot be read (", e.what(), "); moved to ",
                       aside.string()));
        return;
    }
    // The side file is removed only after the commit succeeds. If the process dies between the
    // two, the next start repeats the same sets and deletions and ends with the same values.
    if (!KeyValueDatabase::commitTogether({stores().preferences.get(), stores().settings.get()}, KeyValueDatabase::kCloseWaitMs))
        return;
    std::filesystem::remove(path, ec);
    Log::info(str("Store file ", storeFile, ": ", count, " writes of the last session, kept in ", path,
                  " while another program held the file, are applied"));
}
} // namespace

void openStores(const std::string& profileFolder) {
    closeStores();
    // The lock is taken after the earlier session is closed, since closeStores() releases it, and
    // before either table touches the file.
    stores().lock.acquire(profileFolder);
    const std::string path = storeFilePath(profileFolder);
    try {
        PreferenceStore::open(path);
        PlainSettings::open(path);
        applyUnlandedWrites(path);
    } catch (...) {
        // The first table may already be open when the second one throws, so both are closed and
        // the lock released before the caller sees the error.
        closeStores();
        throw;
    }
}

void closeStores() {
    // Both tables are committed here in one transaction, before either is destroyed;
    // keepUnlandedWrites() needs them alive to read what is still pending.
    if (!KeyValueDatabase::commitTogether({stores().preferences.get(), stores().settings.get()}, KeyValueDatabase::kCloseWaitMs))
        keepUnlandedWrites();
    PreferenceStore::close();
    PlainSettings::close();
    // Released last, because destroying a table can still write to the file.
    stores().lock.release();
}

} // namespace Keldo::Engine
