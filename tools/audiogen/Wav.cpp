/*
 * Converts between float samples and a WAV file held whole in one string. The writer appends the
 * header and samples low byte first, whatever the machine's own byte order, and the reader expects
 * each field at the fixed offset this layout gives it. Both sides scale by 32767, so a change to
 * the layout or scale must be made in both.
 */
#include "tools/audiogen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace audiogen {
namespace {

constexpr int kHeaderBytes = 44;

// 44100 is 0xAC44 and goes out as the bytes 44 AC 00 00.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
std::uint32_t GetU32(const std::string& in, std::size_t at) {
  std::uint32_t v = 0;
  // Without the cast, bytes from 0x80 up would be sign-extended where char is signed.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}
std::uint16_t GetU16(const std::string& in, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                    (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

void WriteWav(const std::string& path, const Samples& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kSampleRate);
  PutU32(out, kSampleRate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (float s : samples) {
    // Clamping first keeps the result within -32767 to 32767, so the cast to 16 bits cannot
    // overflow.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    PutU16(out, static_cast<std::uint16_t>(v));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open ends here too, because the stream stays failed through the write.
  if (!file) throw std::runtime_error("cannot write " + path);
}

Samples ReadWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path + ": run audiogen to write it");
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The size test comes first so that the others never read past the end. A file with a further
  // chunk before its data is refused.
  if (in.size() < kHeaderBytes || in.compare(0, 4, "RIFF") || in.compare(8, 8, "WAVEfmt ") ||
      GetU16(in, 20) != 1 || GetU16(in, 22) != 1 || GetU32(in, 24) != kSampleRate ||
      GetU16(in, 34) != 16 || in.compare(36, 4, "data"))
    throw std::runtime_error(path + " is not a 16-bit mono PCM WAV file at " +
                             std::to_string(kSampleRate) + " Hz");
  // The smaller of the declared and the real size keeps a cut-off file from being read past its
  // end; an odd last byte is dropped.
  const std::size_t count = std::min<std::size_t>(GetU32(in, 40), in.size() - kHeaderBytes) / 2;
  Samples samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<std::int16_t>(GetU16(in, kHeaderBytes + 2 * i)) / 32767.0f;
  return samples;
}

}  // namespace audiogen
