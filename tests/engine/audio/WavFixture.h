#pragma once
// Writes small sound files for audio tests.

#include <cstdint>
#include <fstream>
#include <string>

namespace testing_support {

/// A silent 16-bit mono PCM WAV file of `seconds` at 8 kHz.
inline void WriteSilentWav(const std::string& path, double seconds) {
  const std::uint32_t rate = 8000;
  const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

}  // namespace testing_support
