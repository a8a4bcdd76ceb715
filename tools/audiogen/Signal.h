#pragma once
// The sound tool's samples: mono floats in [-1, 1] at one fixed rate, and the building blocks the
// effects and the music are made of. Everything is deterministic: the same build writes the
// same files.

#include <cstdint>
#include <vector>

namespace audiogen {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

/// Number of samples in `seconds`.
int SamplesIn(double seconds);

/// A white-noise source with its own small generator (xorshift), so files never change with the
/// standard library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  /// Uniform in [-1, 1).
  float Next();

 private:
  std::uint32_t state_;
};

/// A two-pole state-variable band-pass filter; call Band once per sample.
class Filter {
 public:
  /// The output at centre `hz` with quality `q` (higher is narrower).
  float Band(float in, float hz, float q);

 private:
  float low_ = 0, band_ = 0;
};

/// A sine of phase in cycles (any real value).
float Sine(double phase);

/// A plucked or struck note: partials of `hz` with weights `partials` (the first is the
/// fundamental), a linear attack of `attack` seconds and an exponential decay whose level falls
/// by 60 dB in `decay` seconds, ending at exactly zero after `length` seconds.
struct Tone {
  double hz = 440;
  double length = 0.3;
  double attack = 0.004;
  double decay = 0.3;
  std::vector<float> partials{1};
  double glideTo = 0;  ///< when set, the pitch slides exponentially to this frequency
  float vibrato = 0;   ///< depth in semitones, at 5.5 Hz
};
/// The tone rendered from its start.
Samples Render(const Tone& tone);

/// Adds `part` × `gain` into `mix` from sample `at`, growing `mix` as needed.
void MixInto(Samples& mix, const Samples& part, int at, float gain = 1);
/// Adds `part` × `gain` into a loop of fixed length from sample `at`: what runs past the end
/// wraps to the start, so the loop plays on without a seam.
void MixIntoLoop(Samples& loop, const Samples& part, int at, float gain = 1);
/// A note's pitch: 440 Hz at 69 (the A above middle C), 12 steps an octave.
double Midi(int note);
/// Fades the last `seconds` of `samples` to exactly zero with a raised-cosine ramp.
void FadeOut(Samples& samples, double seconds);
/// Fades in over the first `seconds`, from exactly zero.
void FadeIn(Samples& samples, double seconds);

}  // namespace audiogen
