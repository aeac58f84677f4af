#pragma once
#include <string>
#include <vector>

namespace Keldo::Engine {

struct SkeletonEventData {
    std::string name;
    float time = 0.f; // seconds into the animation, 0..duration
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.f;
    bool loop = false; // how the animation is meant to play; set/queue calls choose for themselves
    std::vector<SkeletonEventData> events;
};

// A skeleton's animations as read from data/skeletons/<name>.json:
//   { "animations": [ { "name": "attack", "duration": 0.6, "loop": false,
//                       "events": [ { "name": "hit", "time": 0.3 } ] } ] }
struct SkeletonData {
    std::string name;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* find(const std::string& animation) const;

    // Raises std::runtime_error naming the file, the record and the field for an unreadable
    // file, bad JSON, a missing or ill-typed field, a duplicate name or an event outside its animation.
    static SkeletonData load(const std::string& path);
    // The set every character can play: idle, run, walk, attack, hit, die, skill, win.
    static SkeletonData defaults(const std::string& name);
    // The file <folder>/<name>.json when it exists, else defaults(name). A bad file raises as load().
    static SkeletonData forName(const std::string& name);

    static void setSearchFolder(std::string folder);
    static const std::string& searchFolder();
};

} // namespace Keldo::Engine
