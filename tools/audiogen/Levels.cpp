/*
 * Reduces a sound to a few level figures and judges a list of such figures against fixed limits.
 * Measure goes over the samples several times: for the peak, for the span that sounds, for the RMS
 * of that span, then for the two ends. CheckLimits works from those figures alone and compares the
 * effects with each other once the whole list has been seen.
 */
#include "tools/audiogen/Levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace audiogen {
namespace {

constexpr int kWindow = kSampleRate / 100;
constexpr int kSeamReach = 64;
// One step of the 16-bit grid on either side: a seam between silent ends is continuous.
constexpr double kQuantumStep = 2.0 / 32767;

std::string Db(double db) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f dB", db);
  return text;
}

}  // namespace

// The formula itself gives -200 at 1e-10, so the cut-off makes no jump, and zero never reaches the
// logarithm. A level of 0.5 reads as about -6.0 dB.
double ToDb(double level) { return level > 1e-10 ? 20 * std::log10(level) : -200; }

Level Measure(const Samples& samples) {
  Level level;
  // The defaults read as silent; front() and back() below need at least one sample.
  if (samples.empty()) return level;
  const int n = static_cast<int>(samples.size());
  level.seconds = double(n) / kSampleRate;
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  level.peakDb = ToDb(peak);

  const double silence = std::pow(10.0, kSilenceDb / 20);
  int first = -1, last = -1;
  // The last window may be short, so its mean divides by its real length. Quiet windows between
  // sounding ones stay in the span: if only windows 3 and 7 sound, it runs from sample 1323 to
  // 3528.
  for (int start = 0; start < n; start += kWindow) {
    const int end = std::min(n, start + kWindow);
    double sum = 0;
    for (int i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
    if (std::sqrt(sum / (end - start)) < silence) continue;
    if (first < 0) first = start;
    last = end;
  }
  if (first >= 0) {
    double sum = 0;
    for (int i = first; i < last; ++i) sum += double(samples[i]) * samples[i];
    level.rmsDb = ToDb(std::sqrt(sum / (last - first)));
  }
  level.edgeDb = ToDb(std::max(std::abs(samples.front()), std::abs(samples.back())));
  level.seamStep = std::abs(samples.back() - samples.front());
  for (int i = 1; i < std::min(n, kSeamReach); ++i) {
    level.nearSeamStep =
        std::max<double>(level.nearSeamStep, std::abs(samples[i] - samples[i - 1]));
    level.nearSeamStep =
        std::max<double>(level.nearSeamStep, std::abs(samples[n - i] - samples[n - i - 1]));
  }
  return level;
}

std::vector<std::string> CheckLimits(const std::vector<Measured>& sounds) {
  std::vector<std::string> faults;
  double loudest = -200, quietest = 0;
  std::string loudestName, quietestName;
  for (const Measured& sound : sounds) {
    const Level& l = sound.level;
    if (l.peakDb > kPeakCeilingDb)
      faults.push_back(sound.name + ": peak " + Db(l.peakDb) + " is above " + Db(kPeakCeilingDb));
    if (l.rmsDb <= -200) faults.push_back(sound.name + ": silent");
    if (sound.loop) {
      // With steps of 0.01 near the seam, one of 0.02 passes and one of 0.03 is a fault.
      if (l.seamStep > std::max(2 * l.nearSeamStep, kQuantumStep))
        faults.push_back(sound.name + ": clicks at its loop point (a step of " +
                         std::to_string(l.seamStep) + " against " + std::to_string(l.nearSeamStep) +
                         " near it)");
      continue;
    }
    if (l.seconds > kEffectMaxSeconds)
      faults.push_back(sound.name + ": " + std::to_string(l.seconds) +
                       " s is too long for an effect");
    if (l.edgeDb > kEdgeDb)
      faults.push_back(sound.name + ": starts or ends at " + Db(l.edgeDb) + ", a click");
    // A silent effect becomes the quietest but never the loudest, so it also breaks the spread
    // once another effect sounds.
    if (l.rmsDb > loudest) loudest = l.rmsDb, loudestName = sound.name;
    if (l.rmsDb < quietest) quietest = l.rmsDb, quietestName = sound.name;
  }
  if (!loudestName.empty() && loudest - quietest > kEffectRmsSpreadDb)
    faults.push_back("effects differ by " + Db(loudest - quietest) + " in RMS (" + loudestName +
                     " " + Db(loudest) + ", " + quietestName + " " + Db(quietest) +
                     "), more than " + Db(kEffectRmsSpreadDb));
  return faults;
}

}  // namespace audiogen
