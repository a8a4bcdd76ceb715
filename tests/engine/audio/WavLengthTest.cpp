// The length of a WAV file read from its header: the same as decoding the whole file gives, on
// every sound the build ships, and one clear error for each way a header can be broken.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavLength.h"
#include "engine/io/Paths.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

// Seconds of sound in the file decoded whole, as SDL gives it.
double DecodedSeconds(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
    ADD_FAILURE() << path << ": " << SDL_GetError();
    return -1;
  }
  SDL_FreeWAV(buffer);
  return bytes / (double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
}

TEST(WavLength, EveryShippedSoundHasTheLengthItsDecodingGives) {
  int sounds = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Paths::GeneratedAssetsPath() + "/audio")) {
    if (entry.path().extension() != ".wav") continue;
    ++sounds;
    std::string error;
    auto header = ReadWavLength(entry.path().string(), error);
    ASSERT_TRUE(header) << entry.path() << ": " << error;
    EXPECT_TRUE(header->known) << entry.path();
    // The same to well under one sample at any rate.
    EXPECT_NEAR(header->seconds, DecodedSeconds(entry.path().string()), 1e-9) << entry.path();
  }
  EXPECT_GT(sounds, 0) << "no sounds in " << Paths::GeneratedAssetsPath() << "/audio";
}

std::string U16(std::uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string U32(std::uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t size) {
  return id + U32(size) + body;
}
std::string Chunk(const std::string& id, const std::string& body) {
  return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}
// A format chunk's body: encoding, channels, rate, block size (16-bit samples).
std::string Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate) {
  return U16(tag) + U16(channels) + U32(rate) + U32(rate * channels * 2) + U16(channels * 2) +
         U16(16);
}
std::string Riff(const std::string& chunks) {
  return "RIFF" + U32(4 + chunks.size()) + "WAVE" + chunks;
}

struct Case {
  const char* name;
  std::string bytes;
  double seconds;  // or, when negative, the file is refused
  std::string error;
};

TEST(WavLength, HeadersGiveTheirLengthOrOneClearError) {
  const std::string second(8000 * 2, '\0');  // one second, mono, 8 kHz
  const std::string stereoFmt = Fmt(1, 2, 8000);
  const Case cases[] = {
      {"plain", Riff(Chunk("fmt ", Fmt(1, 1, 8000)) + Chunk("data", second)), 1.0, ""},
      {"stereo", Riff(Chunk("fmt ", stereoFmt) + Chunk("data", second)), 0.5, ""},
      {"an odd chunk is padded",
       Riff(Chunk("LIST", "abc") + std::string(1, '\0') + Chunk("fmt ", Fmt(1, 1, 8000)) +
            Chunk("data", second)),
       1.0, ""},
      {"data cut short: whole frames the file holds",
       Riff(Chunk("fmt ", Fmt(1, 1, 8000)) + Chunk("data", std::string(4001, '\0'), 16000)),
       2000.0 / 8000, ""},
      {"not RIFF", "RIFX" + U32(4) + "WAVE", -1, "not a WAV file: no RIFF/WAVE header"},
      {"too short", "RIF", -1, "not a WAV file: no RIFF/WAVE header"},
      {"no data chunk", Riff(Chunk("fmt ", Fmt(1, 1, 8000))), -1,
       "broken WAV header: the file ends before its data chunk"},
      {"data before format", Riff(Chunk("data", second) + Chunk("fmt ", Fmt(1, 1, 8000))), -1,
       "broken WAV header: the data chunk comes before the format chunk"},
      {"short format", Riff(Chunk("fmt ", "12345678") + Chunk("data", second)), -1,
       "broken WAV header: a format chunk of 8 bytes"},
      {"no rate", Riff(Chunk("fmt ", Fmt(1, 1, 0)) + Chunk("data", second)), -1,
       "broken WAV header: 0 Hz with 2-byte frames"},
  };
  testing_support::TempDirectory dir;
  for (const Case& c : cases) {
    std::string path = dir / "sound.wav";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    std::string error;
    auto header = ReadWavLength(path, error);
    if (c.seconds < 0) {
      EXPECT_FALSE(header) << c.name;
      EXPECT_EQ(error, c.error) << c.name;
    } else {
      ASSERT_TRUE(header) << c.name << ": " << error;
      EXPECT_TRUE(header->known) << c.name;
      EXPECT_DOUBLE_EQ(header->seconds, c.seconds) << c.name;
    }
  }
}

// An encoding whose frames the header does not count is left to a full decoding.
TEST(WavLength, CompressedEncodingsAreNotMeasuredFromTheHeader) {
  testing_support::TempDirectory dir;
  std::string path = dir / "adpcm.wav";
  std::ofstream(path, std::ios::binary)
      << Riff(Chunk("fmt ", Fmt(2, 1, 8000)) + Chunk("data", std::string(256, '\0')));
  std::string error;
  auto header = ReadWavLength(path, error);
  ASSERT_TRUE(header) << error;
  EXPECT_FALSE(header->known);
}

}  // namespace
}  // namespace engine
