/*
 * Composes two loops from tables of chords and melody notes. Play sizes a buffer to a whole number
 * of bars, then goes bar by bar and adds pad, bass, arpeggio and lead through Place, which renders
 * a note and wraps its tail round the end. The buffer needs its full length before the first note
 * goes in, because wrapping depends on it.
 */
#include "tools/audiogen/Music.h"

#include <array>

namespace audiogen {
namespace {

// Weights of harmonics 1, 2, 3 and so on; a zero leaves one out, so this sounds 1, 3 and 5.
const std::vector<float> kPad{1, 0, 0.11f, 0, 0.04f};
const std::vector<float> kMarimba{1, 0, 0, 0.25f};
const std::vector<float> kMusicBox{1, 0.5f, 0.2f, 0.1f, 0.05f};
const std::vector<float> kBass{1, 0.5f, 0.15f};

// A chord as its three notes, the lowest first.
using Chord = std::array<int, 3>;
Chord Major(int root) { return {root, root + 4, root + 7}; }
Chord Minor(int root) { return {root, root + 3, root + 7}; }

struct Song {
  double bpm;
  int beatsPerBar;
  std::vector<Chord> bars;
  // Melody notes per bar as (beat, note); note 0 rests.
  std::vector<std::vector<std::pair<double, int>>> melody;
  // A reference, so the vector must outlive the Song; both songs pass constants of this namespace.
  const std::vector<float>& lead;
};

void Place(Samples& loop, double at, const Tone& tone, float gain) {
  MixIntoLoop(loop, Render(tone), SamplesIn(at), gain);
}

Samples Play(const Song& song) {
  const double beat = 60 / song.bpm;
  const double bar = beat * song.beatsPerBar;
  // At 112 bpm a bar of four beats lasts about 2.143 s, so eight bars make 756000 samples.
  Samples loop(SamplesIn(bar * song.bars.size()));
  for (std::size_t b = 0; b < song.bars.size(); ++b) {
    const Chord& chord = song.bars[b];
    const double start = bar * b;
    for (int note : chord)
      Place(loop, start,
            {.hz = Midi(note), .length = bar + 0.4, .attack = 0.12, .decay = 7, .partials = kPad},
            0.12f);
    // In a bar of three beats the note on beat 2 rings one beat into the next bar, or into bar 0
    // from the last.
    for (int k = 0; k < song.beatsPerBar; k += 2)
      Place(loop, start + k * beat,
            {.hz = Midi(chord[0] - 24),
             .length = beat * 2,
             .attack = 0.008,
             .decay = 1.2,
             .partials = kBass},
            0.35f);
    // Two notes a beat, an octave up, starting afresh in each bar: eight of them take chord notes
    // 0 1 2 0 1 2 0 1.
    for (int k = 0; k < song.beatsPerBar * 2; ++k)
      Place(loop, start + k * beat / 2,
            {.hz = Midi(chord[k % 3] + 12),
             .length = 0.4,
             .attack = 0.004,
             .decay = 0.35,
             .partials = kMarimba},
            0.16f);
    // A melody with fewer bars than the chords repeats: with four, chord bar 5 plays melody bar 1.
    for (auto [at, note] : song.melody[b % song.melody.size()])
      if (note)
        Place(
            loop, start + at * beat,
            {.hz = Midi(note), .length = 0.9, .attack = 0.006, .decay = 0.8, .partials = song.lead},
            0.22f);
  }
  return loop;
}

Samples Meadow() {
  return Play({.bpm = 112,
               .beatsPerBar = 4,
               .bars = {Major(60), Minor(57), Major(53), Major(55), Major(60), Minor(57), Minor(62),
                        Major(55)},
               .melody = {{{0, 76}, {1.5, 79}, {2, 81}, {3, 79}},
                          {{0, 76}, {1, 72}, {2.5, 74}},
                          {{0, 72}, {1, 74}, {2, 76}, {3, 77}},
                          {{0, 79}, {2, 74}, {3.5, 71}}},
               .lead = kMarimba});
}

Samples MusicBox() {
  return Play({.bpm = 90,
               .beatsPerBar = 3,
               .bars = {Major(65), Minor(62), Major(58), Major(60), Major(65), Minor(62), Minor(67),
                        Major(60)},
               .melody = {{{0, 81}, {1, 77}, {2, 79}},
                          {{0, 77}, {1.5, 74}},
                          {{0, 74}, {1, 77}, {2, 82}},
                          {{0, 79}, {2, 76}}},
               .lead = kMusicBox});
}

}  // namespace

std::vector<SoundRecipe> MusicRecipes() {
  return {{"music/bg1", true, Meadow}, {"music/bg2", true, MusicBox}};
}

}  // namespace audiogen
