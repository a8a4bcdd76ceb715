#include "tools/audiogen/Master.h"

#include <cmath>

#include "tools/audiogen/Levels.h"

namespace audiogen {
namespace {

// Samples below the knee pass unchanged; above it they bend smoothly towards the limit, which
// sits a little under the ceiling so that rounding to 16 bits cannot reach it.
constexpr float kKnee = 0.6f;
const float kLimit = static_cast<float>(std::pow(10.0, (kPeakCeilingDb - 0.3) / 20));

float SoftLimit(float x) {
  const float a = std::abs(x);
  if (a <= kKnee) return x;
  const float room = kLimit - kKnee;
  const float bent = kKnee + room * std::tanh((a - kKnee) / room);
  return x < 0 ? -bent : bent;
}

}  // namespace

void Master(Samples& samples, double rmsDb) {
  const Samples source = samples;
  double gain = 1;
  for (int pass = 0; pass < 8; ++pass) {
    const double measured = Measure(samples).rmsDb;
    if (measured <= -200 || std::abs(measured - rmsDb) < 0.05) return;
    gain *= std::pow(10.0, (rmsDb - measured) / 20);
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = SoftLimit(static_cast<float>(source[i] * gain));
  }
}

}  // namespace audiogen
