// The written sounds against their limits, and the limits against sounds that break them.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tools/audiogen/Catalogue.h"
#include "tools/audiogen/Levels.h"
#include "tools/audiogen/Wav.h"

namespace audiogen {
namespace {

TEST(SoundLevelsTest, EveryWrittenSoundIsWithinTheLimits) {
  std::vector<Measured> sounds;
  int effects = 0, loops = 0;
  for (const SoundRecipe& recipe : Catalogue()) {
    const std::string path = ORCHARD_BINARY_DIR "/generated_assets/audio/" + recipe.name + ".wav";
    sounds.push_back({recipe.name, recipe.loop, Measure(ReadWav(path))});
    ++(recipe.loop ? loops : effects);
  }
  EXPECT_EQ(effects, 23);
  EXPECT_GE(loops, 2);
  for (const std::string& fault : CheckLimits(sounds)) ADD_FAILURE() << fault;
}

// A tone at `level` that rises from and falls back to silence: a clean effect.
Samples Swell(double seconds, float level) {
  Samples s(SamplesIn(seconds));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double x = double(i) / (s.size() - 1);
    s[i] = level * static_cast<float>(std::sin(std::numbers::pi * x) *
                                      std::sin(2 * std::numbers::pi * 440 * i / kSampleRate));
  }
  return s;
}

// A loop of whole cycles: its end runs on into its start.
Samples Cycles(int cycles, double seconds) {
  Samples s(SamplesIn(seconds));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * cycles * i / s.size()));
  return s;
}

TEST(SoundLevelsTest, TheLimitsCatchEachFault) {
  Samples clicksOn = Swell(0.3, 0.3f);
  clicksOn.front() = 0.4f;
  Samples cut = Cycles(100, 1);
  cut.resize(cut.size() - 37);  // stops mid-cycle: the loop jumps at its seam
  struct Case {
    const char* name;
    std::vector<Measured> sounds;
    std::string fault;  // a part of the one expected fault; empty: none
  };
  const Case cases[] = {
      {"clean",
       {{"a", false, Measure(Swell(0.3, 0.3f))}, {"m", true, Measure(Cycles(100, 1))}},
       ""},
      {"clipped", {{"a", false, Measure(Swell(0.3, 0.95f))}}, "peak"},
      {"click at start", {{"a", false, Measure(clicksOn)}}, "starts or ends"},
      {"too long", {{"a", false, Measure(Swell(2.5, 0.3f))}}, "too long"},
      {"silent", {{"a", false, Measure(Samples(4410))}}, "silent"},
      {"levels apart",
       {{"a", false, Measure(Swell(0.3, 0.3f))}, {"b", false, Measure(Swell(0.3, 0.2f))}},
       "differ by 3.5 dB"},
      {"seam", {{"m", true, Measure(cut)}}, "loop point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto faults = CheckLimits(c.sounds);
    if (c.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << faults.front();
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << faults.front();
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}

TEST(SoundLevelsTest, RmsIsTakenOverTheSoundingPartOnly) {
  Samples padded(SamplesIn(0.5), 0.0f);
  const Samples tone = Swell(0.3, 0.3f);
  std::copy(tone.begin(), tone.end(), padded.begin() + SamplesIn(0.1));
  EXPECT_NEAR(Measure(padded).rmsDb, Measure(tone).rmsDb, 0.5);
}

}  // namespace
}  // namespace audiogen
