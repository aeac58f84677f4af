/*
 * Plays a seeded run and judges its music by the calls the audio backend recorded. The test reads
 * that record again after each stretch of play: first for the opening track's clip, loop flag and
 * volume ramp, then for the order of the tracks, and last for the newest voice once the lobby is
 * up. Checks on one track go by its voice id, which ties its Play, Volume and Stop calls together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Templates/BoardScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;
using Keldo::Engine::AudioBackend;
using Keldo::Engine::AudioCall;

namespace {

bool isRunTrack(const std::string& clip) {
    return std::any_of(std::begin(kRunMusic), std::end(kRunMusic), [&](const char* c) { return clip == c; });
}

// Keeps the order of recording, which the callers need to find the first and the newest Play. The
// calls are copies, so they stay as they were while the game plays on.
std::vector<AudioCall> musicCalls() {
    std::vector<AudioCall> calls;
    for (const AudioCall& c : AudioBackend::recorded())
        if (c.source == "Music") calls.push_back(c);
    return calls;
}

} // namespace

// What the sound device is asked to play while a run is on: the run's tracks on the music
// source, each unlooped and faded in, one after another with no track twice in a row; leaving
// the run stops them.
TEST(E2eRunMusic, TheBoardPlaysItsTracksShuffledFadedInAndStopsThemWhenTheRunEnds) {
    const auto profile = freshProfile("run-music");
    GameProcess game(profile, 3);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
    player.wait(0.2);
    std::vector<AudioCall> calls = musicCalls();
    auto playAt = std::find_if(calls.begin(), calls.end(), [](const AudioCall& c) { return c.kind == AudioCall::Kind::Play; });
    ASSERT_NE(playAt, calls.end()) << "music on the board";
    // A copy and not the iterator, because calls is assigned anew after the run and that would
    // leave playAt dangling.
    const AudioCall play = *playAt;
    EXPECT_TRUE(isRunTrack(play.clip)) << play.clip;
    EXPECT_FALSE(play.loop);
    player.wait(1.2);
    std::vector<float> volumes;
    for (const AudioCall& c : musicCalls())
        if (c.voice == play.voice && c.kind == AudioCall::Kind::Volume) volumes.push_back(c.volume);
    ASSERT_GE(volumes.size(), 3u) << "faded in";
    EXPECT_LT(volumes.front(), 0.1f) << "from silence";
    EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end())) << "rising";
    EXPECT_NEAR(volumes.back(), 1.f, 0.05f) << "full after a second";

    std::vector<std::string> tracks;
    player.wait(40.0);
    for (const AudioCall& c : musicCalls())
        if (c.kind == AudioCall::Kind::Play) tracks.push_back(c.clip);
    // The record still holds the opening track, so three plays mean two changes of track.
    ASSERT_GE(tracks.size(), 3u) << "one track after another";
    for (size_t i = 1; i < tracks.size(); ++i) EXPECT_NE(tracks[i], tracks[i - 1]) << "at " << i;

    const RunOutcome run = playRun(player, RunScript{}, [](const std::string& p) { return p == "Popups/PopupResult"; }, 1800.0, 150.0);
    ASSERT_TRUE(run.reachedResult) << run.stuckOn;
    ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 3.0));
    player.wait(0.5);
    calls = musicCalls();
    // Searched from the back: the newest Play names the voice that could still sound when the run
    // was left.
    const auto lastPlay = std::find_if(calls.rbegin(), calls.rend(), [](const AudioCall& c) { return c.kind == AudioCall::Kind::Play; });
    ASSERT_NE(lastPlay, calls.rend());
    const Engine::VoiceId voice = lastPlay->voice;
    // A run left between two tracks has its last one already played out: nothing is left to stop.
    const Engine::AudioMixer* mixer = Engine::AudioMixer::current();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(!mixer->alive(voice) || std::any_of(calls.begin(), calls.end(), [&](const AudioCall& c) {
        return c.voice == voice && c.kind == AudioCall::Kind::Stop;
    })) << "the run's track stops in the lobby";
    EXPECT_FALSE(mixer->alive(voice)) << "no run track plays in the lobby";
}
