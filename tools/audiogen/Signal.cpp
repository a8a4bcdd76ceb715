/*
 * Generates samples by arithmetic and combines them in plain buffers. Render turns a Tone into a
 * new buffer, which the mix functions add into another at an offset, while the fades reshape a
 * buffer in place. Noise and Filter carry state from one sample to the next, so the order of calls
 * on an object affects its output.
 */
#include "tools/audiogen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {
namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

int SamplesIn(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The 24 bits kept fit a float exactly: 0 to 16777215 scales to [0, 2), then shifts to [-1, 1).
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Filter::Band(float in, float hz, float q) {
  // Chamberlin's form; stable while the centre stays well below a sixth of the rate.
  const float f =
      2 * static_cast<float>(std::sin(std::numbers::pi * std::min(hz, 7000.0f) / kSampleRate));
  const float high = in - low_ - band_ / q;
  band_ += f * high;
  // Takes the band_ updated just above; swapping the two lines would make a different filter.
  low_ += f * band_;
  return band_;
}

float Sine(double phase) { return static_cast<float>(std::sin(kTwoPi * phase)); }

Samples Render(const Tone& tone) {
  const int n = SamplesIn(tone.length);
  // At least 1, so the division below is defined and the first sample is zero even without an
  // attack.
  const int attack = std::max(1, SamplesIn(tone.attack));
  const int release = std::min(n, SamplesIn(0.006));
  const double fall = std::log(1000.0) / tone.decay;  // 60 dB over `decay` seconds
  Samples out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    double hz = tone.hz;
    if (tone.glideTo > 0) hz *= std::pow(tone.glideTo / tone.hz, t / tone.length);
    if (tone.vibrato != 0) hz *= std::pow(2.0, tone.vibrato * Sine(5.5 * t) / 12);
    // Summing the phase step by step lets the pitch slide or waver without a jump in the wave.
    phase += hz / kSampleRate;
    float value = 0;
    for (std::size_t k = 0; k < tone.partials.size(); ++k)
      value += tone.partials[k] * Sine(phase * double(k + 1));
    double level = std::exp(-fall * t);
    if (i < attack) level *= double(i) / attack;
    // The factor reaches zero at the last sample; the ramp takes 265 samples, or the whole tone if
    // that is shorter.
    if (i >= n - release) level *= double(n - 1 - i) / std::max(1, release - 1);
    out[i] = static_cast<float>(value * level);
  }
  return out;
}

void MixInto(Samples& mix, const Samples& part, int at, float gain) {
  // `at` must not be negative, as it is added to an unsigned size.
  if (mix.size() < part.size() + at) mix.resize(part.size() + at);
  for (std::size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i] * gain;
}

void MixIntoLoop(Samples& loop, const Samples& part, int at, float gain) {
  // The loop must not be empty, since its size is the divisor. A part longer than the loop wraps
  // more than once.
  for (std::size_t i = 0; i < part.size(); ++i) loop[(at + i) % loop.size()] += part[i] * gain;
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void FadeOut(Samples& samples, double seconds) {
  const int n = std::min<int>(samples.size(), SamplesIn(seconds));
  for (int i = 0; i < n; ++i) {
    const double x = double(i) / std::max(1, n - 1);  // 0 at the ramp's start, 1 at the end
    samples[samples.size() - n + i] *=
        static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
  }
}

void FadeIn(Samples& samples, double seconds) {
  const int n = std::min<int>(samples.size(), SamplesIn(seconds));
  for (int i = 0; i < n; ++i) {
    const double x = double(i) / std::max(1, n - 1);
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  }
}

}  // namespace audiogen
