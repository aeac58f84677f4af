#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace Keldo::Engine {

// A 16-bit PCM WAV file in memory: the 44-byte RIFF header (one "fmt " chunk, one "data" chunk)
// and the samples, interleaved by channel, little-endian. The generated tones are written with
// it, and the tests build their clips with it.
std::vector<uint8_t> pcmWav(uint32_t rate, uint16_t channels, std::span<const int16_t> samples);

} // namespace Keldo::Engine
