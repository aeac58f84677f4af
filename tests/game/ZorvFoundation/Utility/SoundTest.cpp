/*
 * Tests sound playback by reading back the calls that the audio backend records, so nothing has to
 * be audible. Builders describe a sound by clip, volume scale, delay and loop; the SoundManager
 * plays them on shared sources, while SoundPlayer, MusicPlayer and a few smaller components may
 * use a source of their own. Volumes are the setting times the builder's scale. Delays run on
 * scaled time, and the manager also divides them by the run's time scale while the separate
 * players do not. Adverts reach the sources as show and hide events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "Helper/BattleSession.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Utility/ButtonSoundAgent.h"
#include "ZorvFoundation/Utility/DelayAudioPlayer.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/MusicPlayer.h"
#include "ZorvFoundation/Utility/SoundBuilderPlayer.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "ZorvFoundation/Utility/SoundPlayer.h"
#include "ZorvFoundation/Utility/SoundVolumeDispatcher.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using Kind = AudioCall::Kind;

namespace {

// Returns a shared builder, so a test can keep its reference and change the clip or delay after
// handing it over.
SoundBuilderRef builderOf(const std::string& clip, float volumeScale = 1.f, float delay = 0.f, bool loop = false) {
    auto builder = std::make_shared<SoundBuilder>();
    builder->clip = AudioClip::load(clip);
    builder->volumeScale = volumeScale;
    builder->delay = delay;
    builder->loop = loop;
    return builder;
}

// Copies the recorded calls of one kind in the order they were made. An empty source name takes
// all sources; otherwise the name is that of the game object carrying the source.
std::vector<AudioCall> callsOf(Kind kind, const std::string& source = {}) {
    std::vector<AudioCall> out;
    for (const auto& c : AudioBackend::recorded())
        if (c.kind == kind && (source.empty() || c.source == source)) out.push_back(c);
    return out;
}

// Reduces calls to their source names, which is how the tests check the order in which sources are
// used.
std::vector<std::string> sourcesOf(const std::vector<AudioCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.source);
    return out;
}

void showAdvert() { AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial); }
void hideAdvert(AdFormat format = AdFormat::Interstitial) { AdActionEvent::trigger(AdActionEvent::AdAction::Hide, format); }

// A headless world with the settings at full volume and the run at time scale 1.
class ZorvFoundationSoundBase : public ::testing::Test {
protected:
    // The world is a member and exists before this body runs. Settings and the run's time scale
    // are static, so they are set afresh for each test.
    ZorvFoundationSoundBase() {
        SettingsStore::init();
        BattleSession::setTimeScale(1.f);
    }
    // Some tests leave the run at 0 or 2; this keeps that from reaching the next one.
    ~ZorvFoundationSoundBase() override { BattleSession::setTimeScale(1.f); }

    TestWorld world;
};

// A manager with four effect sources, a music source and a stoppable source.
class ZorvFoundationSound : public ZorvFoundationSoundBase {
protected:
    // The order of the effect sources here is the order in which the manager takes them. The
    // sources get distinct names because the recorded calls are told apart by them.
    ZorvFoundationSound() {
        GameObject* object = world.create("SoundManager");
        for (int i = 0; i < 4; ++i)
            effectSources.push_back(world.create("fx" + std::to_string(i), object->transform())->addComponent<AudioSource>());
        music = world.create("music", object->transform())->addComponent<AudioSource>();
        stoppable = world.create("stoppable", object->transform())->addComponent<AudioSource>();
        // The component is added before its references are filled, so the manager must look them
        // up when a sound is played and not when it is created.
        manager = object->addComponent<SoundManager>();
        for (AudioSource* s : effectSources) manager->soundSources.emplace_back(s);
        manager->musicSource = Ref<AudioSource>(music);
        manager->stoppableSource = Ref<AudioSource>(stoppable);
    }

    std::vector<AudioSource*> effectSources;
    AudioSource* music = nullptr;
    AudioSource* stoppable = nullptr;
    // The pointers belong to the world's objects; the fixture does not free them.
    SoundManager* manager = nullptr;
    AudioClipPtr hit = AudioClip::load("hit");
    AudioClipPtr coin = AudioClip::load("coin");
};

} // namespace

TEST_F(ZorvFoundationSound, EffectsTakeTheSourcesInTurnAtTheEffectVolumeTimesTheScale) {
    SettingsStore::setSoundFxVolume(0.5f);
    // Five effects on four sources: the fifth wraps round to fx0, and the index for the next one
    // is 5 % 4 = 1. Each is played at 0.5 * 0.8 = 0.4.
    for (int i = 0; i < 5; ++i) manager->playClip(hit, 0.8f);
    // A missing clip, a missing builder and a builder without a clip are all ignored. None may
    // move the index, or the check on it below would fail.
    manager->playClip(AudioClipPtr(), 1.f);
    manager->playClip(SoundBuilderRef());
    manager->playClip(std::make_shared<SoundBuilder>());

    auto shots = callsOf(Kind::PlayOneShot);
    EXPECT_EQ(sourcesOf(shots), (std::vector<std::string>{"fx0", "fx1", "fx2", "fx3", "fx0"}));
    for (const auto& shot : shots) {
        EXPECT_EQ(shot.clip, "hit");
        EXPECT_FLOAT_EQ(shot.volume, 0.4f);
    }
    EXPECT_EQ(manager->nextSoundSourceIndex(), 1) << "missing clips and builders take no source";
    EXPECT_TRUE(callsOf(Kind::Play).empty());
}

// The named sounds may be a bare clip or a builder. A builder brings its own scale, so the reward
// plays at 0.5 with the settings at full volume.
TEST_F(ZorvFoundationSound, NamedSoundsGoThroughTheEffectSources) {
    manager->buttonClick = hit;
    manager->resourceCollect = coin;
    manager->reward = builderOf("reward", 0.5f);
    manager->playButtonClick();
    manager->playResourceCollectFlying();
    manager->playReward();
    manager->playResultPositive(); // no builder set: nothing
    auto shots = callsOf(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "hit");
    EXPECT_EQ(shots[1].clip, "coin");
    EXPECT_EQ(shots[2].clip, "reward");
    EXPECT_FLOAT_EQ(shots[2].volume, 0.5f);

    GameObject* button = world.create("button");
    // The agent holds no reference to the manager set by the test, yet its sound arrives as the
    // fourth effect.
    button->addComponent<ButtonSoundAgent>()->play();
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 4u);
}

TEST_F(ZorvFoundationSound, VolumeChangesReachMusicAtOnceAndEffectsFromTheNextOne) {
    // Music starts at 0.8 * 0.5 = 0.4. The manager remembers the scale of 0.5, so lowering the
    // setting to 0.4 later gives 0.2 and not 0.4.
    SettingsStore::setMusicVolume(0.8f);
    manager->playMusic(builderOf("theme", 0.5f, 0.f, true));
    auto plays = callsOf(Kind::Play, "music");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(manager->musicVolumeScale(), 0.5f);

    manager->playClip(hit, 1.f);
    // Emptied after the effect has started, so that the record then holds just what the two volume
    // changes cause.
    AudioBackend::clearRecorded();
    SettingsStore::setMusicVolume(0.4f);
    SettingsStore::setSoundFxVolume(0.25f);
    auto volumes = AudioBackend::recorded();
    ASSERT_EQ(volumes.size(), 1u) << "the effect already playing keeps its volume";
    EXPECT_EQ(volumes[0].kind, Kind::Volume);
    EXPECT_EQ(volumes[0].source, "music");
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.2f);

    // The effect setting is read when a sound starts, so this one plays at 0.25.
    manager->playClip(hit, 1.f);
    auto shots = callsOf(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
}

// The guard goes by clip, not by how it was requested: the builder holding coin is dropped because
// the bare coin clip has already played in this frame. Hit and coin do not block each other.
TEST_F(ZorvFoundationSound, OncePerFrameStartsEachClipOnceAFrame) {
    for (int i = 0; i < 3; ++i) manager->playOnceInFrame(hit);
    manager->playOnceInFrame(coin);
    manager->playOnceInFrame(builderOf("coin"));
    EXPECT_EQ(sourcesOf(callsOf(Kind::PlayOneShot)), (std::vector<std::string>{"fx0", "fx1"}));

    // A new frame lifts the guard, after which the same clip may start once more.
    world.step();
    AudioBackend::clearRecorded();
    manager->playOnceInFrame(hit);
    manager->playOnceInFrame(hit);
    auto shots = callsOf(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u) << "the next frame plays it again, once";
    EXPECT_EQ(shots[0].clip, "hit");
}

namespace {

// Asks for the same clip twice in each of its updates.
class EveryFrameCaller : public Component {
public:
    AudioClipPtr clip;
    void update(float) override {
        SoundManager::instance()->playOnceInFrame(clip);
        SoundManager::instance()->playOnceInFrame(clip);
    }
};

} // namespace

// Six requests in three frames must give three sounds. More would mean the guard fails within a
// frame, fewer that it is not lifted before the next frame's updates.
TEST_F(ZorvFoundationSound, OncePerFrameFromUpdatesPlaysOnEveryFrame) {
    world.create("caller")->addComponent<EveryFrameCaller>()->clip = hit;
    world.steps(3);
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 3u);
}

TEST_F(ZorvFoundationSound, OncePerFrameGuardsADelayedBuilderToo) {
    // The guard takes effect at the request, not when the delayed sound starts. The two repeats
    // and the direct hit are dropped, and one sound is heard after 0.1 s.
    auto delayed = builderOf("hit", 1.f, 0.1f);
    for (int i = 0; i < 3; ++i) manager->playOnceInFrame(delayed);
    manager->playOnceInFrame(hit);
    world.advance(0.2, 0.05f);
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u);
}

TEST_F(ZorvFoundationSound, DelaysAreDividedByTheRunTimeScaleOnScaledTime) {
    // At run scale 2 the delay of 0.5 s shrinks to 0.25 s. Four frames of 0.05 s are too few, six
    // are enough.
    BattleSession::setTimeScale(2.f);
    auto effect = builderOf("hit", 1.f, 0.5f);
    manager->playClip(effect);
    manager->playMusic(builderOf("theme", 1.f, 0.5f, true));
    world.steps(4, 0.05f);
    EXPECT_TRUE(AudioBackend::recorded().empty()) << "0.2 s of 0.25";
    // Changed during the wait to show that the builder is kept by reference: the clip played is
    // the one it holds at the end.
    effect->clip = coin; // read when the delay ends
    world.steps(2, 0.05f);
    auto shots = callsOf(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "coin");
    EXPECT_EQ(callsOf(Kind::Play, "music").size(), 1u);

    // The engine's own time scale stretches the same wait.
    AudioBackend::clearRecorded();
    // Now both scales apply. The wait is still 0.25 s, but a 0.05 s frame counts as 0.025 s, so
    // nine frames give 0.225 s and eleven give 0.275 s.
    Time::setTimeScale(0.5f);
    manager->playClip(effect);
    world.steps(9, 0.05f);
    EXPECT_TRUE(callsOf(Kind::PlayOneShot).empty()) << "0.225 s of scaled time";
    world.steps(2, 0.05f);
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u);
}

// A run scale of 0 cannot divide a delay, so the start is held back until the run moves. The 3 s
// spent stopped do not count: after the scale returns to 1, nine frames make 0.45 s and twelve
// make 0.6 s of the 0.5 s delay.
TEST_F(ZorvFoundationSound, DelayedSoundsWaitWhileTheRunIsStoppedAtTimeScaleZero) {
    BattleSession::setTimeScale(0.f);
    manager->playClip(builderOf("hit", 1.f, 0.5f));
    manager->playClipStoppable(builderOf("alarm", 1.f, 0.5f));
    world.advance(3.0, 0.05f);
    EXPECT_TRUE(callsOf(Kind::PlayOneShot).empty());
    EXPECT_TRUE(callsOf(Kind::Play).empty());

    BattleSession::setTimeScale(1.f);
    world.steps(9, 0.05f);
    EXPECT_TRUE(callsOf(Kind::PlayOneShot).empty()) << "the delay counts from when the run moves again";
    world.steps(3, 0.05f);
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u);
    EXPECT_EQ(callsOf(Kind::Play, "stoppable").size(), 1u);
}

// A linear fade from 0.8 is at 0.4 after half its time. The tolerance of 0.05 covers one frame,
// which changes the volume by 0.8 * 0.05 = 0.04.
TEST_F(ZorvFoundationSound, MusicFadesAreLinearAndPlayMusicCancelsThem) {
    SettingsStore::setMusicVolume(0.8f);
    manager->playMusic(hit, 1.f, true);
    bool faded = false;
    manager->fadeOutMusic(1.f, [&] { faded = true; });
    world.advance(0.5, 0.05f);
    EXPECT_NEAR(music->volume(), 0.4f, 0.05f);
    // The extra 0.1 s goes past the end of the fade, so the exact final volume can be compared and
    // the callback has run.
    world.advance(0.6, 0.05f);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    EXPECT_TRUE(music->isPlaying()) << "a fade-out leaves the music playing, silent";
    EXPECT_TRUE(callsOf(Kind::Pause).empty());
    EXPECT_TRUE(callsOf(Kind::Stop).empty());

    bool fadedIn = false;
    // Fades back to the full product of setting and scale, 0.8 * 1, without starting the clip
    // again.
    manager->fadeInMusic(1.f, [&] { fadedIn = true; });
    world.advance(0.5, 0.05f);
    EXPECT_NEAR(music->volume(), 0.4f, 0.05f);
    world.advance(0.6, 0.05f);
    EXPECT_TRUE(fadedIn);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    manager->fadeOutMusic(1.f);
    world.advance(0.3, 0.05f);
    // Starts new music in the middle of a fade-out. Left running, the old fade would pull the
    // volume to 0 within the next second; instead it stays at 0.8 * 0.5 = 0.4.
    manager->playMusic(coin, 0.5f, true);
    world.advance(1.0, 0.05f);
    EXPECT_FLOAT_EQ(music->volume(), 0.4f) << "the fade was cancelled";
    EXPECT_EQ(callsOf(Kind::Play, "music").back().clip, "coin");

    manager->pauseMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(callsOf(Kind::Pause, "music").size(), 1u);
    // Counted first because replacing the music may have recorded stops already; the test looks at
    // the one added here.
    const size_t stopsBefore = callsOf(Kind::Stop, "music").size();
    manager->stopMusic();
    EXPECT_EQ(callsOf(Kind::Stop, "music").size(), stopsBefore + 1);
}

// The stoppable source holds one sound at a time, and the caller gets the source back, or null
// when there is no builder or clip to play. The volume is 0.5 * 0.5 = 0.25.
TEST_F(ZorvFoundationSound, StoppableSourceRestartsTheSameClipAndReplacesAnother) {
    SettingsStore::setSoundFxVolume(0.5f);
    EXPECT_EQ(manager->playClipStoppable(SoundBuilderRef()), nullptr);
    EXPECT_EQ(manager->playClipStoppableImmediate(std::make_shared<SoundBuilder>()), nullptr);

    auto alarm = builderOf("alarm", 0.5f, 0.f, true);
    EXPECT_EQ(manager->playClipStoppableImmediate(alarm), stoppable);
    EXPECT_EQ(manager->playClipStoppable(alarm), stoppable);
    EXPECT_EQ(manager->playClipStoppableImmediate(builderOf("siren")), stoppable);

    // Keeps just the plays and stops, since volume calls between them would blur the order.
    // Starting again, even with the same clip, first stops the sound that is playing.
    std::vector<std::pair<Kind, std::string>> seen;
    for (const auto& c : AudioBackend::recorded())
        if (c.source == "stoppable" && (c.kind == Kind::Play || c.kind == Kind::Stop)) seen.emplace_back(c.kind, c.clip);
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, std::string>>{
                        {Kind::Play, "alarm"}, {Kind::Stop, "alarm"}, {Kind::Play, "alarm"}, {Kind::Stop, "alarm"},
                        {Kind::Play, "siren"}}));
    EXPECT_FLOAT_EQ(callsOf(Kind::Play, "stoppable")[0].volume, 0.25f);
    EXPECT_TRUE(callsOf(Kind::Play, "stoppable")[0].loop);

    AudioBackend::clearRecorded();
    BattleSession::setTimeScale(2.f);
    // The source is returned at once even though the sound starts later. The delay becomes 0.4 / 2
    // = 0.2 s: three frames make 0.15 s, five make 0.25 s.
    AudioSource* held = manager->playClipStoppable(builderOf("siren", 1.f, 0.4f));
    EXPECT_EQ(held, stoppable);
    EXPECT_EQ(held->clip()->name(), "siren");
    world.steps(3, 0.05f);
    EXPECT_TRUE(callsOf(Kind::Play).empty());
    world.steps(2, 0.05f);
    EXPECT_EQ(callsOf(Kind::Play, "stoppable").size(), 1u);
}

TEST_F(ZorvFoundationSound, ALaterStoppableSoundDropsTheDelayedStartOfAnEarlierOne) {
    // Due at 0.4 s, but the siren is started after 0.1 s and must drop this pending start.
    // Otherwise the alarm would cut in during the one second that follows.
    manager->playClipStoppable(builderOf("alarm", 1.f, 0.4f));
    world.steps(2, 0.05f);
    manager->playClipStoppableImmediate(builderOf("siren"));
    // This delayed start is the latest request, so it remains and plays after the siren.
    manager->playClipStoppable(builderOf("bell", 1.f, 0.2f));
    world.advance(1.0, 0.05f);

    std::vector<std::string> played;
    for (const auto& c : callsOf(Kind::Play, "stoppable")) played.push_back(c.clip);
    EXPECT_EQ(played, (std::vector<std::string>{"siren", "bell"}));
}

// Of the four effect sources, just fx0 has played, so it is the one effect source paused. Hiding
// the advert resumes the same two sources in the same order and sets the listener's volume back to
// 1.
TEST_F(ZorvFoundationSound, AdvertPausesMusicAndEffectsAndSilencesTheListener) {
    manager->playMusic(coin, 1.f, true);
    manager->playClip(hit, 1.f);
    manager->playClipStoppableImmediate(builderOf("alarm", 1.f, 0.f, true));
    AudioBackend::clearRecorded();

    showAdvert();
    EXPECT_EQ(sourcesOf(callsOf(Kind::Pause)), (std::vector<std::string>{"music", "fx0"}))
        << "the stoppable source is silenced by the listener only";
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FALSE(music->isPlaying());

    hideAdvert();
    EXPECT_EQ(sourcesOf(callsOf(Kind::Resume)), (std::vector<std::string>{"music", "fx0"}));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(music->isPlaying());
    // Two listener calls in all, 0 for the show and 1 for the hide.
    auto listener = callsOf(Kind::ListenerVolume);
    ASSERT_EQ(listener.size(), 2u);
    EXPECT_FLOAT_EQ(listener[0].volume, 0.f);
    EXPECT_FLOAT_EQ(listener[1].volume, 1.f);
}

// The manager has to note whether the music was playing when the advert began. Music the game had
// paused earlier must not be started by the advert's end.
TEST_F(ZorvFoundationSound, MusicNotPlayingWhenTheAdvertStartsStaysSilent) {
    manager->playMusic(coin, 1.f, true);
    manager->pauseMusic();
    showAdvert();
    hideAdvert();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(callsOf(Kind::Resume, "music").empty());
}

// The first advert leaves a note that music was playing, and that note has to be used up by its
// end. Were it kept, the second hide event, which has no show before it, would resume music that
// the game has paused since.
TEST_F(ZorvFoundationSound, LoneAdvertEndResumesOnlyWhatIsPausedAndNotMusicPausedByTheGame) {
    manager->playMusic(coin, 1.f, true);
    showAdvert();
    hideAdvert();
    manager->pauseMusic();
    AudioBackend::clearRecorded();

    hideAdvert(AdFormat::AppOpen);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(callsOf(Kind::Resume).empty());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

// The second manager destroys its object while it is being added and the first stays the instance.
// Changing a setting afterwards checks that the second no longer receives volume changes.
TEST_F(ZorvFoundationSound, ASecondManagerDestroysItselfAndTheFirstKeepsPlaying) {
    GameObject* later = world.create("SoundManager (2)");
    later->addComponent<SoundManager>();
    EXPECT_TRUE(later->isDestroyed());
    EXPECT_EQ(SoundManager::instance(), manager);

    SettingsStore::setMusicVolume(0.5f); // the destroyed one must not be listening
    world.step();
    manager->playClip(hit, 1.f);
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u);
}

TEST_F(ZorvFoundationSound, SoundPlayerHandsItsBuilderToTheManagerOnTheNextFrame) {
    GameObject* object = world.create("sfx");
    // Inactive while it is configured, because enabling is what triggers the automatic start.
    object->setActive(false);
    auto* player = object->addComponent<SoundPlayer>();
    player->soundBuilder = builderOf("hit");
    player->playOnce = true;
    // Enabling just schedules the start: nothing is recorded until the following frame.
    object->setActive(true);
    EXPECT_TRUE(callsOf(Kind::PlayOneShot).empty());
    world.step();
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u);

    // A second enabling would play again if playOnce were off; here the count stays at 1.
    object->setActive(false);
    object->setActive(true);
    world.step();
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u) << "played once only";
}

// With a source of its own a sound player fades its sound in after the start and fades it out
// into a pause, as its callers expect of a music player; its delay counts the sound clock.
TEST_F(ZorvFoundationSound, SoundPlayerWithItsOwnSourceFadesInAndFadesOutIntoAPause) {
    // The full volume is 0.5 * 0.8 = 0.4, which the fades below run to and from.
    SettingsStore::setSoundFxVolume(0.5f);
    GameObject* object = world.create("ambience");
    object->setActive(false);
    AudioSource* own = object->addComponent<AudioSource>();
    auto* player = object->addComponent<SoundPlayer>();
    player->soundBuilder = builderOf("wind", 0.8f, 0.f, true);
    // Turns off the automatic start, so the frame after enabling stays silent and the test decides
    // when the sound begins.
    player->playManually = true;
    object->setActive(true);
    world.step();
    EXPECT_TRUE(callsOf(Kind::Play).empty()) << "played manually only";

    // The clip starts at volume 0 and rises over 1 s, passing 0.2 at the half. The play call comes
    // at the start of the fade, not at its end.
    player->playClip(1.f);
    auto plays = callsOf(Kind::Play, "ambience");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_TRUE(callsOf(Kind::PlayOneShot).empty()) << "not on the manager's shared sources";
    world.advance(0.5, 0.05f);
    EXPECT_NEAR(own->volume(), 0.2f, 0.03f);
    world.advance(0.6, 0.05f);
    EXPECT_FLOAT_EQ(own->volume(), 0.4f);

    // The source goes on playing while the volume falls, and is paused when it reaches 0. The
    // manager's music fade, by contrast, leaves its source playing.
    player->pause(1.f);
    world.advance(0.5, 0.05f);
    EXPECT_TRUE(own->isPlaying());
    world.advance(0.6, 0.05f);
    EXPECT_FLOAT_EQ(own->volume(), 0.f);
    EXPECT_FALSE(own->isPlaying());
    EXPECT_EQ(callsOf(Kind::Pause, "ambience").size(), 1u);

    // Run scale 2 would cut this delay to 0.25 s if it applied. After 0.3 s there is still no new
    // play, and after 0.6 s there is one.
    player->soundBuilder->delay = 0.5f;
    BattleSession::setTimeScale(2.f);
    player->playClip(0.f);
    world.advance(0.3, 0.05f);
    EXPECT_EQ(callsOf(Kind::Play, "ambience").size(), 1u) << "the delay is not divided by the run's time scale";
    world.advance(0.3, 0.05f);
    EXPECT_EQ(callsOf(Kind::Play, "ambience").size(), 2u);
    // A fade time of 0 pauses within the call.
    player->pause(0.f);
    EXPECT_FALSE(own->isPlaying());
}

TEST_F(ZorvFoundationSound, SoundPlayerWithoutASourceIgnoresFadesAndPauses) {
    GameObject* object = world.create("sfx");
    auto* player = object->addComponent<SoundPlayer>();
    player->soundBuilder = builderOf("hit");
    player->playManually = true;
    // The object has no AudioSource, so the manager plays the sound at once and the fade time has
    // no effect.
    player->playClip(2.f);
    EXPECT_EQ(callsOf(Kind::PlayOneShot).size(), 1u) << "handed to the manager";
    // The player has no source to pause, and it does not pause the manager's shared one either.
    player->pause(1.f);
    world.advance(1.5, 0.05f);
    EXPECT_TRUE(callsOf(Kind::Pause).empty());
}

namespace {

// A music player on its own object, switched on at the end of the set-up.
class ZorvFoundationSoundMusicPlayer : public ZorvFoundationSoundBase {
protected:
    // Configures the player on an inactive object and enables it last, so that the automatic start
    // sees the final flags. The object is called bgm, the name under which its calls are recorded,
    // and the fixture's source points to the latest one made.
    MusicPlayer* makePlayer(SoundBuilderRef builder, bool playOnce = false, bool playManually = false) {
        GameObject* object = world.create("bgm");
        object->setActive(false);
        source = object->addComponent<AudioSource>();
        auto* player = object->addComponent<MusicPlayer>();
        player->soundBuilder = std::move(builder);
        player->playOnce = playOnce;
        player->playManually = playManually;
        object->setActive(true);
        return player;
    }

    AudioSource* source = nullptr;
};

} // namespace

// The start comes one frame after enabling, at 0.5 * 0.6 = 0.3. Raising the setting to 1 reaches
// the playing source at once and gives 0.6, so the builder's scale is kept.
TEST_F(ZorvFoundationSoundMusicPlayer, StartsItselfOnTheNextFrameAtTheMusicVolume) {
    SettingsStore::setMusicVolume(0.5f);
    MusicPlayer* player = makePlayer(builderOf("theme", 0.6f, 0.f, true));
    EXPECT_TRUE(callsOf(Kind::Play).empty());
    world.step();
    auto plays = callsOf(Kind::Play, "bgm");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(player->getLength(), AudioClip::load("theme")->length());

    SettingsStore::setMusicVolume(1.f);
    EXPECT_FLOAT_EQ(callsOf(Kind::Volume, "bgm").back().volume, 0.6f);

    // Acts on the source directly and changes a sound that is already playing.
    player->setLoop(false);
    EXPECT_FALSE(source->loop());
}

// The player is enabled twice with a frame after each. The automatic start happens both times by
// default, once with playOnce and not at all with playManually.
TEST_F(ZorvFoundationSoundMusicPlayer, PlayOnceAndPlayManuallyHoldBackTheAutomaticStart) {
    struct Case {
        const char* name;
        bool playOnce;
        bool playManually;
        size_t playsAfterTwoEnablings;
    };
    for (const Case& c : {Case{"every enabling", false, false, 2}, Case{"play once", true, false, 1},
                          Case{"manually", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        AudioBackend::clearRecorded();
        MusicPlayer* player = makePlayer(builderOf("theme", 1.f, 0.f, true), c.playOnce, c.playManually);
        world.step();
        player->gameObject()->setActive(false);
        player->gameObject()->setActive(true);
        world.step();
        EXPECT_EQ(callsOf(Kind::Play, "bgm").size(), c.playsAfterTwoEnablings);
        // Destroyed and stepped out so that the next case, whose object has the same name, is
        // alone in the record.
        destroy(player->gameObject());
        world.step();
    }
}

TEST_F(ZorvFoundationSoundMusicPlayer, DelayIsCountedOnTheSoundClockWithoutTheRunTimeScale) {
    BattleSession::setTimeScale(2.f);
    MusicPlayer* player = makePlayer(builderOf("theme", 1.f, 0.5f, true), false, true);
    player->playClip();
    world.steps(9, 0.05f);
    EXPECT_TRUE(callsOf(Kind::Play).empty()) << "0.45 s of 0.5";
    world.steps(2, 0.05f);
    EXPECT_EQ(callsOf(Kind::Play, "bgm").size(), 1u);
}

// Follows the same course as a SoundPlayer with its own source, but at the music setting: from 0
// up to 0.8, then down to 0 and into a pause.
TEST_F(ZorvFoundationSoundMusicPlayer, FadesInAfterTheStartAndFadesOutIntoAPause) {
    SettingsStore::setMusicVolume(0.8f);
    MusicPlayer* player = makePlayer(builderOf("theme", 1.f, 0.f, true), false, true);
    player->playClip(1.f);
    EXPECT_FLOAT_EQ(callsOf(Kind::Play, "bgm").at(0).volume, 0.f);
    world.advance(0.5, 0.05f);
    EXPECT_NEAR(source->volume(), 0.4f, 0.05f);
    world.advance(0.6, 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    player->pause(1.f);
    world.advance(0.5, 0.05f);
    EXPECT_NEAR(source->volume(), 0.4f, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.6, 0.05f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(callsOf(Kind::Pause, "bgm").size(), 1u);

    // Playing again during a fade-out cancels it: the music stays on.
    player->playClip(0.f);
    // About 0.7 s of this fade is left when the next playClip comes. The full second after that
    // shows that neither the falling volume nor the pause at the fade's end still arrives.
    player->pause(1.f);
    world.advance(0.3, 0.05f);
    player->playClip(0.f);
    world.advance(1.0, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);

    player->pause(0.f);
    EXPECT_FALSE(source->isPlaying());
}

// The player resumes after an advert if the advert was what paused it. After the player's own
// pause, neither a complete advert nor a lone hide event starts it, so the count of resumes stays
// at 1.
TEST_F(ZorvFoundationSoundMusicPlayer, PausesUnderAnAdvertAndResumesOnlyWhenItWasPlaying) {
    MusicPlayer* player = makePlayer(builderOf("theme", 1.f, 0.f, true));
    world.step();
    showAdvert();
    EXPECT_FALSE(source->isPlaying());
    hideAdvert();
    EXPECT_TRUE(source->isPlaying());

    player->pause(0.f);
    showAdvert();
    hideAdvert();
    hideAdvert(AdFormat::AppOpen);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(callsOf(Kind::Resume, "bgm").size(), 1u);
}

// This player uses the effect setting, giving 0.5 * 0.5 = 0.25. Its delay stays at the full 0.5 s
// although the run scale is 2: silent after 0.45 s, playing after 0.55 s.
TEST_F(ZorvFoundationSoundBase, SoundBuilderPlayerPlaysOnEnableAtTheEffectVolumeAfterTheFullDelay) {
    SettingsStore::setSoundFxVolume(0.5f);
    BattleSession::setTimeScale(2.f);
    GameObject* object = world.create("door");
    object->setActive(false);
    object->addComponent<AudioSource>();
    auto* player = object->addComponent<SoundBuilderPlayer>();
    player->soundBuilder = builderOf("creak", 0.5f, 0.5f, true);
    object->setActive(true);
    world.steps(9, 0.05f);
    EXPECT_TRUE(callsOf(Kind::Play).empty());
    world.steps(2, 0.05f);
    auto plays = callsOf(Kind::Play, "door");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "creak");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_TRUE(plays[0].loop);

    object->setActive(false);
    // Changed on the builder the player already holds. With no delay the sound starts inside
    // setActive, without waiting for a frame.
    player->soundBuilder->delay = 0.f;
    object->setActive(true);
    EXPECT_EQ(callsOf(Kind::Play, "door").size(), 2u) << "no delay plays at once";
}

// Plays the clip already set on the source instead of a builder's. At a delay of 0.3 s, five
// frames make 0.25 s and seven make 0.35 s.
TEST_F(ZorvFoundationSoundBase, DelayAudioPlayerPlaysItsOwnSourceAfterTheDelay) {
    GameObject* object = world.create("chime");
    object->setActive(false);
    object->addComponent<AudioSource>()->setClip(AudioClip::load("chime"));
    object->addComponent<DelayAudioPlayer>()->delay = 0.3f;
    object->setActive(true);
    world.steps(5, 0.05f);
    EXPECT_TRUE(callsOf(Kind::Play).empty());
    world.steps(2, 0.05f);
    EXPECT_EQ(callsOf(Kind::Play, "chime").size(), 1u);
}

// Adding the component applies the current setting of 0.7 to the source, and later changes follow
// at once, even to a sound already playing.
TEST_F(ZorvFoundationSoundBase, SoundVolumeDispatcherFollowsTheEffectVolumeWhileEnabled) {
    SettingsStore::setSoundFxVolume(0.7f);
    GameObject* object = world.create("ambience");
    auto* source = object->addComponent<AudioSource>();
    source->setClip(AudioClip::load("wind"));
    source->setLoop(true);
    source->play();
    auto* dispatcher = object->addComponent<SoundVolumeDispatcher>();
    EXPECT_FLOAT_EQ(callsOf(Kind::Volume, "ambience").back().volume, 0.7f);

    SettingsStore::setSoundFxVolume(0.3f);
    EXPECT_FLOAT_EQ(callsOf(Kind::Volume, "ambience").back().volume, 0.3f);

    // Once disabled it stops following, and the source keeps the last volume it was given, 0.3,
    // instead of going to 0.9.
    dispatcher->setEnabled(false);
    SettingsStore::setSoundFxVolume(0.9f);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}
