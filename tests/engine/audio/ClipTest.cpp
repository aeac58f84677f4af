/*
 * Checks how an AudioClip comes by its format and length: from bytes in memory, from a file in the
 * search folder, or from a tone made for a name without a file. Two helpers build small WAV and
 * Ogg streams whose lengths follow from their header numbers. The search folder and the clip cache
 * are static, so a test that changes the folder sets it back to the source tree's data/audio
 * before it ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"

using namespace Keldo::Engine;

namespace {

std::vector<uint8_t> wav(uint32_t rate, uint16_t channels, uint32_t frames) {
    auto b = pcmWav(rate, channels, std::vector<int16_t>(size_t(frames) * channels));
    // A chunk between "fmt " and "data", to be skipped; the RIFF size grows by its 12 bytes.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
    // Offset 36 is 12 bytes of RIFF header plus 24 of "fmt " chunk, so the new chunk lands
    // directly before "data".
    b.insert(b.begin() + 36, std::begin(list), std::end(list));
    // The RIFF size leaves out the file's first 8 bytes: 4000 mono frames give 36 + 12 + 8000 =
    // 8048 in a file of 8056 bytes.
    const auto riff = uint32_t(36 + sizeof list + size_t(frames) * channels * 2);
    for (int i = 0; i < 4; ++i) b[size_t(4 + i)] = uint8_t(riff >> (8 * i));
    return b;
}

// An Ogg Vorbis stream reduced to what the length needs: the identification page and a last
// page carrying the final granule position.
std::vector<uint8_t> ogg(uint32_t rate, uint64_t lastGranule) {
    std::vector<uint8_t> b;
    auto page = [&b](uint64_t granule, const std::vector<uint8_t>& packet) {
        const char head[] = "OggS";
        b.insert(b.end(), head, head + 4);
        b.push_back(0);
        b.push_back(0);
        for (int i = 0; i < 8; ++i) b.push_back(uint8_t(granule >> (8 * i)));
        b.resize(b.size() + 12); // serial, sequence, checksum
        b.push_back(1);
        // The segment table has a single entry, so a packet must stay below 255 bytes to end on
        // its page; the ones here have 30 and 40.
        b.push_back(uint8_t(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    for (int i = 0; i < 4; ++i) id.push_back(uint8_t(rate >> (8 * i)));
    id.resize(30);
    page(0, id);
    // Half the final granule: a reader that stopped at this page would get 0.75 s, not 1.5 s, from
    // 72000 at 48000 Hz.
    page(lastGranule / 2, std::vector<uint8_t>(40, 7));
    page(lastGranule, std::vector<uint8_t>(40, 7));
    return b;
}

TEST(AudioClipTest, LengthsComeFromTheHeaders) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        AudioClip::Format format;
        float length;
    };
    std::vector<uint8_t> mpeg = {0xff, 0xfb, 0x90, 0x64}; // MPEG-1 layer III, 128 kbit/s
    // At 128 kbit/s one second takes 16000 bytes, so this size stands for 1.0 s.
    mpeg.resize(16000);
    const Case cases[] = {
        {"mono wav", wav(8000, 1, 4000), AudioClip::Format::Wav, 0.5f},
        {"stereo wav", wav(44100, 2, 88200), AudioClip::Format::Wav, 2.0f},
        {"ogg", ogg(48000, 72000), AudioClip::Format::Ogg, 1.5f},
        {"mp3", mpeg, AudioClip::Format::Mpeg, 1.0f},
        {"noise", std::vector<uint8_t>(100, 3), AudioClip::Format::Unknown, 0.f},
        {"empty", {}, AudioClip::Format::Unknown, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = AudioClip::fromBytes(c.name, c.bytes);
        EXPECT_EQ(clip->format(), c.format);
        EXPECT_NEAR(clip->length(), c.length, 1e-3);
        EXPECT_FALSE(clip->generated());
        EXPECT_EQ(clip->bytes().size(), c.bytes.size());
    }
}

TEST(AudioClipTest, AnUnknownNameGivesAToneOfItsOwn) {
    AudioClip::setSearchFolder("/nonexistent-keldo-audio");
    AudioClipPtr a = AudioClip::load("sfx_click");
    AudioClipPtr b = AudioClip::load("bgm_lobby");
    EXPECT_EQ(AudioClip::load("sfx_click"), a);
    for (const AudioClipPtr& clip : {a, b}) {
        SCOPED_TRACE(clip->name());
        EXPECT_TRUE(clip->generated());
        EXPECT_GE(clip->length(), 0.2f);
        EXPECT_LE(clip->length(), 1.0f);
        EXPECT_GE(clip->toneFrequency(), 220.f);
        EXPECT_LE(clip->toneFrequency(), 880.f);
        // The rendered tone is a WAV of the stated length.
        AudioClipPtr decoded = AudioClip::fromBytes("copy", clip->bytes());
        EXPECT_EQ(decoded->format(), AudioClip::Format::Wav);
        EXPECT_NEAR(decoded->length(), clip->length(), 1e-3);
    }
    // Length or frequency may coincide by chance, but the two together must tell the names apart.
    EXPECT_TRUE(a->length() != b->length() || a->toneFrequency() != b->toneFrequency());
    // With the cache emptied the tone is made anew, so equal values show that the name reproduces
    // it.
    AudioClip::clearCache();
    EXPECT_EQ(AudioClip::load("sfx_click")->length(), a->length());
    EXPECT_EQ(AudioClip::load("sfx_click")->toneFrequency(), a->toneFrequency());
    AudioClip::setSearchFolder(KELDO_SOURCE_DIR "/data/audio");
}

TEST(AudioClipTest, AFileInTheAudioFolderWinsOverTheTone) {
    auto folder = std::filesystem::temp_directory_path() / ("keldo-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto bytes = wav(1000, 1, 1500);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before load() reads it.
    std::ofstream(folder / "door.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    AudioClip::setSearchFolder(folder.string());
    AudioClipPtr door = AudioClip::load("door");
    EXPECT_FALSE(door->generated());
    // 1500 frames at 1000 Hz, longer than the 1.0 s a tone may last.
    EXPECT_NEAR(door->length(), 1.5f, 1e-3);
    EXPECT_TRUE(AudioClip::load("window")->generated());
    AudioClip::setSearchFolder(KELDO_SOURCE_DIR "/data/audio");
    std::filesystem::remove_all(folder);
}

} // namespace
