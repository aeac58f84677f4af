#include "AssetData/DataReader.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace Keldo {

DataPlace DataPlace::child(std::string_view name) const {
    DataPlace place = *this;
    if (!place.field.empty()) place.field += '.';
    place.field += name;
    return place;
}

DataPlace DataPlace::element(std::size_t index) const {
    DataPlace place = *this;
    place.field += "[" + std::to_string(index) + "]";
    return place;
}

void DataPlace::fail(const std::string& problem) const { throw DataError(file, record, field, problem); }

namespace {

// Tracks the keys of every open object while parsing, since the parsed object keeps only the
// last of two equal keys.
class DuplicateKeyCheck {
public:
    DuplicateKeyCheck(std::string file, std::string objectRecord)
        : file_(std::move(file)), objectRecord_(std::move(objectRecord)) {}

    bool operator()(int, DataJson::parse_event_t event, DataJson& parsed) {
        using Event = DataJson::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            frames_.push_back({event == Event::object_start, childName(), {}, {}, 0});
            break;
        case Event::object_end:
        case Event::array_end:
            frames_.pop_back();
            countElement();
            break;
        case Event::key: {
            auto key = parsed.get<std::string>();
            Frame& frame = frames_.back();
            if (!frame.keys.insert(key).second) fail(key);
            frame.currentKey = std::move(key);
            break;
        }
        case Event::value:
            countElement();
            break;
        }
        return true;
    }

private:
    struct Frame {
        bool isObject;
        std::string name;
        std::set<std::string> keys;
        std::string currentKey;
        std::size_t elements;
    };

    std::string childName() const {
        if (frames_.empty()) return {};
        const Frame& parent = frames_.back();
        if (parent.isObject) return parent.currentKey;
        return "[" + std::to_string(parent.elements) + "]";
    }

    void countElement() {
        if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().elements;
    }

    [[noreturn]] void fail(const std::string& key) const {
        // The first level below a top-level list is the record.
        std::string record = frames_[0].isObject ? objectRecord_ : "";
        std::string field;
        for (std::size_t i = 1; i < frames_.size(); ++i) {
            const std::string& name = frames_[i].name;
            if (i == 1 && !frames_[0].isObject) {
                record = "index " + name.substr(1, name.size() - 2);
                continue;
            }
            if (!field.empty() && name.front() != '[') field += '.';
            field += name;
        }
        if (!field.empty()) field += '.';
        field += key;
        throw DataError(file_, record, field, "key used twice");
    }

    std::string file_;
    std::string objectRecord_;
    std::vector<Frame> frames_;
};

} // namespace

DataJson readDataFile(const std::string& path, const std::string& displayName, const std::string& objectRecord) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(displayName, "", "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return DataJson::parse(text.str(), DuplicateKeyCheck(displayName, objectRecord));
    } catch (const DataJson::parse_error& error) {
        throw DataError(displayName, "", "", std::string("not valid JSON: ") + error.what());
    }
}

std::string recordLabel(const DataJson& record, std::size_t index) {
    if (record.is_object()) {
        const auto id = record.find("id");
        if (id != record.end() && id->is_number_integer()) return "id " + std::to_string(id->get<int64_t>());
    }
    return "index " + std::to_string(index);
}

RecordReader::RecordReader(const DataJson& object, DataPlace place) : object_(object), place_(std::move(place)) {
    if (!object_.is_object()) place_.fail("expected a record (JSON object)");
}

const DataJson& RecordReader::value(std::string_view name) {
    const auto found = object_.find(std::string(name));
    if (found == object_.end()) place_.child(name).fail("missing field");
    used_.emplace(name);
    return *found;
}

void RecordReader::finish() const {
    for (const auto& [key, value] : object_.items())
        if (!used_.contains(key)) place_.child(key).fail("unknown field");
}

void readData(const DataJson& json, int& out, const DataPlace& place) {
    if (!json.is_number_integer()) place.fail("expected an integer");
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > uint64_t(std::numeric_limits<int>::max())) place.fail("integer out of range");
        out = int(value);
        return;
    }
    const auto value = json.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        place.fail("integer out of range");
    out = int(value);
}

void readData(const DataJson& json, float& out, const DataPlace& place) {
    if (!json.is_number()) place.fail("expected a number");
    out = json.get<float>();
}

void readData(const DataJson& json, bool& out, const DataPlace& place) {
    if (!json.is_boolean()) place.fail("expected true or false");
    out = json.get<bool>();
}

void readData(const DataJson& json, std::string& out, const DataPlace& place) {
    if (!json.is_string()) place.fail("expected a text");
    out = json.get<std::string>();
}

void readData(const DataJson& json, Engine::Color& out, const DataPlace& place) {
    if (!json.is_array() || json.size() != 4) place.fail("expected a colour [red, green, blue, alpha]");
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) readData(json[i], channels[i], place.element(i));
    out = {channels[0], channels[1], channels[2], channels[3]};
}

void readKey(const std::string& key, int& out, const DataPlace& place) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || key.empty())
        place.fail("expected an integer key");
    out = value;
}

} // namespace Keldo
