/*
 * Drives AudioSource and AudioListener through a TestWorld and checks the calls that AudioBackend
 * records, along with the source's own time() and isPlaying(). World steps advance the sounds by
 * real time, so step counts and clip lengths decide what is still playing at each check. The
 * record is shared by the sources of an engine and grows until it is cleared, so some tests clear
 * it before the part they examine. A new engine starts with an empty record and full listener
 * volume.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wav.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using Kind = AudioCall::Kind;

namespace {

// A clip of exactly `seconds`, from bytes, so tests do not depend on generated lengths.
AudioClipPtr clipOf(const std::string& name, float seconds) {
    // 1000 samples a second keep the sizes whole: 0.25 s is 250 samples.
    const int rate = 1000;
    return AudioClip::fromBytes(name, pcmWav(rate, 1, std::vector<int16_t>(uint32_t(seconds * rate))));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Must stay the first member: the source below is created in it, and members are initialised
    // in the order they are declared.
    TestWorld world;
    AudioSource* source = world.create("Music")->addComponent<AudioSource>();
    AudioClipPtr song = clipOf("song", 1.0f);
    AudioClipPtr blip = clipOf("blip", 0.25f);

    // Filters the record by kind and keeps its order, so tests can index the results by the order
    // of the calls.
    std::vector<AudioCall> calls(Kind kind) const {
        std::vector<AudioCall> out;
        for (const auto& c : AudioBackend::recorded())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
};

TEST_F(AudioSourceTest, PlayRecordsTheClipAndEndsAfterItsLengthOfRealTime) {
    source->setClip(song);
    source->setVolume(0.5f);
    source->setLoop(false);
    Time::setTimeScale(0.f); // game time stopped: sound still runs on real time
    source->play();
    auto plays = calls(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "song");
    EXPECT_EQ(plays[0].source, "Music");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_TRUE(source->isPlaying());
    world.steps(5, 0.1f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    // 0.9 s of the 1.0 s have run after this; the tenth step below ends the clip.
    world.steps(4, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    world.step(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(calls(Kind::Stop).empty()); // running out is not a stop
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAtTheirVolumeScale) {
    source->setClip(song);
    source->setVolume(0.8f);
    source->play();
    // A shot's volume is the source's times its own scale: 0.8 * 0.5 = 0.4 here and 0.8 * 1 = 0.8
    // for the next.
    source->playOneShot(blip, 0.5f);
    source->playOneShot(blip, 1.f);
    auto shots = calls(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "blip");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.8f);
    EXPECT_TRUE(calls(Kind::Stop).empty());
    world.steps(2, 0.1f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);

    // At 0.2 s the 0.25 s shots still sound, so this stops the clip and both shots: three records.
    source->stop();
    EXPECT_EQ(calls(Kind::Stop).size(), 3u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlayingUntilItEnds) {
    source->playOneShot(blip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    world.steps(3, 0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesReachEverySoundStillPlaying) {
    source->setClip(song);
    source->play();
    source->playOneShot(blip, 0.5f);
    AudioBackend::clearRecorded();
    // The shot keeps its own scale under the new volume: 0.6 * 0.5 = 0.3.
    source->setVolume(0.6f);
    auto volumes = calls(Kind::Volume);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].clip, "song");
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.6f);
    EXPECT_EQ(volumes[1].clip, "blip");
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.3f);

    world.steps(3, 0.1f); // the one-shot has ended
    AudioBackend::clearRecorded();
    // Clamped to 1 before it is recorded; the finished shot gets no record.
    source->setVolume(2.f);
    volumes = calls(Kind::Volume);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 1.f);
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnpauseContinues) {
    source->setClip(song);
    source->play();
    world.steps(4, 0.1f);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(calls(Kind::Pause).size(), 1u);
    // Two seconds, twice the song's length, so time leaking through the pause would show.
    world.steps(20, 0.1f);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4);
    source->unpause();
    // A second call finds nothing paused and must not record another Resume.
    source->unpause();
    EXPECT_EQ(calls(Kind::Resume).size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    // 0.4 s before the pause plus 0.5 s make 0.9 s; one more step reaches the end.
    world.steps(5, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    world.step(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipWrapsItsTime) {
    source->setClip(blip);
    source->setLoop(true);
    source->play();
    EXPECT_TRUE(calls(Kind::Play).at(0).loop);
    // 1.1 s is four whole passes of 0.25 s and 0.1 s of the fifth.
    world.steps(11, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-4);
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClipOnly) {
    source->setClip(song);
    source->play();
    source->playOneShot(blip);
    world.steps(2, 0.1f);
    // A restart is a Stop of the running song and a new Play; the one-shot gets no Stop.
    source->play();
    EXPECT_EQ(calls(Kind::Play).size(), 2u);
    auto stops = calls(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].clip, "song");
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileSwitchedOff) {
    source->play();
    source->playOneShot(nullptr);
    EXPECT_TRUE(AudioBackend::recorded().empty());
    EXPECT_FALSE(source->isPlaying());

    source->setClip(song);
    source->play();
    // Switching the object off stops the song, and play() is ignored while it stays off, so the
    // count of Play records remains 1.
    source->gameObject()->setActive(false);
    EXPECT_EQ(calls(Kind::Stop).size(), 1u);
    source->play();
    EXPECT_EQ(calls(Kind::Play).size(), 1u);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenSwitchedOn) {
    GameObject* g = world.create("Ambience");
    g->setActive(false);
    auto* s = g->addComponent<AudioSource>();
    s->setClip(song);
    // The flag acts at activation, so clip and flag must both be in place before setActive(true).
    s->setPlayOnAwake(true);
    EXPECT_TRUE(AudioBackend::recorded().empty());
    g->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(calls(Kind::Play).at(0).source, "Ambience");
}

TEST_F(AudioSourceTest, ListenerVolumeIsClampedRecordedAndResetByANewEngine) {
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    AudioListener::setVolume(0.f);
    // Out-of-range input is recorded as the clamped value: 3 becomes 1.
    AudioListener::setVolume(3.f);
    auto listener = calls(Kind::ListenerVolume);
    ASSERT_EQ(listener.size(), 2u);
    EXPECT_FLOAT_EQ(listener[0].volume, 0.f);
    EXPECT_FLOAT_EQ(listener[1].volume, 1.f);
    AudioListener::setVolume(0.25f);
    source->setClip(song);
    source->play();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
}

TEST(AudioEngineTest, EachEngineStartsWithAFreshMixer) {
    {
        // The inner scope destroys the first engine while its loop is still running, so leftovers
        // of volume or sound would show in the next one.
        TestWorld world;
        AudioListener::setVolume(0.5f);
        auto* s = world.create("S")->addComponent<AudioSource>();
        s->setClip(AudioClip::load("loop"));
        s->setLoop(true);
        s->play();
        world.steps(2);
    }
    TestWorld world;
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(AudioBackend::recorded().empty());
}

} // namespace
