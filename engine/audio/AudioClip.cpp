/*
 * Turns a clip name or a block of encoded bytes into a shared clip with a known length. load tries
 * the cache, then the search folder, then falls back to a tone whose pitch and length are hashed
 * from the name. fromBytes recognises the format by its leading bytes and works out the length
 * from container headers, without decoding any sound. A tone's samples are rendered only when
 * bytes() is first called, so load stays cheap for names without a file. The folder and the cached
 * clips share one static that load, setSearchFolder and clearCache all work on.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Keldo::Engine {
namespace {

constexpr int kToneRate = 22050;

struct ClipCache {
    std::string folder = Application::gameDataPath() + "/audio";
    std::unordered_map<std::string, AudioClipPtr> clips;
};

// Built on first use, which is when the default folder is read from Application::gameDataPath(); a
// game data path set after that does not move it.
ClipCache& cache() {
    static ClipCache c;
    return c;
}

// FNV-1a, 32 bits. Unlike std::hash its result is fixed, so a name gives the same tone with every
// standard library.
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

// Reads without a bounds check, unlike matches, which returns false past the end.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

bool matches(const std::vector<uint8_t>& b, size_t at, const char* text) {
    for (size_t i = 0; text[i]; ++i)
        if (at + i >= b.size() || b[at + i] != uint8_t(text[i])) return false;
    return true;
}

// Walks the chunks that follow the 12-byte RIFF/WAVE header. The length is the data size over the
// byte rate, so 44100 bytes at 44100 bytes per second give 1 s. A data chunk met before any fmt
// chunk gives 0.
float wavLength(const std::vector<uint8_t>& b) {
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = le32(b, at + 4);
        if (matches(b, at, "fmt ") && at + 16 <= b.size()) byteRate = le32(b, at + 16);
        if (matches(b, at, "data")) {
            // The declared size is capped by the bytes present, so a cut-off file reports the
            // length of what it still holds.
            size_t available = b.size() - at - 8;
            return byteRate ? float(std::min<size_t>(size, available)) / float(byteRate) : 0.f;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return 0.f;
}

float oggLength(const std::vector<uint8_t>& b) {
    if (b.size() < 28) return 0.f;
    // A page header is 27 bytes plus a segment table whose entry count is byte 26; the first
    // packet, which names the codec, follows it.
    size_t packet = 27 + b[26];
    uint32_t rate = 0;
    if (matches(b, packet, "\x01vorbis") && packet + 16 <= b.size()) rate = le32(b, packet + 12);
    if (matches(b, packet, "OpusHead")) rate = 48000; // Opus granules always count 48 kHz samples
    if (rate == 0) return 0.f;
    // Searches backwards because the last page's granule position is the sample count at the end
    // of the stream: 96000 at 48000 Hz gives 2 s. Starting 27 bytes from the end keeps both
    // granule reads inside the buffer.
    for (size_t at = b.size() - 27; at > 0; --at) {
        if (!matches(b, at, "OggS")) continue;
        uint64_t granule = uint64_t(le32(b, at + 6)) | uint64_t(le32(b, at + 10)) << 32;
        return float(double(granule) / rate);
    }
    return 0.f;
}

float mpegLength(const std::vector<uint8_t>& b) {
    size_t at = 0;
    // The tag size is stored as four 7-bit bytes and leaves out its own 10-byte header: 0, 0, 2, 1
    // means 257, so the search starts at 267. Skipping the tag keeps its contents from being taken
    // for a frame.
    if (matches(b, 0, "ID3") && b.size() >= 10)
        at = 10 + (size_t(b[6] & 0x7f) << 21 | size_t(b[7] & 0x7f) << 14 | size_t(b[8] & 0x7f) << 7 | size_t(b[9] & 0x7f));
    for (; at + 4 <= b.size(); ++at) {
        if (b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) continue;
        int version = (b[at + 1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        int layer = (b[at + 1] >> 1) & 3;   // 1: layer III
        int bitrateIndex = b[at + 2] >> 4;
        // Index 0 names no fixed rate and would divide by zero below; index 15 would read past the
        // 15-entry tables.
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15) continue;
        static const int mpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
        static const int mpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
        int kbps = version == 3 ? mpeg1[bitrateIndex] : mpeg2[bitrateIndex];
        // A constant-bit-rate estimate; enough for how long a voice counts as playing.
        return float(double(b.size() - at) * 8.0 / (kbps * 1000.0));
    }
    return 0.f;
}

std::vector<uint8_t> renderTone(float frequency, float seconds) {
    auto count = uint32_t(std::lround(seconds * kToneRate));
    std::vector<int16_t> samples(count);
    const float ramp = 0.01f * kToneRate; // short fades so the tone does not click
    for (uint32_t i = 0; i < count; ++i) {
        // Each fade lasts 220.5 samples, or 10 ms. The envelope never exceeds 1 and the peak is
        // 0.3 of full scale, so the samples fit int16_t.
        float envelope = std::min({1.f, float(i) / ramp, float(count - i) / ramp});
        float v = 0.3f * envelope * std::sin(2.f * std::numbers::pi_v<float> * frequency * float(i) / kToneRate);
        samples[i] = int16_t(std::lround(v * 32767.f));
    }
    return pcmWav(kToneRate, 1, samples);
}

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

AudioClip::Format AudioClip::detectFormat(const std::vector<uint8_t>& b) {
    if (matches(b, 0, "RIFF") && matches(b, 8, "WAVE")) return Format::Wav;
    if (matches(b, 0, "OggS")) return Format::Ogg;
    if (matches(b, 0, "ID3") || (b.size() >= 2 && b[0] == 0xff && (b[1] & 0xe0) == 0xe0)) return Format::Mpeg;
    return Format::Unknown;
}

float AudioClip::lengthOf(const std::vector<uint8_t>& bytes, Format format) {
    switch (format) {
    case Format::Wav: return wavLength(bytes);
    case Format::Ogg: return oggLength(bytes);
    case Format::Mpeg: return mpegLength(bytes);
    case Format::Unknown: return 0.f;
    }
    return 0.f;
}

AudioClipPtr AudioClip::fromBytes(std::string name, std::vector<uint8_t> bytes) {
    // The constructor is private, so std::make_shared could not call it.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->format_ = detectFormat(bytes);
    // Measured before bytes is moved into the clip below.
    clip->length_ = lengthOf(bytes, clip->format_);
    clip->bytes_ = std::move(bytes);
    return clip;
}

AudioClipPtr AudioClip::load(const std::string& name) {
    auto& c = cache();
    if (auto it = c.clips.find(name); it != c.clips.end()) return it->second;
    AudioClipPtr result;
    // A .wav wins over an .ogg of the same name.
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path path = std::filesystem::path(c.folder) / (name + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        result = fromBytes(name, readFile(path));
        // A file without a readable length is still returned and cached; the tone replaces missing
        // files only.
        if (result->length() <= 0.f) Log::once(str("clip-length:", name), str("audio clip ", path.string(), " has no readable length"));
        break;
    }
    if (!result) {
        uint32_t h = fnv1a(name);
        auto tone = std::shared_ptr<AudioClip>(new AudioClip());
        tone->name_ = name;
        tone->generated_ = true;
        tone->format_ = Format::Wav;
        // 0 to 24 semitones above 220 Hz, so 220 to 880 Hz; a remainder of 12 gives 440 Hz.
        tone->frequency_ = 220.f * std::pow(2.f, float(h % 25) / 12.f);
        // Uses higher bits of the hash than the low byte: 0.2 to 1.0 s in steps of 0.1, so a
        // remainder of 3 gives 0.5 s.
        tone->length_ = 0.2f + float((h >> 8) % 9) * 0.1f;
        result = tone;
    }
    // Tones are cached too, so a file added later is not noticed until the cache is cleared.
    c.clips.emplace(name, result);
    return result;
}

const std::vector<uint8_t>& AudioClip::bytes() const {
    if (generated_ && bytes_.empty()) bytes_ = renderTone(frequency_, length_);
    return bytes_;
}

void AudioClip::setSearchFolder(std::string folder) {
    cache().folder = std::move(folder);
    // Cached entries were resolved against the old folder. Clips still held elsewhere live on
    // through their shared pointers.
    cache().clips.clear();
}

const std::string& AudioClip::searchFolder() { return cache().folder; }

void AudioClip::clearCache() { cache().clips.clear(); }

} // namespace Keldo::Engine
