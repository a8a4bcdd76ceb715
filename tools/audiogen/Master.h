#pragma once
// Brings a sound to a set RMS level over its sounding part, rounding off peaks that would pass
// the ceiling with a soft limiter. The limiter acts on each sample alone, so a seamless loop
// stays seamless.

#include "tools/audiogen/Signal.h"

namespace audiogen {

inline constexpr double kEffectRmsDb = -18.0;
inline constexpr double kMusicRmsDb = -21.0;

/// `samples` at `rmsDb` over its sounding part (to within a tenth of a dB), peaks under the
/// ceiling with a margin.
void Master(Samples& samples, double rmsDb);

}  // namespace audiogen
