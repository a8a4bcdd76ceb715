#pragma once
// 16-bit mono PCM WAV files at the tool's rate: what the tool writes and what its check reads.

#include <string>

#include "tools/audiogen/Signal.h"

namespace audiogen {

/// Writes `samples` (clamped to [-1, 1]) to `path`; throws std::runtime_error naming the path
/// when the file cannot be written.
void WriteWav(const std::string& path, const Samples& samples);
/// Reads a file WriteWav wrote; throws std::runtime_error naming the path and what is wrong
/// when it is missing or not 16-bit mono PCM at the tool's rate.
Samples ReadWav(const std::string& path);

}  // namespace audiogen
