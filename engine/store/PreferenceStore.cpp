#include "engine/store/PreferenceStore.h"

#include "engine/store/KeyValueDatabase.h"

#include <filesystem>

namespace Keldo::Engine {
namespace {
struct Stores {
    std::unique_ptr<KeyValueDatabase> preferences;
    std::unique_ptr<KeyValueDatabase> settings;
};

// Never destroyed: a commit during static destruction could outlive the log it reports to.
Stores& stores() {
    static Stores* instance = new Stores;
    return *instance;
}

constexpr const char* kPreferencesTable = "preferences";
constexpr const char* kSettingsTable = "settings";

KeyValueDatabase& ensure(std::unique_ptr<KeyValueDatabase>& slot, const char* table) {
    if (!slot) slot = KeyValueDatabase::openInMemory(table);
    return *slot;
}
} // namespace

#define KELDO_STORE_FACADE(Facade, slot, tableName)                                                                  \
    void Facade::open(const std::string& path) {                                                                     \
        stores().slot.reset();                                                                                       \
        stores().slot = KeyValueDatabase::openFile(path, tableName);                                                 \
    }                                                                                                                \
    void Facade::openInMemory() {                                                                                    \
        stores().slot.reset();                                                                                       \
        stores().slot = KeyValueDatabase::openInMemory(tableName);                                                   \
    }                                                                                                                \
    void Facade::close() { stores().slot.reset(); }                                                                  \
    KeyValueDatabase& Facade::database() { return ensure(stores().slot, tableName); }                                \
    int Facade::getInt(const std::string& key, int defaultValue) { return database().getInt(key, defaultValue); }    \
    int64_t Facade::getLong(const std::string& key, int64_t defaultValue) {                                          \
        return database().getLong(key, defaultValue);                                                                \
    }                                                                                                                \
    float Facade::getFloat(const std::string& key, float defaultValue) {                                             \
        return database().getFloat(key, defaultValue);                                                               \
    }                                                                                                                \
    bool Facade::getBool(const std::string& key, bool defaultValue) { return database().getBool(key, defaultValue); } \
    std::string Facade::getString(const std::string& key, const std::string& defaultValue) {                         \
        return database().getString(key, defaultValue);                                                              \
    }                                                                                                                \
    void Facade::setInt(const std::string& key, int value) { database().setInt(key, value); }                        \
    void Facade::setLong(const std::string& key, int64_t value) { database().setLong(key, value); }                  \
    void Facade::setFloat(const std::string& key, float value) { database().setFloat(key, value); }                  \
    void Facade::setBool(const std::string& key, bool value) { database().setBool(key, value); }                     \
    void Facade::setString(const std::string& key, const std::string& value) { database().setString(key, value); }   \
    bool Facade::hasKey(const std::string& key) { return database().hasKey(key); }                                   \
    void Facade::deleteKey(const std::string& key) { database().deleteKey(key); }                                    \
    void Facade::deleteAll() { database().deleteAll(); }                                                             \
    void Facade::save() { database().commit(); }

KELDO_STORE_FACADE(PreferenceStore, preferences, kPreferencesTable)
KELDO_STORE_FACADE(PlainSettings, settings, kSettingsTable)
#undef KELDO_STORE_FACADE

void commitPendingStores() {
    if (stores().preferences) stores().preferences->commit();
    if (stores().settings) stores().settings->commit();
}

std::string storeFilePath(const std::string& profileFolder) {
    return (std::filesystem::path(profileFolder) / "player.db").string();
}

void openStores(const std::string& profileFolder) {
    const std::string path = storeFilePath(profileFolder);
    PreferenceStore::open(path);
    PlainSettings::open(path);
}

void closeStores() {
    PreferenceStore::close();
    PlainSettings::close();
}

} // namespace Keldo::Engine
