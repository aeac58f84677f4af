#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Keldo::Engine {

class AudioClip;
// Clips are shared: sources and the mixer keep them alive while they play.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound by name. `load` reads data/audio/<name>.wav or .ogg when such a file exists; any
// other name gives a generated tone whose pitch and length follow from the name, so every
// clip name plays something. Loaded clips are cached by name for the process.
class AudioClip {
public:
    enum class Format { Wav, Ogg, Mpeg, Unknown };

    static AudioClipPtr load(const std::string& name);
    // A clip from encoded bytes (a download). The length comes from the WAV, Ogg Vorbis or MPEG
    // headers; bytes of another kind give length 0.
    static AudioClipPtr fromBytes(std::string name, std::vector<uint8_t> bytes);
    // The folder `load` looks in; the default is the repository's data/audio.
    static void setSearchFolder(std::string folder);
    static const std::string& searchFolder();
    static void clearCache();

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool generated() const { return generated_; }
    float toneFrequency() const { return frequency_; } // 0 for a clip from a file
    Format format() const { return format_; }
    // The encoded sound; a generated tone is rendered to WAV on first use.
    const std::vector<uint8_t>& bytes() const;

    static float lengthOf(const std::vector<uint8_t>& bytes, Format format);
    static Format detectFormat(const std::vector<uint8_t>& bytes);

private:
    AudioClip() = default;
    std::string name_;
    float length_ = 0.f;
    float frequency_ = 0.f;
    bool generated_ = false;
    Format format_ = Format::Unknown;
    mutable std::vector<uint8_t> bytes_;
};

} // namespace Keldo::Engine
