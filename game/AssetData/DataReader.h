#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetData/DataError.h"
#include "AssetData/EnumNames.h"
#include "AssetData/OrderedMap.h"
#include "engine/core/Math.h"

namespace Keldo {

// Ordered so that data maps keep their authored order.
using DataJson = nlohmann::ordered_json;

// Where a value sits in the data, for error messages.
struct DataPlace {
    std::string file;
    std::string record;
    std::string field;

    DataPlace child(std::string_view name) const;
    DataPlace element(std::size_t index) const;
    [[noreturn]] void fail(const std::string& problem) const;
};

// Collects the faults met while reading data, so that every fault of a file is reported, not
// only the first. While one is alive on this thread, the readers below note a fault and go on
// with the next field, element or record (what failed keeps its default); without one,
// noteDataFault throws. At most `perFileCap` faults are kept per file; the rest are counted in
// one closing "more faults" entry.
class DataFaultCollector {
public:
    DataFaultCollector(std::vector<DataError>& sink, std::size_t perFileCap);
    ~DataFaultCollector();
    DataFaultCollector(const DataFaultCollector&) = delete;
    DataFaultCollector& operator=(const DataFaultCollector&) = delete;

    static DataFaultCollector* current();
    void note(const DataError& error);
    std::size_t noted() const { return noted_; }

private:
    std::vector<DataError>& sink_;
    std::size_t cap_;
    std::size_t noted_ = 0;
    std::vector<std::pair<std::string, std::size_t>> perFile_;
    DataFaultCollector* previous_;
};

// Thrown once a table's faults have been noted, to abandon the table without a further report.
struct DataTableAbandoned {};

void noteDataFault(const DataError& error);
// Faults noted so far (0 when not collecting); abandonIfFaultedSince throws DataTableAbandoned
// when more have been noted since `mark`.
std::size_t dataFaultMark();
void abandonIfFaultedSince(std::size_t mark);

// Runs `read` and notes the DataError it throws, if any.
template <typename Read>
void noteFaultsOf(Read&& read) {
    try {
        read();
    } catch (const DataError& error) {
        noteDataFault(error);
    }
}

// The parsed file; unreadable text, bad JSON, a number out of range or a key used twice in one
// object is a DataError.
// `displayName` is the file's name in messages; `objectRecord` names the record of a file that
// holds one record object rather than a list of them.
// Linear in the file's size; values nest at most kMaxDataDepth levels.
DataJson readDataFile(const std::string& path, const std::string& displayName, const std::string& objectRecord = "");

// While one is alive on this thread, every file readDataFile parses is shown to it by its display
// name, so that a check of the same files need not read and parse them again.
class DataFileWatcher {
public:
    using Seen = std::function<void(const std::string& displayName, const DataJson& json)>;
    explicit DataFileWatcher(Seen seen);
    ~DataFileWatcher();
    DataFileWatcher(const DataFileWatcher&) = delete;
    DataFileWatcher& operator=(const DataFileWatcher&) = delete;

    static void show(const std::string& displayName, const DataJson& json);

private:
    Seen seen_;
    DataFileWatcher* previous_;
};
constexpr std::size_t kMaxDataDepth = 64;

// "id N" when the record has an integer id, else "index N".
std::string recordLabel(const DataJson& record, std::size_t index);

// Reads the fields of one JSON object. Every field is required; finish() rejects the fields that
// were never asked for.
class RecordReader {
public:
    RecordReader(const DataJson& object, DataPlace place);

    template <typename T>
    void field(std::string_view name, T& out);
    // A field that may be left out: `out` keeps its value then.
    template <typename T>
    void optionalField(std::string_view name, T& out) {
        if (object_.contains(std::string(name))) field(name, out);
    }
    // The raw value of a required field.
    const DataJson& value(std::string_view name);
    void finish() const;
    const DataPlace& place() const { return place_; }

private:
    const DataJson& object_;
    DataPlace place_;
    std::set<std::string, std::less<>> used_;
};

void readData(const DataJson& json, int& out, const DataPlace& place);
void readData(const DataJson& json, float& out, const DataPlace& place);
void readData(const DataJson& json, bool& out, const DataPlace& place);
void readData(const DataJson& json, std::string& out, const DataPlace& place);
// A colour is a list of four numbers: red, green, blue, alpha.
void readData(const DataJson& json, Engine::Color& out, const DataPlace& place);

// Map keys are JSON object keys: decimal integers or member names.
void readKey(const std::string& key, int& out, const DataPlace& place);

template <typename E>
concept DataEnum = requires { EnumNames<E>::entries; };

template <DataEnum E>
void readData(const DataJson& json, E& out, const DataPlace& place) {
    if (!json.is_string()) place.fail(std::string("expected a ") + std::string(EnumNames<E>::typeName) + " name");
    const auto name = json.get_ref<const std::string&>();
    const auto member = enumFromName<E>(name);
    if (!member) place.fail("\"" + name + "\" is not a member of " + std::string(EnumNames<E>::typeName));
    out = *member;
}

template <DataEnum E>
void readKey(const std::string& key, E& out, const DataPlace& place) {
    readData(DataJson(key), out, place);
}

// A nested record: any type with a readFields(RecordReader&, T&) found by argument lookup.
template <typename T>
    requires requires(RecordReader& reader, T& record) { readFields(reader, record); }
void readData(const DataJson& json, T& out, const DataPlace& place) {
    RecordReader reader(json, place);
    readFields(reader, out);
    reader.finish();
}

template <typename T>
void readData(const DataJson& json, std::vector<T>& out, const DataPlace& place) {
    if (!json.is_array()) place.fail("expected a list");
    out.clear();
    out.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) noteFaultsOf([&] { readData(json[i], out[i], place.element(i)); });
}

template <typename K, typename V>
void readData(const DataJson& json, OrderedMap<K, V>& out, const DataPlace& place) {
    if (!json.is_object()) place.fail("expected a map (JSON object)");
    out.entries.clear();
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const DataJson& value = item.value();
        noteFaultsOf([&] {
            const DataPlace entryPlace = place.child(key);
            K parsedKey{};
            readKey(key, parsedKey, entryPlace);
            if (out.contains(parsedKey)) entryPlace.fail("key used twice");
            V parsedValue{};
            readData(value, parsedValue, entryPlace);
            out.entries.emplace_back(std::move(parsedKey), std::move(parsedValue));
        });
    }
}

template <typename T>
void RecordReader::field(std::string_view name, T& out) {
    noteFaultsOf([&] { readData(value(name), out, place_.child(name)); });
}

} // namespace Keldo
