#pragma once
// How loud a sound is and whether it is clean: its peak, its RMS level over the part that
// sounds, and what happens at its ends. The tool masters with these measures and its check
// holds the written files to the limits below.

#include <string>
#include <vector>

#include "tools/audiogen/Signal.h"

namespace audiogen {

inline constexpr double kPeakCeilingDb = -1.0;     ///< no sample above this, dBFS
inline constexpr double kEffectRmsSpreadDb = 3.0;  ///< loudest effect over the quietest
inline constexpr double kEffectMaxSeconds = 2.0;
inline constexpr double kSilenceDb = -45.0;  ///< a 10 ms window below this is not sounding
inline constexpr double kEdgeDb = -60.0;     ///< an effect starts and ends below this

/// Decibels relative to full scale of a linear level; -inf dB reads as -200.
double ToDb(double level);

struct Level {
  double seconds = 0;
  double peakDb = -200;
  double rmsDb = -200;      ///< over the first to the last sounding 10 ms window
  double edgeDb = -200;     ///< the louder of the first and the last sample
  double seamStep = 0;      ///< |last − first| sample, the step a loop takes at its end
  double nearSeamStep = 0;  ///< the largest step between neighbours within 64 samples of the seam
};
/// Measures `samples`.
Level Measure(const Samples& samples);

/// A named sound and its measure, as the check reports it.
struct Measured {
  std::string name;
  bool loop = false;
  Level level;
};
/// What breaks the limits, one readable line per fault; empty when every sound passes. Effects
/// must be short, under the ceiling, silent at both ends and within the RMS spread of each
/// other; loops under the ceiling and continuous across their seam.
std::vector<std::string> CheckLimits(const std::vector<Measured>& sounds);

}  // namespace audiogen
