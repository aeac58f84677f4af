/*
 * Turns the text of a JSON data file into checked C++ values, with errors that name the file,
 * record and field at fault. The text is parsed in one streaming pass into an ordered tree, which
 * rejects repeated keys, deep nesting and numbers out of range. Overloaded readers then convert
 * single values of that tree, while a record reader remembers which fields were asked for so that
 * leftovers can be reported. Faults that go through the noting function are thrown, or gathered
 * while a collector is alive on the thread. The current collector and the current file watcher are
 * thread-local pointers that nest like a stack, so they must be destroyed in reverse order of
 * creation.
 */
#include "AssetData/DataReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace Keldo {

// Returns an extended copy, so one parent place can serve for many fields. "stats" with child "hp"
// gives "stats.hp"; an empty field gives "hp" with no leading dot.
DataPlace DataPlace::child(std::string_view name) const {
    DataPlace place = *this;
    if (!place.field.empty()) place.field += '.';
    place.field += name;
    return place;
}

// No dot goes before the bracket: "stats" with index 2 gives "stats[2]".
DataPlace DataPlace::element(std::size_t index) const {
    DataPlace place = *this;
    place.field += "[" + std::to_string(index) + "]";
    return place;
}

void DataPlace::fail(const std::string& problem) const { throw DataError(file, record, field, problem); }

namespace {
thread_local DataFaultCollector* gCollector = nullptr;
} // namespace

// previous_ takes the outer collector before the body replaces it. The sink is held by reference
// and must outlive this object, because the destructor still writes to it.
DataFaultCollector::DataFaultCollector(std::vector<DataError>& sink, std::size_t perFileCap)
    : sink_(sink), cap_(perFileCap), previous_(gCollector) {
    gCollector = this;
}

DataFaultCollector::~DataFaultCollector() {
    gCollector = previous_;
    // The sink is complete only after this loop. With a cap of 50 and 53 faults in a file, 50 were
    // stored and the closing entry says 3 more.
    for (const auto& [file, count] : perFile_)
        if (count > cap_) sink_.emplace_back(file, "", "", std::to_string(count - cap_) + " more faults not listed");
}

DataFaultCollector* DataFaultCollector::current() { return gCollector; }

void DataFaultCollector::note(const DataError& error) {
    // Counts faults past the cap too, so a mark taken earlier still shows that something failed
    // after the list for that file is full.
    ++noted_;
    auto it = std::find_if(perFile_.begin(), perFile_.end(), [&](const auto& entry) { return entry.first == error.file(); });
    if (it == perFile_.end()) it = perFile_.insert(perFile_.end(), {error.file(), 0});
    // The count grows even when the fault is dropped, since the destructor needs the full number.
    // With a cap of 50, the 50th fault is stored and the 51st only counted.
    if (++it->second <= cap_) sink_.push_back(error);
}

void noteDataFault(const DataError& error) {
    if (!gCollector) throw error;
    gCollector->note(error);
}

// The mark is a running count over all files, so it must be compared under the same collector that
// was current when it was taken.
std::size_t dataFaultMark() { return gCollector ? gCollector->noted() : 0; }

void abandonIfFaultedSince(std::size_t mark) {
    // Without a collector the count is 0, so this never throws; there the fault itself has already
    // been thrown.
    if (dataFaultMark() > mark) throw DataTableAbandoned{};
}

namespace {

// Builds the value in one pass (SAX) and keeps, for every open object and list, where the
// parser is: the keys seen (the parsed object keeps only the last of two equal keys), the
// current key or element, for error messages naming the record and field. Nesting is limited so
// a hostile file cannot exhaust the stack of whoever walks the value.
class DataBuilder : public nlohmann::json_sax<DataJson> {
public:
    struct Frame {
        DataJson* value;
        std::size_t indexInParent = 0; // where it sits in a parent list
        std::string keyInParent;       // where it sits in a parent object
        std::string currentKey;
        std::size_t elements = 0;
        std::unique_ptr<std::set<std::string>> manyKeys; // only for objects past kScannedKeys
    };
    // Affects cost, not the outcome: scanning the earlier members for each key would take
    // quadratic time on a large map.
    static constexpr std::size_t kScannedKeys = 32;

    DataBuilder(std::string file, std::string objectRecord) : file_(std::move(file)), objectRecord_(std::move(objectRecord)) {}

    DataJson result;

    bool null() override { return add(DataJson(nullptr)); }
    bool boolean(bool v) override { return add(DataJson(v)); }
    bool number_integer(number_integer_t v) override { return add(DataJson(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(DataJson(v)); }
    bool number_float(number_float_t v, const string_t&) override {
        if (!std::isfinite(v)) throw errorAtCurrentValue("number out of range");
        return add(DataJson(v));
    }
    bool string(string_t& v) override { return add(DataJson(std::move(v))); }
    bool binary(binary_t&) override { throw errorAtCurrentValue("binary values are not data"); }
    bool start_object(std::size_t) override { return open(DataJson::object()); }
    bool start_array(std::size_t) override { return open(DataJson::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& key) override {
        Frame& frame = frames_.back();
        // Records hold a handful of keys: a scan of the ones before is cheaper than a set.
        const auto& members = *frame.value->get_ptr<const DataJson::object_t*>();
        if (members.size() < kScannedKeys) {
            for (const auto& member : members)
                if (member.first == key) throw error(key, "key used twice");
        } else {
            // The 33rd key is the first to find 32 members and builds the set. Each earlier key
            // already has its value in the object by now, so the members hold every key seen so
            // far.
            if (!frame.manyKeys) {
                frame.manyKeys = std::make_unique<std::set<std::string>>();
                for (const auto& member : members) frame.manyKeys->insert(member.first);
            }
            if (!frame.manyKeys->insert(key).second) throw error(key, "key used twice");
        }
        frame.currentKey = std::move(key);
        return true;
    }
    // Both paths throw rather than return false, so a failed parse leaves sax_parse as an
    // exception.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        // A number too large for any type (1e400) stops the parser at that value.
        if (dynamic_cast<const DataJson::out_of_range*>(&ex))
            throw errorAtCurrentValue(std::string("number out of range: ") + ex.what());
        throw DataError(file_, "", "", "not valid JSON at byte " + std::to_string(position) + ": " + ex.what());
    }

    // A fault of the value being read now: the current key of an object, the next element of a list.
    DataError errorAtCurrentValue(const std::string& problem) const {
        // No open frame means the whole file is a single plain value, which has no record or field
        // to name.
        if (frames_.empty()) return DataError(file_, "", "", problem);
        const Frame& top = frames_.back();
        // elements counts the values already placed, so it is also the index of the one being
        // read. This holds only if the check runs before place().
        return error(top.value->is_object() ? top.currentKey : "[" + std::to_string(top.elements) + "]", problem);
    }

private:
    static std::string nameOf(const Frame& parent, const Frame& child) {
        if (parent.value->is_object()) return child.keyInParent;
        return "[" + std::to_string(child.indexInParent) + "]";
    }

    DataJson* place(DataJson value) {
        if (frames_.empty()) {
            result = std::move(value);
            return &result;
        }
        Frame& top = frames_.back();
        if (top.value->is_array()) {
            ++top.elements;
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        // Keys are unique here, so the ordered object's own search for an equal key is skipped.
        auto& members = *top.value->get_ptr<DataJson::object_t*>();
        members.emplace_back(top.currentKey, std::move(value));
        return &members.back().second;
    }

    bool add(DataJson value) {
        place(std::move(value));
        return true;
    }

    // A container at level 64 is accepted and one at level 65 is refused, before it is added to
    // the tree.
    bool open(DataJson empty) {
        if (frames_.size() >= kMaxDataDepth)
            throw errorAtCurrentValue("nested deeper than " + std::to_string(kMaxDataDepth) + " levels");
        Frame frame{nullptr, 0, {}, {}, 0, nullptr};
        // The position must be taken before place(), which raises the parent's element count;
        // afterwards the index would be one too high.
        if (!frames_.empty()) {
            if (frames_.back().value->is_object()) frame.keyInParent = frames_.back().currentKey;
            else frame.indexInParent = frames_.back().elements;
        }
        frame.value = place(std::move(empty));
        frames_.push_back(std::move(frame));
        return true;
    }

    bool close() {
        // Drops only the bookkeeping; the finished value already sits inside its parent or in
        // result.
        frames_.pop_back();
        return true;
    }

    // Joins the path from the outermost frame to the leaf. In a top-level list, the names "[3]",
    // "stats", "[2]" give record "index 3" and field "stats[2]". In a top-level object, the first
    // name stays part of the field and the record is objectRecord_. At least one frame must be
    // open.
    DataError error(const std::string& leaf, const std::string& problem) const {
        // The first level below a top-level list is the record.
        std::string record = frames_[0].value->is_object() ? objectRecord_ : "";
        std::string field;
        std::vector<std::string> names;
        for (std::size_t i = 1; i < frames_.size(); ++i) names.push_back(nameOf(frames_[i - 1], frames_[i]));
        names.push_back(leaf);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            if (i == 0 && !frames_[0].value->is_object()) {
                record = "index " + name.substr(1, name.size() - 2);
                continue;
            }
            if (!field.empty() && !name.empty() && name.front() != '[') field += '.';
            field += name;
        }
        return DataError(file_, record, field, problem);
    }

    std::string file_;
    std::string objectRecord_;
    // Frames point into `result`; a list's elements move when it grows, but only the innermost
    // open value is ever appended to, and the frames above it point at values already in place.
    std::vector<Frame> frames_;
};

} // namespace

DataJson readDataFile(const std::string& path, const std::string& displayName, const std::string& objectRecord) {
    // Binary mode keeps line ends untranslated, so the byte position in a parse error matches the
    // file on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(displayName, "", "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    DataBuilder builder(displayName, objectRecord);
    try {
        // The returned bool can be ignored because the builder reports failure by throwing.
        DataJson::sax_parse(text.str(), &builder);
    } catch (const DataJson::exception& error) {
        throw DataError(displayName, "", "", std::string("cannot be read: ") + error.what());
    }
    // Must come before the move below, which empties the tree. Watchers see only files that
    // parsed, and the reference they get is good only during the call.
    DataFileWatcher::show(displayName, builder.result);
    // A member of a local is not moved implicitly, so without std::move the whole tree would be
    // copied.
    return std::move(builder.result);
}

namespace {
thread_local DataFileWatcher* tWatcher = nullptr;
}

DataFileWatcher::DataFileWatcher(Seen seen) : seen_(std::move(seen)), previous_(tWatcher) { tWatcher = this; }

DataFileWatcher::~DataFileWatcher() { tWatcher = previous_; }

void DataFileWatcher::show(const std::string& displayName, const DataJson& json) {
    // Only the innermost watcher is called. The second test is needed because calling an empty
    // std::function throws.
    if (tWatcher && tWatcher->seen_) tWatcher->seen_(displayName, json);
}

std::string recordLabel(const DataJson& record, std::size_t index) {
    if (record.is_object()) {
        const auto id = record.find("id");
        if (id != record.end() && id->is_number_integer()) return "id " + std::to_string(id->get<int64_t>());
    }
    return "index " + std::to_string(index);
}

// Keeps a reference to the object, which must outlive the reader.
RecordReader::RecordReader(const DataJson& object, DataPlace place) : object_(object), place_(std::move(place)) {
    if (!object_.is_object()) place_.fail("expected a record (JSON object)");
}

const DataJson& RecordReader::value(std::string_view name) {
    const auto found = object_.find(std::string(name));
    if (found == object_.end()) place_.child(name).fail("missing field");
    // Marked as used before its content is read, so a field with a bad value is not also reported
    // as unknown.
    used_.emplace(name);
    return *found;
}

// Call it after the last field has been read, or fields still to come count as unknown. With a
// collector, each unknown key is noted; without one, the first throws.
void RecordReader::finish() const {
    for (const auto& [key, value] : object_.items())
        if (!used_.contains(key)) noteDataFault(DataError(place_.file, place_.record, place_.child(key).field, "unknown field"));
}

void readData(const DataJson& json, int& out, const DataPlace& place) {
    if (!json.is_number_integer()) place.fail("expected an integer");
    // Large unsigned values need their own branch: 18446744073709551615 read as int64_t would
    // become -1 and pass the range check below.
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

// Integers are accepted as well, and digits beyond float precision are rounded without a fault:
// 16777217 becomes 16777216.
void readData(const DataJson& json, float& out, const DataPlace& place) {
    if (!json.is_number()) place.fail("expected a number");
    const double value = json.get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max()))) place.fail("number out of range");
    out = float(value);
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
    // Filled first so that out stays untouched if a channel fails. The first bad channel ends the
    // read, so a colour yields one fault at most. Channel values are not limited to 0 to 1.
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) readData(json[i], channels[i], place.element(i));
    out = {channels[0], channels[1], channels[2], channels[3]};
}

void readKey(const std::string& key, int& out, const DataPlace& place) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only the
    // end check refuses it. Leading spaces and a plus sign fail. "007" and "7" both give 7, which
    // is why the map reader compares parsed keys again.
    if (error != std::errc() || end != key.data() + key.size() || key.empty())
        place.fail("expected an integer key");
    out = value;
}

} // namespace Keldo
