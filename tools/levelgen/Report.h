#pragma once
// The designer's view of the measured levels: docs/levels.md with the clear rates by band and
// by run of ten against the target curve, and docs/levels-rate.svg, the rate of every level
// plotted over the target.

#include <filesystem>
#include <vector>

namespace levelgen {

/// Reads the stats of `levelDir`'s files and writes `docsDir`/levels.md and levels-rate.svg.
/// Text after the line kHandWritten in an existing levels.md is kept. Returns 0, or 1 with a
/// line on stderr when a file cannot be written.
int WriteReport(const std::filesystem::path& levelDir, const std::filesystem::path& docsDir);

/// The levels of from–to in runs of ten (past the first band) whose median lies above the
/// trend's tolerance that measure more than `margin` above their target, in order.
std::vector<int> TooEasyLevels(const std::filesystem::path& levelDir, int from, int to,
                               double margin);

inline constexpr const char* kHandWritten = "<!-- written by hand below this line -->";

}  // namespace levelgen
