/*
 * Supplies a skeleton's animations by name, from a JSON file in the search folder or else from a
 * built-in set. forName makes that choice; load checks each field as it reads and raises
 * std::runtime_error at the first bad one, naming the file and the record. The result is built in
 * a local value, so a failed load hands nothing half-read to the caller. Events keep the file's
 * order here; SkeletonAnimation sorts them when it takes the data.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/core/Application.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Keldo::Engine {

namespace {

// The default path is worked out at the first call, whichever function makes it, and kept until
// setSearchFolder replaces it.
std::string& folder() {
    static std::string f = Application::gameDataPath() + "/skeletons";
    return f;
}

[[noreturn]] void fail(const std::string& path, const std::string& where, const std::string& why) {
    throw std::runtime_error(path + ": " + where + ": " + why);
}

// Returns a reference into `record`, which must outlive its use.
const nlohmann::json& field(const nlohmann::json& record, const char* key, const std::string& path,
                            const std::string& where) {
    auto it = record.find(key);
    if (it == record.end()) fail(path, where, std::string("missing field '") + key + "'");
    return *it;
}

std::string readName(const nlohmann::json& record, const std::string& path, const std::string& where) {
    const auto& v = field(record, "name", path, where);
    if (!v.is_string() || v.get<std::string>().empty()) fail(path, where, "field 'name' must be a non-empty string");
    return v.get<std::string>();
}

float readSeconds(const nlohmann::json& record, const char* key, const std::string& path, const std::string& where) {
    const auto& v = field(record, key, path, where);
    // Zero passes: an animation of no length is allowed, and SkeletonAnimation::advance handles it
    // apart from the rest.
    if (!v.is_number() || v.get<double>() < 0)
        fail(path, where, std::string("field '") + key + "' must be a number of seconds >= 0");
    return v.get<float>();
}

} // namespace

const SkeletonAnimationData* SkeletonData::find(const std::string& animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

SkeletonData SkeletonData::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "file", "cannot be read");
    nlohmann::json root;
    try {
        in >> root;
    } catch (const nlohmann::json::exception& e) {
        // Parse errors are raised again as the same type as the other content errors, with the
        // path in front.
        fail(path, "file", std::string("invalid JSON: ") + e.what());
    }
    SkeletonData data;
    // "skeletons/hero.json" gives the name "hero".
    data.name = std::filesystem::path(path).stem().string();
    if (!root.is_object()) fail(path, "file", "must hold an object");
    const auto& list = field(root, "animations", path, "file");
    if (!list.is_array()) fail(path, "file", "field 'animations' must be an array");
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        std::string where = "animations[" + std::to_string(i) + "]";
        if (!record.is_object()) fail(path, where, "must be an object");
        SkeletonAnimationData a;
        a.name = readName(record, path, where);
        where += " '" + a.name + "'";
        // find returns the first match, so a second animation of the same name could never be
        // reached.
        if (data.find(a.name)) fail(path, where, "field 'name' repeats an earlier animation");
        a.duration = readSeconds(record, "duration", path, where);
        // Optional; without it the default of SkeletonAnimationData stands. What SkeletonAnimation
        // plays in a loop is decided by the argument to setAnimation or queueAnimation, not by
        // this flag.
        if (auto it = record.find("loop"); it != record.end()) {
            if (!it->is_boolean()) fail(path, where, "field 'loop' must be true or false");
            a.loop = it->get<bool>();
        }
        if (auto it = record.find("events"); it != record.end()) {
            if (!it->is_array()) fail(path, where, "field 'events' must be an array");
            for (size_t j = 0; j < it->size(); ++j) {
                const auto& ev = (*it)[j];
                const std::string evWhere = where + " events[" + std::to_string(j) + "]";
                if (!ev.is_object()) fail(path, evWhere, "must be an object");
                SkeletonEventData e{readName(ev, path, evWhere), readSeconds(ev, "time", path, evWhere)};
                // A time equal to the duration is accepted; such an event fires at the end, before
                // the completion.
                if (e.time > a.duration) fail(path, evWhere, "field 'time' is after the animation's duration");
                a.events.push_back(std::move(e));
            }
        }
        data.animations.push_back(std::move(a));
    }
    return data;
}

SkeletonData SkeletonData::defaults(const std::string& name) {
    SkeletonData d;
    d.name = name;
    // The "hit" events of attack and skill sit at half the duration, which is phase 0.5, where
    // FigurePose::of has the lunge at its furthest. Moving one without the other would part the
    // blow from the picture.
    d.animations = {
        {"idle", 1.f, true, {}},
        {"run", 0.6f, true, {}},
        {"walk", 0.8f, true, {}},
        {"attack", 0.6f, false, {{"hit", 0.3f}}},
        {"skill", 1.f, false, {{"hit", 0.5f}}},
        {"hit", 0.3f, false, {}},
        {"die", 1.f, false, {}},
        {"win", 1.2f, true, {}},
    };
    return d;
}

SkeletonData SkeletonData::forName(const std::string& name) {
    const std::string path = folder() + "/" + name + ".json";
    // Only a missing file or an empty name leads to the defaults. A file that exists but is
    // malformed raises from load, so its mistakes are not hidden behind the default set.
    if (!name.empty() && std::filesystem::exists(path)) return load(path);
    return defaults(name);
}

void SkeletonData::setSearchFolder(std::string f) { folder() = std::move(f); }
const std::string& SkeletonData::searchFolder() { return folder(); }

} // namespace Keldo::Engine
