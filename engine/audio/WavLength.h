#pragma once
// The length of a WAV file from its header alone: the format chunk's rate and block size and
// the data chunk's size (as much of it as the file holds), without reading the samples.

#include <optional>
#include <string>

namespace engine {

struct WavLength {
  /// Seconds of sound, whole sample frames only.
  double seconds = 0;
  /// False for encodings whose length the header does not give in whole frames (ADPCM and
  /// the like): such a file must be decoded to learn it.
  bool known = true;
};

/// Reads the header of the WAV file at `path`; nullopt with the reason in `error` when the file
/// cannot be read or its header is broken.
std::optional<WavLength> ReadWavLength(const std::string& path, std::string& error);

}  // namespace engine
