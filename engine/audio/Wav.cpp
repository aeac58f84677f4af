/*
 * Writes the header fields in order through small little-endian writers, then appends the samples,
 * so the result does not depend on the machine's byte order.
 */
#include "engine/audio/Wav.h"

namespace Keldo::Engine {

std::vector<uint8_t> pcmWav(uint32_t rate, uint16_t channels, std::span<const int16_t> samples) {
    const auto dataBytes = uint32_t(samples.size() * 2);
    const auto frameBytes = uint16_t(channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto put32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i))); };
    auto put16 = [&out](uint16_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
    // Byte by byte: a ranged insert into the reserved buffer trips g++'s -Wstringop-overflow.
    auto tag = [&out](const char (&s)[5]) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t(s[i])); };
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the samples.
    tag("RIFF"); put32(36 + dataBytes); tag("WAVE");
    // Format 1 is plain PCM. Stereo at 22050 Hz gives 88200 bytes per second and 4 bytes per
    // frame.
    tag("fmt "); put32(16); put16(1); put16(channels); put32(rate); put32(rate * frameBytes); put16(frameBytes); put16(16);
    tag("data"); put32(dataBytes);
    for (int16_t s : samples) put16(uint16_t(s));
    return out;
}

} // namespace Keldo::Engine
