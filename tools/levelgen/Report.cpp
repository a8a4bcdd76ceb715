/*
 * Turns the stats stored in the level files into a Markdown page and an SVG plot, and picks out
 * the levels that measure too easy. Both entry points begin with ReadAllStats, and the vector it
 * returns, indexed by level number, is what the tables, the plot and the easy-level check work
 * from. Summarise reduces a range of it to one row of figures, so the page and the check judge a
 * run by the same median. Rates stay shares of 1 until they are formatted. The old page has to be
 * read before it is overwritten, because its hand-written tail is carried into the new one.
 */
#include "tools/levelgen/Report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/levels/LevelFile.h"
#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Generator.h"

namespace levelgen {
namespace {

namespace levels = game::levels;
namespace fs = std::filesystem;

using Stats = std::optional<levels::LevelStats>;

// Slot 0 stays empty so that a level number is its own index. A level whose file raises
// LevelFormatError, or holds no stats, is left as an empty optional, which callers must test
// before use; any other exception ends the whole read.
std::vector<Stats> ReadAllStats(const fs::path& dir) {
  std::vector<Stats> stats(kLevelCount + 1);
  for (int level = 1; level <= kLevelCount; ++level) try {
      stats[level] =
          levels::LoadLevelFile((dir / ("Level" + std::to_string(level) + ".json")).string()).stats;
    } catch (const levels::LevelFormatError&) {
    }
  return stats;
}

// Takes its own copy because it sorts. An even count averages the two middle values: 0.6, 0.7,
// 0.8, 0.9 gives 0.75.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 100 * share);
  return text;
}

/// What a range of levels measured.
struct Summary {
  // unsolvable and unknown hold sums weighted by deals while Summarise loops and become shares
  // only at its end. lowest starts at 1 so that the first rate replaces it.
  int measured = 0, belowFloor = 0, hard = 0, hardPairs = 0, deals = 0;
  double median = 0, lowest = 1, unsolvable = 0, unknown = 0;
};

// Both ends are inclusive and index stats unchecked, so last may not exceed kLevelCount. Levels
// without stats are skipped and do not count as measured.
Summary Summarise(const std::vector<Stats>& stats, int first, int last) {
  Summary s;
  std::vector<double> rates;
  for (int level = first; level <= last; ++level) {
    if (!stats[level]) continue;
    const levels::LevelStats& l = *stats[level];
    ++s.measured;
    rates.push_back(l.clearRate);
    s.lowest = std::min(s.lowest, l.clearRate);
    s.belowFloor += l.clearRate < FloorRate(level);
    bool hard = IsHard(level, l.clearRate);
    s.hard += hard;
    // The earlier level of a pair may lie before first, so a pair across a boundary counts once,
    // in the range that holds its later level.
    s.hardPairs +=
        hard && level > 1 && stats[level - 1] && IsHard(level - 1, stats[level - 1]->clearRate);
    s.deals += l.deals;
    // The shares are rounded, so what is left may come out a hair below zero.
    s.unsolvable += std::max(0.0, 1 - l.solvable - l.unknown) * l.deals;
    s.unknown += l.unknown * l.deals;
  }
  s.median = Median(rates);
  // Weighting by deals makes long measurements count for more: 10 % of 100 deals and 2 % of 300
  // give 16 / 400, or 4 %, not the plain mean of 6 %.
  if (s.deals > 0) s.unsolvable /= s.deals, s.unknown /= s.deals;
  // Without this an empty range would report its starting value, a lowest rate of 100 %.
  if (rates.empty()) s.lowest = 0;
  return s;
}

// A band with nothing measured still gets a row, of zeros. The floor column shows the floor of the
// band's first level, while the count below floor tests each level against its own.
std::string BandTable(const std::vector<Stats>& stats) {
  std::ostringstream out;
  out << "| levels | measured | median rate | lowest | floor | below floor | hard | hard pairs | "
         "unsolvable deals (Part's own deal) | unknown |\n"
         "|---|---|---|---|---|---|---|---|---|---|\n";
  for (int band = 0; band < kBandCount; ++band) {
    int first = BandFirst(band), last = BandLast(band);
    Summary s = Summarise(stats, first, last);
    out << "| " << first << "–" << last << " | " << s.measured << " | " << Percent(s.median)
        << " | " << Percent(s.lowest) << " | " << Percent(FloorRate(first)) << " | " << s.belowFloor
        << " | " << s.hard << " | " << s.hardPairs << " | " << Percent(s.unsolvable) << " % | "
        << Percent(s.unknown) << " % |\n";
  }
  return out.str();
}

/// The trend a run of ten starting at `first` is held to: the trend at its middle.
double RunTrend(int first) { return (TrendRate(first + 4) + TrendRate(first + 5)) / 2; }

std::string RunTable(const std::vector<Stats>& stats) {
  std::ostringstream out;
  out << "| run | trend | median rate | off by | within ±" << Percent(kRunTolerance)
      << " | lowest | floor |\n|---|---|---|---|---|---|---|\n";
  for (int first = 1; first <= kLevelCount; first += 10) {
    Summary s = Summarise(stats, first, first + 9);
    if (s.measured == 0) continue;
    double trend = RunTrend(first);
    // The first band asks only for every level at or above its floor.
    bool ok =
        BandOf(first) == 0 ? s.belowFloor == 0 : std::abs(s.median - trend) <= kRunTolerance + 1e-9;
    // The plus flag keeps the sign on both sides: a median of 0.71 against a trend of 0.75 gives
    // -4.0.
    char off[16];
    std::snprintf(off, sizeof off, "%+.1f", 100 * (s.median - trend));
    out << "| " << first << "–" << first + 9 << " | " << Percent(trend) << " | "
        << Percent(s.median) << " | " << off << " | " << (ok ? "yes" : "**no**") << " | "
        << Percent(s.lowest) << " | " << Percent(FloorRate(first)) << " |\n";
  }
  return out.str();
}

std::string Svg(const std::vector<Stats>& stats) {
  constexpr double kWidth = 1000, kHeight = 420, kLeft = 50, kRight = 10, kTop = 20, kBottom = 40,
                   kLowRate = 0.4;
  // level is a double, so the division keeps its fraction. Level 1 lands at 50 and the last level
  // at 990.
  auto x = [&](double level) {
    return kLeft + (level - 1) / (kLevelCount - 1) * (kWidth - kLeft - kRight);
  };
  // SVG's y grows downwards, hence the 1 minus. A rate of 1 maps to 20, 0.7 to 200 and 0.4 to 380;
  // anything lower is drawn on the bottom line.
  auto y = [&](double rate) {
    return kTop +
           (1 - std::clamp(rate, kLowRate, 1.0)) / (1 - kLowRate) * (kHeight - kTop - kBottom);
  };
  std::ostringstream out;
  // Shared by every snprintf below, the lambda's included, so each text is streamed out before the
  // next is formatted. A longer element needs a larger buffer, or it is cut off and breaks the
  // markup.
  char buffer[160];
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  // Starts at kLowRate in percent; change the two together.
  for (int percent = 40; percent <= 100; percent += 10) {
    std::snprintf(buffer, sizeof buffer,
                  "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>"
                  "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%d %%</text>\n",
                  kLeft, kWidth - kRight, y(percent / 100.0), y(percent / 100.0), kLeft - 4,
                  y(percent / 100.0) + 4, percent);
    out << buffer;
  }
  for (int level = 100; level <= kLevelCount; level += 100) {
    std::snprintf(buffer, sizeof buffer,
                  "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%d</text>\n", x(level),
                  kHeight - kBottom + 16, level);
    out << buffer;
  }
  std::snprintf(buffer, sizeof buffer,
                "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">level</text>\n",
                (kWidth + kLeft) / 2, kHeight - 6);
  out << buffer;
  auto polyline = [&](const char* colour, const char* dash, auto rateOf) {
    out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-dasharray=\"" << dash
        << "\" points=\"";
    for (int level = 1; level <= kLevelCount; ++level) {
      std::snprintf(buffer, sizeof buffer, "%.1f,%.1f ", x(level), y(rateOf(level)));
      out << buffer;
    }
    out << "\"/>\n";
  };
  polyline("#c33", "4 3", FloorRate);
  polyline("#37c", "none", TargetRate);
  // Drawn after the curves so the dots lie on top. The colour compares the unclamped rate, so a
  // dot held at the bottom edge is still marked against its real floor.
  for (int level = 1; level <= kLevelCount; ++level) {
    if (!stats[level]) continue;
    std::snprintf(buffer, sizeof buffer,
                  "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"1.6\" fill=\"%s\"/>\n", x(level),
                  y(stats[level]->clearRate),
                  stats[level]->clearRate < FloorRate(level) ? "#c33" : "#222");
    out << buffer;
  }
  out << "<text x=\"" << kLeft + 8 << "\" y=\"" << kTop + 12
      << "\"><tspan fill=\"#37c\">— target</tspan>  <tspan fill=\"#c33\">- - floor</tspan>  "
         "<tspan fill=\"#222\">● measured clear rate (fair bot, no boosters)</tspan></text>\n"
      << "</svg>\n";
  return out.str();
}

// The returned text includes the marker itself, so the next run finds it again. A missing file
// reads as empty and yields the marker alone; a page without the marker keeps none of its old
// text.
std::string HandWrittenPart(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string all = text.str();
  std::size_t at = all.find(kHandWritten);
  return at == std::string::npos ? std::string(kHandWritten) + "\n" : all.substr(at);
}

// Flushing before the test brings out errors still held in the buffer, and a failed open shows up
// there too.
bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (out.flush()) return true;
  std::cerr << "levelgen: cannot write " << path.string() << "\n";
  return false;
}

}  // namespace

// Runs are fixed at 1–10, 11–20 and so on, and judged whole even when the range cuts them: 25 to
// 32 weighs the medians of 21–30 and 31–40 but returns only levels within 25–32.
std::vector<int> TooEasyLevels(const fs::path& levelDir, int from, int to, double margin) {
  std::vector<Stats> stats = ReadAllStats(levelDir);
  std::vector<int> levels;
  for (int first = 1; first <= kLevelCount; first += 10) {
    // The 1e-9 keeps rounding error from pushing a median that sits exactly on the tolerance over
    // it, matching the test in RunTable.
    if (BandOf(first) == 0 || first + 9 < from || first > to ||
        Summarise(stats, first, first + 9).median <= RunTrend(first) + kRunTolerance + 1e-9)
      continue;
    for (int level = std::max(first, from); level <= std::min(first + 9, to); ++level)
      if (stats[level] && stats[level]->clearRate > TargetRate(level) + margin)
        levels.push_back(level);
  }
  return levels;
}

int WriteReport(const fs::path& levelDir, const fs::path& docsDir) {
  std::vector<Stats> stats = ReadAllStats(levelDir);
  fs::path md = docsDir / "levels.md";
  std::ostringstream out;
  out << "# The levels' clear rates\n\n"
         "Written by `levelgen --report` from the stats of assets/DM_Level: each level's clear "
         "rate is the fair bot's (it sees what a player sees, no boosters) over seeded deals "
         "dealt as the game deals them, with a Wilson 95 % interval; the peek solver (it sees "
         "every face) says how many of those deals can be cleared at all. A level is hard when "
         "it measures more than "
      << Percent(kHardBelowTrend)
      << " points below the trend; a run of ten meets the curve when its median is within ±"
      << Percent(kRunTolerance) << " points of the trend at its middle.\n\n"
      << "![clear rate against level](levels-rate.svg)\n\n## By band\n\n"
      << BandTable(stats)
      << "\n\"Unsolvable deals\" are the share of the measured deals the peek solver proved "
         "unsolvable: what a player meets with the game's own deal, and what the fair-deal "
         "setting re-deals.\n\n## By run of ten\n\n"
      << RunTable(stats) << "\n"
      << HandWrittenPart(md);
  // The page is written first, and a failure there skips the plot. If only the plot fails, the
  // page has already been replaced.
  if (!WriteText(md, out.str()) || !WriteText(docsDir / "levels-rate.svg", Svg(stats))) return 1;
  std::cout << "levelgen: wrote " << md.string() << " and "
            << (docsDir / "levels-rate.svg").string() << "\n";
  return 0;
}

}  // namespace levelgen
