/*
 * Plays audio clips through SDL_mixer, one mixer channel per voice. Starting a voice decodes its
 * clip into a chunk, or reuses the cached one, and records which channel and chunk the voice got;
 * the later calls look the voice up there. SDL may hand a finished channel to a newer voice, so a
 * lookup also checks that the channel still holds the voice's chunk. Stopping a voice also frees
 * its chunk once no other voice plays it and the cache is the clip's last holder.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace Keldo::Engine {
namespace {

constexpr int kChannels = 32;

// Half volume, 0.5, becomes 64 of the mixer's 128. The clamp matters below zero too: SDL_mixer
// takes a negative volume as a query and changes nothing.
int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class SdlAudioBackend : public AudioBackend {
public:
    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // A failed open undoes its own steps here and leaves opened_ false, so the destructor
            // does not undo them twice.
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        opened_ = true;
        Mix_AllocateChannels(kChannels);
        return true;
    }

    ~SdlAudioBackend() override {
        if (!opened_) return;
        // Channels are halted first because a playing channel still reads its chunk, and the
        // chunks are freed while the mixer is open.
        Mix_HaltChannel(-1);
        for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const char* name() const override { return "sdl-mixer"; }

    void start(const VoiceStart& v) override {
        Mix_Chunk* chunk = chunkFor(v.clip);
        if (!chunk) return;
        if (v.pitch != 1.f) Log::once("sdl-audio-pitch", "the SDL mixer plays every clip at its own pitch");
        int channel = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
        if (channel < 0) {
            Log::once("sdl-audio-channels", str("no free sound channel: ", Mix_GetError()));
            return;
        }
        // A channel SDL finished early may be reused; the older voice no longer owns it.
        std::erase_if(voices_, [channel](const auto& p) { return p.second.channel == channel; });
        voices_[v.voice] = {channel, chunk};
        // The volume follows the start because the channel number is not known before; a reused
        // channel would otherwise keep its last voice's volume.
        Mix_Volume(channel, mixVolume(v.volume));
    }

    void stop(VoiceId voice) override { release(voice); }
    void finished(VoiceId voice) override { release(voice); }

    void pause(VoiceId voice) override {
        if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
    }
    void resume(VoiceId voice) override {
        if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
    }
    void setVolume(VoiceId voice, float volume) override {
        if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
    }
    void setListenerVolume(float volume) override { Mix_MasterVolume(mixVolume(volume)); }

private:
    struct VoiceEntry {
        int channel;
        Mix_Chunk* chunk;
    };
    struct ChunkEntry {
        AudioClipPtr clip; // keeps the clip's bytes alive while the chunk exists
        Mix_Chunk* chunk;
    };

    Mix_Chunk* chunkFor(const AudioClipPtr& clip) {
        // The raw pointer works as a key because the entry holds the clip: its address cannot pass
        // to another clip while the entry exists.
        if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
        const auto& bytes = clip->bytes();
        Mix_Chunk* chunk = bytes.empty() ? nullptr : Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (!chunk) {
            Log::once(str("sdl-audio-clip:", clip->name()), str("audio clip ", clip->name(), " cannot be played: ", Mix_GetError()));
            return nullptr;
        }
        chunks_[clip.get()] = {clip, chunk};
        return chunk;
    }

    int channelOf(VoiceId voice) const {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return -1;
        int ch = it->second.channel;
        // An unknown voice and a channel that now holds another chunk both give -1, which callers
        // take as nothing to do.
        return Mix_GetChunk(ch) == it->second.chunk ? ch : -1;
    }

    void release(VoiceId voice) {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        if (int ch = channelOf(voice); ch >= 0 && Mix_Playing(ch)) Mix_HaltChannel(ch);
        Mix_Chunk* chunk = it->second.chunk;
        // The voice goes before the search below, or it would count itself as a user of the chunk.
        voices_.erase(it);
        // Clips nobody else holds any more (downloads) give their chunk back.
        for (auto c = chunks_.begin(); c != chunks_.end(); ++c) {
            // The cache holds one reference itself, so a count above 1 means someone else may
            // start the clip again.
            if (c->second.chunk != chunk || c->second.clip.use_count() > 1) continue;
            bool inUse = std::any_of(voices_.begin(), voices_.end(), [chunk](const auto& p) { return p.second.chunk == chunk; });
            if (!inUse) {
                Mix_FreeChunk(chunk);
                chunks_.erase(c);
            }
            break;
        }
    }

    bool opened_ = false;
    std::unordered_map<const AudioClip*, ChunkEntry> chunks_;
    std::unordered_map<VoiceId, VoiceEntry> voices_;
};

} // namespace

std::unique_ptr<AudioBackend> makeSdlAudioBackend() {
    auto backend = std::make_unique<SdlAudioBackend>();
    if (!backend->open()) return nullptr;
    return backend;
}

} // namespace Keldo::Engine
