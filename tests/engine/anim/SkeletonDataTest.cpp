/*
 * Checks how skeleton descriptions are read from JSON files and what a SkeletonAnimation does with
 * them. The fixture points SkeletonData's search folder at a temporary one; tests write files
 * there, then load them by path or let setSkeleton find them by name. A valid file supplies the
 * animations, a broken one raises an error that says where the problem is, and a name without a
 * file gets a default set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

struct SkeletonDataFixture : ::testing::Test {
    TestWorld world;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    fs::path folder = fs::temp_directory_path() / ("keldo-skeletons-" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp changes the setting, so TearDown can put
    // the old value back. The search folder is static and would otherwise go on pointing at a
    // deleted directory.
    std::string previousFolder = SkeletonData::searchFolder();

    void SetUp() override {
        fs::create_directories(folder);
        SkeletonData::setSearchFolder(folder.string());
    }
    void TearDown() override {
        SkeletonData::setSearchFolder(previousFolder);
        fs::remove_all(folder);
    }
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = folder / (name + ".json");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // file before a test loads it. Writing the same name again replaces the earlier content.
        std::ofstream(p) << text;
        return p.string();
    }
    // Returns the message of the runtime_error that load throws, or an empty string if it
    // succeeds, which then fails the caller's search for fragments. Exceptions of other types pass
    // through and fail the test.
    static std::string errorOf(const std::string& path) {
        try {
            SkeletonData::load(path);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SkeletonDataFixture, LoadsAnimationsLoopsAndEvents) {
    const std::string path = write("slime", R"({"animations": [
        {"name": "idle", "duration": 1.5, "loop": true},
        {"name": "attack", "duration": 0.8, "events": [{"name": "end", "time": 0.8}, {"name": "hit", "time": 0.4}]}
    ]})");
    const SkeletonData d = SkeletonData::load(path);
    // The JSON holds no name for the skeleton, so this one comes from the file name without its
    // extension.
    EXPECT_EQ(d.name, "slime");
    ASSERT_EQ(d.animations.size(), 2u);
    EXPECT_TRUE(d.find("idle")->loop);
    EXPECT_FLOAT_EQ(d.find("idle")->duration, 1.5f);
    // attack leaves out "loop", which reads as false.
    EXPECT_FALSE(d.find("attack")->loop);
    EXPECT_EQ(d.find("attack")->events.size(), 2u);
    EXPECT_EQ(d.find("run"), nullptr);

    auto* skeleton = world.create("Slime")->addComponent<SkeletonAnimation>();
    skeleton->setSkeleton("slime");
    EXPECT_FALSE(skeleton->hasAnimation("run")) << "a file replaces the default set";
    std::vector<std::string> events;
    skeleton->onEvent = [&](TrackEntry&, const std::string& n) { events.push_back(n); };
    skeleton->setAnimation(0, "attack", false);
    // A single 1 s frame crosses both events of the 0.8 s attack. The file lists end before hit,
    // so the order seen here comes from their times.
    world.step(1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "end"})) << "events play in time order";
}

TEST_F(SkeletonDataFixture, BadFileNamesTheFileRecordAndField) {
    struct Case {
        const char* text;
        // Pieces that must all appear in the message: the record by index, its name where it has
        // one, and the field at fault. For an event at 1.5 s in a 1 s animation that means 'a'
        // events[0] and 'time'.
        std::vector<std::string> fragments;
    } cases[] = {
        {R"({"animations": [)", {"invalid JSON"}},
        {R"([])", {"must hold an object"}},
        {R"({"anims": []})", {"'animations'"}},
        {R"({"animations": {}})", {"'animations' must be an array"}},
        {R"({"animations": [{"duration": 1}]})", {"animations[0]", "'name'"}},
        {R"({"animations": [{"name": 3, "duration": 1}]})", {"animations[0]", "'name'"}},
        {R"({"animations": [{"name": "idle"}]})", {"animations[0] 'idle'", "'duration'"}},
        {R"({"animations": [{"name": "idle", "duration": -1}]})", {"'idle'", "'duration'"}},
        {R"({"animations": [{"name": "idle", "duration": "long"}]})", {"'idle'", "'duration'"}},
        {R"({"animations": [{"name": "idle", "duration": 1, "loop": 1}]})", {"'idle'", "'loop'"}},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
         {"animations[1] 'a'", "'name'", "repeats"}},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "hit", "time": 1.5}]}]})",
         {"'a' events[0]", "'time'"}},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})", {"events[0]", "'name'"}},
        {R"({"animations": [{"name": "a", "duration": 1, "events": {}}]})", {"'a'", "'events'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = write("broken", c.text);
        const std::string message = errorOf(path);
        // The full path has to be in the message whatever the fault, so that the file can be found
        // from the error alone.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        for (const std::string& f : c.fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
    }
    const std::string missing = (folder / "absent.json").string();
    EXPECT_NE(errorOf(missing).find(missing), std::string::npos);

    // The loop left its last case in this file. This text has an animation without a duration, so
    // setSkeleton finds the file but cannot load it.
    write("broken", R"({"animations": [{"name": "idle"}]})");
    auto* skeleton = world.create("Broken")->addComponent<SkeletonAnimation>();
    EXPECT_THROW(skeleton->setSkeleton("broken"), std::runtime_error) << "a bad file is not hidden by the defaults";
}

TEST_F(SkeletonDataFixture, SkeletonWithoutAFileGetsTheDefaultSet) {
    auto* skeleton = world.create("Goblin")->addComponent<SkeletonAnimation>();
    // The fixture's folder holds no goblin file, so the default set is used and still takes the
    // requested name.
    skeleton->setSkeleton("goblin");
    EXPECT_EQ(skeleton->skeletonData().name, "goblin");
    for (const char* name : {"idle", "run", "attack", "hit", "die"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(skeleton->hasAnimation(name));
        EXPECT_GT(skeleton->animationDuration(name), 0.f);
    }
    EXPECT_TRUE(skeleton->skeletonData().find("idle")->loop);
    EXPECT_FALSE(skeleton->skeletonData().find("die")->loop);
    // The default set does not make up animations on demand: a name outside it is refused as it is
    // for a skeleton read from a file.
    EXPECT_THROW(skeleton->setAnimation(0, "fly", true), std::invalid_argument) << "still an error on a known skeleton";

    int completions = 0;
    skeleton->setAnimation(0, "attack", false)->onComplete = [&](TrackEntry&) { ++completions; };
    // One frame exactly as long as the animation is enough to complete it, since reaching the end
    // counts.
    world.step(skeleton->animationDuration("attack"));
    EXPECT_EQ(completions, 1);
}

} // namespace
