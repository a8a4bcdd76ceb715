/*
 * Synthesises the sound effects from decaying tones, gliding tones and filtered noise. A few
 * builders return short sample buffers; an effect lays them into one mix at chosen offsets and
 * gains, then passes the mix through Finish for its fades. EffectRecipes pairs the generators with
 * names for the catalogue. Gains here set the balance within a sound, since the overall level is
 * set later by mastering. Noise seeds are fixed numbers, so changing one changes the sound.
 */
#include "tools/audiogen/Effects.h"

#include <cmath>
#include <numbers>

namespace audiogen {
namespace {

// Partial strengths: the entry at index 0 is the fundamental, index 1 the second harmonic and so
// on.
const std::vector<float> kBell{1, 0.35f, 0.15f, 0.05f};
const std::vector<float> kWood{1, 0, 0.4f, 0, 0.15f};
// Odd harmonics at about 1/n (1/3, 1/5, 1/7), the start of a square wave's series; stopping at the
// seventh keeps it soft.
const std::vector<float> kSoftSquare{1, 0, 0.33f, 0, 0.2f, 0, 0.14f};

Samples Note(double hz, double length, double decay, const std::vector<float>& partials = kBell,
             double attack = 0.003) {
  return Render(
      Tone{.hz = hz, .length = length, .attack = attack, .decay = decay, .partials = partials});
}

Samples Glide(double from, double to, double length, double decay,
              const std::vector<float>& partials = {1}) {
  return Render(Tone{.hz = from,
                     .length = length,
                     .attack = 0.004,
                     .decay = decay,
                     .partials = partials,
                     .glideTo = to});
}

// Noise through a band-pass whose centre slides from `fromHz` to `toHz`, under a raised-sine
// swell that starts and ends at zero.
Samples Whoosh(std::uint32_t seed, double length, double fromHz, double toHz, float q = 2) {
  Noise noise(seed);
  // One filter serves the whole buffer because it carries its state from sample to sample; a new
  // one per sample would not shape the noise.
  Filter filter;
  const int n = SamplesIn(length);
  Samples out(n);
  for (int i = 0; i < n; ++i) {
    const double x = double(i) / n;
    // Slides by equal ratios, not equal steps: from 400 to 1800 Hz the midpoint is about 849 Hz,
    // not 1100. Both frequencies must be above zero.
    const double hz = fromHz * std::pow(toHz / fromHz, x);
    const double swell = std::pow(std::sin(std::numbers::pi * x), 2);
    out[i] = static_cast<float>(filter.Band(noise.Next(), static_cast<float>(hz), q) * swell);
  }
  return out;
}

// A short tick of noise, for the strike at the start of a tap.
Samples Tick(std::uint32_t seed, double length, double hz) {
  Noise noise(seed);
  Filter filter;
  const int n = SamplesIn(length);
  Samples out(n);
  for (int i = 0; i < n; ++i)
    out[i] = filter.Band(noise.Next(), static_cast<float>(hz), 1.5f) *
             static_cast<float>(std::exp(-8.0 * i / n) * (1 - double(i) / n));
  return out;
}

// Notes one after another, `step` seconds apart.
Samples Arpeggio(std::initializer_list<int> notes, double step, double length, double decay,
                 const std::vector<float>& partials = kBell) {
  Samples mix;
  int at = 0;
  for (int note : notes) {
    MixInto(mix, Note(Midi(note), length, decay, partials), at);
    // Advances by the step, not the note length, so longer notes ring on under the next. With a
    // 0.07 step and 0.45 length, five notes start by 0.28 and end at 0.73 seconds.
    at += SamplesIn(step);
  }
  return mix;
}

// Every effect starts from silence and falls back to it, whatever its parts do.
Samples Finish(Samples samples) {
  // Runs on the complete mix, since parts may be cut off while still sounding; the fades smooth
  // both ends.
  FadeIn(samples, 0.002);
  FadeOut(samples, 0.012);
  return samples;
}

Samples Click(double hz) {
  Samples mix = Note(hz, 0.07, 0.05, kWood, 0.001);
  // The strike is centred an octave above the note, so it follows the pitch: 1320 Hz gets a tick
  // at 2640.
  MixInto(mix, Tick(11, 0.012, hz * 2), 0, 0.4f);
  return Finish(mix);
}

Samples Click1() { return Click(1320); }
Samples Click2() { return Click(1050); }
Samples Click3() { return Click(880); }

Samples BlockClick() {
  Samples mix = Note(740, 0.1, 0.07, kWood, 0.001);
  // 1110 is 1.5 times 740, a fifth above, and it dies away sooner than the main note.
  MixInto(mix, Note(1110, 0.06, 0.04, {1}, 0.001), 0, 0.5f);
  MixInto(mix, Tick(21, 0.015, 2400), 0, 0.5f);
  return Finish(mix);
}

Samples BlockMoveFinish() {
  Samples mix = Glide(520, 300, 0.14, 0.12, {1, 0.3f});
  MixInto(mix, Tick(31, 0.02, 900), 0, 0.6f);
  return Finish(mix);
}

Samples BlockCash() {
  Samples mix = Note(Midi(88), 0.12, 0.1, kSoftSquare);
  // Enters at 0.07 while the first note lasts until 0.12 seconds, so the two overlap.
  MixInto(mix, Note(Midi(93), 0.36, 0.3, kSoftSquare), SamplesIn(0.07));
  return Finish(mix);
}

Samples BlockClear() { return Finish(Arpeggio({72, 76, 79, 84, 88}, 0.07, 0.45, 0.4)); }

Samples Voice() {
  // A sung "ah": harmonics of a low note weighted by two vowel formants, rising a little.
  std::vector<float> harmonics;
  const double root = 220;
  for (int k = 1; k <= 16; ++k) {
    const double hz = root * k;
    // Two bell curves centred on 750 and 1200 Hz, the second at 0.6 of the strength.
    const double formants =
        std::exp(-std::pow((hz - 750) / 220, 2)) + 0.6 * std::exp(-std::pow((hz - 1200) / 260, 2));
    // The 0.15 floor keeps harmonics far from both peaks audible, and dividing by k weakens the
    // higher ones. For k = 3, 660 Hz gives (0.15 + 0.85) / 3, about 0.33, against 0.15 for the
    // fundamental, so the third harmonic outweighs it.
    harmonics.push_back(static_cast<float>((0.15 + formants) / k));
  }
  return Finish(Render(Tone{.hz = root,
                            .length = 0.55,
                            .attack = 0.05,
                            .decay = 1.6,
                            .partials = harmonics,
                            .glideTo = 262,
                            .vibrato = 0.25f}));
}

Samples FreeBlock() {
  Samples mix = Glide(600, 1800, 0.16, 0.2, {1, 0.2f});
  // Both notes come in quieter as the upward glide ends: one at 0.1 seconds, before its end, and
  // one at 0.16, right on it.
  MixInto(mix, Note(Midi(91), 0.3, 0.25), SamplesIn(0.1), 0.7f);
  MixInto(mix, Note(Midi(96), 0.25, 0.2), SamplesIn(0.16), 0.5f);
  return Finish(mix);
}

Samples GameOver() {
  Samples mix;
  int at = 0;
  for (int note : {67, 64, 60}) {
    MixInto(mix,
            Render(Tone{.hz = Midi(note),
                        .length = 0.42,
                        .attack = 0.01,
                        .decay = 0.9,
                        .partials = {1, 0.4f, 0.2f, 0.1f}}),
            at);
    at += SamplesIn(0.3);
  }
  // After three steps of 0.3 the offset stands at 0.9 seconds, where this lowest note follows on
  // and closes the phrase at 1.6.
  MixInto(mix,
          Render(Tone{.hz = Midi(55),
                      .length = 0.7,
                      .attack = 0.02,
                      .decay = 1.0,
                      .partials = {1, 0.4f, 0.2f, 0.1f},
                      .vibrato = 0.3f}),
          at);
  return Finish(mix);
}

Samples Gold() {
  Samples mix;
  int at = 0;
  for (int note : {96, 100, 103, 100, 108}) {
    MixInto(mix, Note(Midi(note), 0.3, 0.25), at, 0.7f);
    // Steps of 0.045 under notes of 0.3 seconds: the fifth starts at 0.18, while the first four
    // are still ringing.
    at += SamplesIn(0.045);
  }
  return Finish(mix);
}

Samples Horeo() {
  Samples mix = Whoosh(41, 0.8, 700, 1500, 1.2f);
  MixInto(mix,
          Render(Tone{
              .hz = Midi(72), .length = 0.3, .attack = 0.01, .decay = 1, .partials = kSoftSquare}),
          SamplesIn(0.05), 0.5f);
  // Starts at 0.25 and lasts 0.55, so it ends together with the 0.8 second whoosh beneath it.
  MixInto(mix,
          Render(Tone{.hz = Midi(79),
                      .length = 0.55,
                      .attack = 0.01,
                      .decay = 1.2,
                      .partials = kSoftSquare,
                      .vibrato = 0.2f}),
          SamplesIn(0.25), 0.5f);
  return Finish(mix);
}

Samples NoMoreMove() {
  Samples mix = Note(196, 0.2, 0.6, kSoftSquare, 0.01);
  // 196 to 147 Hz is a drop of a fourth; the lower note enters 0.02 seconds before the first one
  // ends.
  MixInto(mix, Note(147, 0.32, 0.5, kSoftSquare, 0.01), SamplesIn(0.18));
  return Finish(mix);
}

Samples PhaoGiay() {
  // A popper: a dull burst, then paper sparkles falling.
  Samples mix = Tick(51, 0.09, 500);
  MixInto(mix, Whoosh(52, 0.5, 3000, 1200, 1.5f), SamplesIn(0.02), 0.5f);
  // One generator scatters both times and pitches. The time is drawn first and the pitch second,
  // so swapping or adding a draw changes all the sparkles that follow.
  Noise place(53);
  for (int i = 0; i < 9; ++i) {
    const double at = 0.05 + 0.05 * i + 0.02 * place.Next();
    MixInto(mix, Note(2000 + 900 * (place.Next() + 1), 0.08, 0.06, {1}), SamplesIn(at), 0.35f);
  }
  return Finish(mix);
}

Samples SfxPopup() { return Finish(Glide(320, 960, 0.16, 0.3, {1, 0.15f})); }

Samples SfxWind() { return Finish(Whoosh(61, 0.32, 400, 1800, 1.8f)); }

Samples ShowBoard() {
  Samples mix = Note(Midi(81), 0.3, 0.25);
  MixInto(mix, Note(Midi(88), 0.25, 0.2), SamplesIn(0.03), 0.6f);
  MixInto(mix, Whoosh(71, 0.2, 900, 2200, 2), 0, 0.4f);
  return Finish(mix);
}

Samples Win() {
  Samples mix = Arpeggio({72, 76, 79}, 0.1, 0.3, 0.35, kSoftSquare);
  // The full chord lands at 0.3 seconds, the next beat after the three 0.1 second steps of the
  // arpeggio. Four tones sound together, hence the low gain on each.
  for (int note : {72, 76, 79, 84})
    MixInto(mix,
            Render(Tone{.hz = Midi(note),
                        .length = 0.8,
                        .attack = 0.01,
                        .decay = 1.4,
                        .partials = kSoftSquare,
                        .vibrato = 0.1f}),
            SamplesIn(0.3), 0.35f);
  return Finish(mix);
}

// A view sweeping in (rising) or out (falling).
Samples Swish(std::uint32_t seed, bool rising) {
  const double low = 500, high = 2400, toneHigh = 900;
  Samples mix = rising ? Whoosh(seed, 0.25, low, high, 2.2f) : Whoosh(seed, 0.25, high, low, 2.2f);
  // The tone moves the same way as the noise but stays lower, turning at 900 instead of 2400 Hz,
  // and its 0.03 to 0.23 seconds fit inside the 0.25 second whoosh.
  MixInto(mix, rising ? Glide(low, toneHigh, 0.2, 0.6) : Glide(toneHigh, low, 0.2, 0.6),
          SamplesIn(0.03), 0.3f);
  return Finish(mix);
}

Samples ShowView() { return Swish(81, true); }
Samples HideView() { return Swish(91, false); }

Samples WinStarPop() {
  Samples mix = Note(Midi(91), 0.3, 0.25);
  // Only 0.02 seconds behind the first note, so the two are heard almost as one.
  MixInto(mix, Note(Midi(98), 0.25, 0.2), SamplesIn(0.02), 0.5f);
  MixInto(mix, Tick(101, 0.015, 3000), 0, 0.4f);
  return Finish(mix);
}

Samples Notification() {
  Samples mix = Note(Midi(83), 0.25, 0.45);
  MixInto(mix, Note(Midi(88), 0.4, 0.45), SamplesIn(0.13));
  return Finish(mix);
}

Samples Reward() {
  Samples mix = Arpeggio({79, 84, 88, 91, 96}, 0.08, 0.4, 0.35);
  // Runs from 0.1 to 0.7 seconds, under nearly all of the arpeggio, whose last note starts at 0.32
  // and ends at 0.72.
  MixInto(mix, Whoosh(111, 0.6, 2500, 5000, 3), SamplesIn(0.1), 0.25f);
  return Finish(mix);
}

}  // namespace

// Each name is the key the game loads the sound by, so its spelling, mixed as it is, must match
// the callers. The flag is false throughout, which makes MakeSound master these at the effect
// level.
std::vector<SoundRecipe> EffectRecipes() {
  return {
      {"click1", false, Click1},
      {"click2", false, Click2},
      {"click3", false, Click3},
      {"block_click", false, BlockClick},
      {"blockMoveFinish", false, BlockMoveFinish},
      {"blockCash", false, BlockCash},
      {"blockClear", false, BlockClear},
      {"voice", false, Voice},
      {"free_block", false, FreeBlock},
      {"game_over", false, GameOver},
      {"gold", false, Gold},
      {"horeo", false, Horeo},
      {"no_more_move", false, NoMoreMove},
      {"phaogiay", false, PhaoGiay},
      {"sfx_popup", false, SfxPopup},
      {"sfx_wind", false, SfxWind},
      {"showBoard", false, ShowBoard},
      {"win", false, Win},
      {"showView", false, ShowView},
      {"hideView", false, HideView},
      {"winstarPop", false, WinStarPop},
      {"notification", false, Notification},
      {"reward", false, Reward},
  };
}

}  // namespace audiogen
