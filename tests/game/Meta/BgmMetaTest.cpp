/*
 * Checks how background music moves through its playlist: first the order in which clips are
 * picked, then the timing once the object is enabled. Neither test listens to audio; they look at
 * the entry returned or at its loop flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Meta/BgmMeta.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Keldo::Engine::Testing::TestWorld;

namespace {

std::vector<SoundBuilderRef> playlist(int count) {
    std::vector<SoundBuilderRef> list;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<SoundBuilder>();
        entry->clip = Engine::AudioClip::load("bgm_" + std::to_string(i + 1));
        // Starts as true so that the timing test can tell when an entry has been picked, because
        // playing it clears the flag.
        entry->loop = true;
        list.push_back(entry);
    }
    return list;
}

// Positions count from 1, which leaves 0 for an entry that is not in the list.
int positionOf(const std::vector<SoundBuilderRef>& list, const SoundBuilderRef& entry) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == entry) return int(i) + 1;
    return 0;
}

} // namespace

TEST(MetaBgm, ThePlaylistRunsInOrderOrShuffledWithoutAnImmediateRepeat) {
    struct Case {
        int clips;
        bool shuffle;
        uint64_t seed;
    };
    for (const Case& c : {Case{3, false, 1}, Case{2, true, 1}, Case{2, true, 99}, Case{3, true, 7}, Case{1, true, 5}}) {
        TestWorld world(c.seed);
        auto* bgm = world.create("Bgm")->addComponent<BgmMeta>();
        bgm->listBgm = playlist(c.clips);
        bgm->playShuffle = c.shuffle;
        std::vector<int> played;
        for (int i = 0; i < 12; ++i) played.push_back(positionOf(bgm->listBgm, bgm->pickNext()));
        for (size_t i = 0; i < played.size(); ++i) {
            // The pattern assumes 3 clips, as in the one unshuffled case above. With two clips,
            // the shuffled branch amounts to strict alternation.
            if (!c.shuffle) {
                EXPECT_EQ(played[i], int(i % 3) + 1) << "in list order";
            } else if (c.clips > 1 && i > 0) {
                EXPECT_NE(played[i], played[i - 1]) << c.clips << " clips, seed " << c.seed;
            } else if (c.clips == 1) {
                EXPECT_EQ(played[i], 1) << "one clip repeats";
            }
        }
    }
}

TEST(MetaBgm, EachClipStartsAFrameAfterEnablingUnloopedAndTheNextOneSecondAfterItsEnd) {
    TestWorld world;
    Engine::GameObject* object = world.create("Bgm");
    // Inactive while the playlist is filled, so that enabling the component finds its clips.
    object->setActive(false);
    auto* bgm = object->addComponent<BgmMeta>();
    bgm->listBgm = playlist(2);
    object->setActive(true);
    EXPECT_TRUE(bgm->listBgm[0]->loop) << "nothing picked before the next frame";
    world.steps(2);
    EXPECT_FALSE(bgm->listBgm[0]->loop) << "the first clip plays, unlooped";
    EXPECT_TRUE(bgm->listBgm[1]->loop);
    // Clip length plus gap is the moment the next clip is due; the extra 0.1 second moves the
    // check past it.
    world.advance(double(bgm->listBgm[0]->clip->length()) + BgmMeta::kGap + 0.1);
    EXPECT_FALSE(bgm->listBgm[1]->loop) << "the second follows the first";
}
