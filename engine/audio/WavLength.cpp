/*
 * Walks the chunks of a RIFF/WAVE file until it meets the sample data, and works out the playing
 * time from sizes alone. ReadWavLength moves from chunk to chunk, ParseFormat checks and keeps the
 * format fields, and Little reads the numbers. The format chunk must come before the data chunk,
 * since its frame size and rate turn bytes into seconds.
 */
#include "engine/audio/WavLength.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Reads a little-endian number of up to 4 bytes, from the last byte down: 44 AC 00 00 becomes
// 0x0000AC44, which is 44100.
std::uint32_t Little(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
};

// The format chunk's fields; an extensible format names its real encoding in its sub-format.
std::optional<Format> ParseFormat(const unsigned char* chunk, std::uint32_t size,
                                  std::string& error) {
  if (size < 16) {
    error = "broken WAV header: a format chunk of " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  Format format{static_cast<std::uint16_t>(Little(chunk, 2)), Little(chunk + 4, 4),
                static_cast<std::uint16_t>(Little(chunk + 12, 2))};
  // The sub-format starts at byte 24 and its first two bytes hold the encoding tag, hence the 26
  // bytes required. A shorter chunk keeps the extensible tag and ends up as a length that is not
  // known.
  if (format.tag == kExtensible && size >= 26)
    format.tag = static_cast<std::uint16_t>(Little(chunk + 24, 2));
  // ReadWavLength divides by both values, so neither may be zero.
  if (format.rate == 0 || format.blockAlign == 0) {
    error = "broken WAV header: " + std::to_string(format.rate) + " Hz with " +
            std::to_string(format.blockAlign) + "-byte frames";
    return std::nullopt;
  }
  return format;
}

}  // namespace

std::optional<WavLength> ReadWavLength(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    error = "cannot open the file: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  const std::uint64_t fileSize = static_cast<std::uint64_t>(file.tellg());
  file.seekg(0);
  unsigned char riff[12];
  if (!file.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    error = "not a WAV file: no RIFF/WAVE header";
    return std::nullopt;
  }
  std::optional<Format> format;
  // Each round seeks to an absolute position, so it does not matter how much of the previous chunk
  // was read.
  for (std::uint64_t at = sizeof riff;;) {
    unsigned char header[8];
    file.seekg(static_cast<std::streamoff>(at));
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) {
      error = "broken WAV header: the file ends before its data chunk";
      return std::nullopt;
    }
    const std::uint32_t size = Little(header + 4, 4);
    at += sizeof header;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char chunk[26] = {};
      file.read(reinterpret_cast<char*>(chunk), std::min<std::uint32_t>(size, sizeof chunk));
      // Passes the bytes actually read and not the declared size, so a file cut off inside this
      // chunk is refused as too short.
      format = ParseFormat(chunk, static_cast<std::uint32_t>(file.gcount()), error);
      if (!format) return std::nullopt;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!format) {
        error = "broken WAV header: the data chunk comes before the format chunk";
        return std::nullopt;
      }
      if (format->tag != kPcm && format->tag != kFloat) return WavLength{0, false};
      // The declared size may exceed what the file holds, so the smaller one counts. The integer
      // division below then drops a partial frame: 176402 bytes in 4-byte frames are 44100 frames,
      // one second at 44100 Hz.
      const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - at);
      return WavLength{static_cast<double>(bytes / format->blockAlign) / format->rate};
    }
    at += size + (size & 1);  // chunks are padded to an even size
  }
}

}  // namespace engine
