#pragma once
// The command line of orchard-trio. Parsing never exits the process: it returns the options
// or one line that says what is wrong, so main decides the exit status (2 for a bad flag).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct CommandLine {
  bool headless = false;
  std::optional<int> frames;      ///< quit after this many frames
  std::optional<double> seconds;  ///< quit after this much game time
  std::string screenshot;         ///< PNG of the last frame
  std::string dataDir;            ///< persistent data directory
  std::optional<std::uint64_t> seed;
  std::string scene;  ///< open this scene instead of the usual next one
  std::optional<int> level;
  std::string script;         ///< automation script to run, then quit
  bool autoplay = false;      ///< the bot plays through real pointer input
  bool boosters = false;      ///< with autoplay: the bot may use undo, suggest and shuffle
  std::optional<int> levels;  ///< with autoplay: quit after this many finished levels
  bool log = false;
  bool fps = false;
  int width = 540;
  int height = 960;
  bool help = false;
};

struct CommandLineError {
  std::string message;  ///< one line, without the program name
};

/// Parses argv[1…]. Returns the options or the first problem found.
std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

/// The text that --help prints.
std::string CommandLineUsage();

}  // namespace game
