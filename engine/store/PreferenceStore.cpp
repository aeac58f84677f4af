#include "engine/store/PreferenceStore.h"

#include "engine/scene/Engine.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/ProfileLock.h"

#include <filesystem>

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
    static uint64_t signedUpFor = 0;
    if (!Engine::exists() || signedUpFor == Engine::serial()) return;
    signedUpFor = Engine::serial();
    Engine::instance().addFrameEndListener(commitPendingStores);
}

template <StoreTable Table> std::unique_ptr<KeyValueDatabase>& slot() {
    return Table == StoreTable::Preferences ? stores().preferences : stores().settings;
}

template <StoreTable Table> const char* tableName() {
    return Table == StoreTable::Preferences ? "preferences" : "settings";
}
} // namespace

template <StoreTable T> void KeyValueStore<T>::open(const std::string& path) {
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
    if (!slot<T>()) slot<T>() = KeyValueDatabase::openInMemory(tableName<T>());
    return *slot<T>();
}
template <StoreTable T> int KeyValueStore<T>::getInt(const std::string& key, int d) { return database().getInt(key, d); }
template <StoreTable T> int64_t KeyValueStore<T>::getLong(const std::string& key, int64_t d) {
    return database().getLong(key, d);
}
template <StoreTable T> int64_t KeyValueStore<T>::getWholeNumber(const std::string& key, int64_t d) {
    return database().getWholeNumber(key, d);
}
template <StoreTable T> float KeyValueStore<T>::getFloat(const std::string& key, float d) {
    return database().getFloat(key, d);
}
template <StoreTable T> bool KeyValueStore<T>::getBool(const std::string& key, bool d) { return database().getBool(key, d); }
template <StoreTable T> std::string KeyValueStore<T>::getString(const std::string& key, const std::string& d) {
    return database().getString(key, d);
}
template <StoreTable T> void KeyValueStore<T>::setInt(const std::string& key, int v) { database().setInt(key, v); }
template <StoreTable T> void KeyValueStore<T>::setLong(const std::string& key, int64_t v) { database().setLong(key, v); }
template <StoreTable T> void KeyValueStore<T>::setFloat(const std::string& key, float v) { database().setFloat(key, v); }
template <StoreTable T> void KeyValueStore<T>::setBool(const std::string& key, bool v) { database().setBool(key, v); }
template <StoreTable T> void KeyValueStore<T>::setString(const std::string& key, const std::string& v) {
    database().setString(key, v);
}
template <StoreTable T> bool KeyValueStore<T>::hasKey(const std::string& key) { return database().hasKey(key); }
template <StoreTable T> void KeyValueStore<T>::deleteKey(const std::string& key) { database().deleteKey(key); }
template <StoreTable T> void KeyValueStore<T>::deleteAll() { database().deleteAll(); }
namespace {
int& batchDepth() {
    static int depth = 0;
    return depth;
}
} // namespace

template <StoreTable T> void KeyValueStore<T>::save() {
    database();
    if (batchDepth() > 0 || Engine::exists()) return;
    commitPendingStores();
}

StoreWriteBatch::StoreWriteBatch() { ++batchDepth(); }

StoreWriteBatch::~StoreWriteBatch() {
    if (--batchDepth() == 0 && !Engine::exists()) commitPendingStores();
}

bool StoreWriteBatch::open() { return batchDepth() > 0; }

template class KeyValueStore<StoreTable::Preferences>;
template class KeyValueStore<StoreTable::Settings>;

bool commitPendingStores() {
    return KeyValueDatabase::commitTogether({stores().preferences.get(), stores().settings.get()});
}

std::string storeFilePath(const std::string& profileFolder) {
    return (std::filesystem::path(profileFolder) / "player.db").string();
}

void openStores(const std::string& profileFolder) {
    closeStores();
    stores().lock.acquire(profileFolder);
    const std::string path = storeFilePath(profileFolder);
    try {
        PreferenceStore::open(path);
        PlainSettings::open(path);
    } catch (...) {
        closeStores();
        throw;
    }
}

void closeStores() {
    KeyValueDatabase::commitTogether({stores().preferences.get(), stores().settings.get()}, KeyValueDatabase::kCloseWaitMs);
    PreferenceStore::close();
    PlainSettings::close();
    stores().lock.release();
}

} // namespace Keldo::Engine
