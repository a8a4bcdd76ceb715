/*
 * Turns the argument list into a CommandLine of options, or into one message about the first
 * problem met. ParseCommandLine builds two tables keyed by flag, one for flags that take a value
 * and one for plain switches, then walks the arguments once from left to right. A value goes to
 * its setter, which parses it, checks its range and writes straight into the result, or returns
 * the error text. The rule that ties options to --autoplay is checked after the walk, so the order
 * of the flags does not affect it.
 */
#include "game/cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

namespace game {
namespace {

// Window sides: the smallest the layouts handle and the largest a real screen has (a frame of
// 8192x8192 is 256 MB of pixels).
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
constexpr int kLevelCount = 1000;
// The longest run --seconds may ask for: a day of game time.
constexpr double kMaxSeconds = 24 * 60 * 60;

// A whole number, or a finite decimal one; nullopt for anything else ("12x", "inf", "nan").
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must stop at the very end of the text: "12x" yields 12 but stops at the x, so it is
  // refused. Empty text, a leading space and a leading '+' fail as invalid, and a number too large
  // for T gives an out-of-range error instead of wrapping.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars reads "inf" and "nan" as valid floating-point input, so they are turned away here.
  // Whole-number types drop this test at compile time.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Splits at the first 'x' and writes the two outputs only once both sides have passed, so a
// refused size leaves them as they were. "540x960" gives 540 and 960; "540x" fails on its empty
// second half, and "100x200x300" fails because "200x300" is not a number.
bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto w = ParseNumber<int>(text.substr(0, x));
  auto h = ParseNumber<int>(text.substr(x + 1));
  if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace

// The limits and defaults in this text are typed by hand. A change to kLevelCount, kMinSide,
// kMaxSide or the default window size has to be repeated here.
std::string CommandLineUsage() {
  return "usage: orchard-trio [options]\n"
         "  --headless          no window: simulated clock, software rendering, no audio device\n"
         "  --frames N          quit after N frames\n"
         "  --seconds S         quit after S seconds of game time\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --data-dir DIR      persistent data directory\n"
         "  --seed N            seed every random choice\n"
         "  --scene NAME        open scene NAME instead of the first one (PreLoad, which goes on\n"
         "                      through LoadScene to level 1 or the Menu). The game's scenes\n"
         "                      (Play, Menu, ServicesLab, SelectionLab, Prototype) sign in to\n"
         "                      the services first, as the game does; the demos (EngineDemo,\n"
         "                      SdkSample, UIDemo) do not\n"
         "  --level N           with --scene Play: play level N (1-1000)\n"
         "  --script FILE       run an automation script, then quit (with --autoplay, both\n"
         "                      act and the first to finish ends the run)\n"
         "  --autoplay          a bot plays through real pointer input; one JSON line per "
         "finished\n"
         "                      level on stdout: "
         "{\"level\":N,\"result\":\"won\",\"taps\":T,\"stars\":S,\"seconds\":X}\n"
         "  --boosters          with --autoplay: the bot may use undo, suggest and shuffle\n"
         "  --levels N          with --autoplay: quit after N finished levels, won or lost "
         "(default 1);\n"
         "                      the bot goes on through the result popups\n"
         "  --log               keep the diagnostic log on\n"
         "  --fps               show the frame-rate display\n"
         "  --size WxH          window size in pixels, 64 to 8192 a side (default 540x960)\n"
         "  --help              this text\n";
}

std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
  // The setters and switches below hold references and pointers into this object, so it is
  // declared before them and must outlive both tables.
  CommandLine cl;
  using Setter = std::function<std::optional<std::string>(const std::string&)>;
  auto positiveInt = [](std::optional<int>& out, const char* what) {
    // The returned setter refers to the caller's field itself, not to a copy, and remains usable
    // after positiveInt has returned.
    return [&out, what](const std::string& v) -> std::optional<std::string> {
      auto n = ParseNumber<int>(v);
      if (!n || *n <= 0)
        return std::string(what) + " needs a positive whole number, not '" + v + "'";
      out = *n;
      return std::nullopt;
    };
  };
  auto text = [](std::string& out) {
    return [&out](const std::string& v) -> std::optional<std::string> {
      out = v;
      return std::nullopt;
    };
  };
  const std::map<std::string, Setter> valued = {
      {"--frames", positiveInt(cl.frames, "--frames")},
      {"--levels", positiveInt(cl.levels, "--levels")},
      {"--level",
       [&](const std::string& v) -> std::optional<std::string> {
         auto n = ParseNumber<int>(v);
         if (!n || *n < 1 || *n > kLevelCount)
           return "--level needs a level from 1 to " + std::to_string(kLevelCount) + ", not '" + v +
                  "'";
         cl.level = *n;
         return std::nullopt;
       }},
      {"--seconds",
       [&](const std::string& v) -> std::optional<std::string> {
         auto s = ParseNumber<double>(v);
         // Zero is refused and exactly 86400 is accepted.
         if (!s || !(*s > 0) || *s > kMaxSeconds)
           return "--seconds needs a number of seconds above 0 and at most 86400 (one day), not '" +
                  v + "'";
         cl.seconds = *s;
         return std::nullopt;
       }},
      {"--seed",
       [&](const std::string& v) -> std::optional<std::string> {
         // For an unsigned type from_chars does not accept a minus sign, so "-1" is an error
         // rather than a huge seed. Zero is a valid seed.
         auto s = ParseNumber<std::uint64_t>(v);
         if (!s) return "--seed needs a non-negative whole number, not '" + v + "'";
         cl.seed = *s;
         return std::nullopt;
       }},
      {"--size",
       [&](const std::string& v) -> std::optional<std::string> {
         if (!ParseSize(v, cl.width, cl.height))
           return "--size needs WIDTHxHEIGHT with each side from " + std::to_string(kMinSide) +
                  " to " + std::to_string(kMaxSide) + ", such as 540x960, not '" + v + "'";
         return std::nullopt;
       }},
      {"--screenshot", text(cl.screenshot)},
      {"--data-dir", text(cl.dataDir)},
      {"--scene", text(cl.scene)},
      {"--script", text(cl.script)},
  };
  const std::map<std::string, bool*> switches = {
      {"--headless", &cl.headless}, {"--log", &cl.log},           {"--fps", &cl.fps},
      {"--help", &cl.help},         {"--autoplay", &cl.autoplay}, {"--boosters", &cl.boosters}};

  // A repeated flag is not an error: a later value overwrites the earlier one.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto s = switches.find(arg); s != switches.end()) {
      *s->second = true;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) return CommandLineError{"unknown option '" + arg + "' (try --help)"};
    // The next argument is taken as the value whatever it looks like, so "--frames --log"
    // complains that '--log' is not a positive whole number. An empty argument counts as a missing
    // value.
    if (i + 1 >= args.size() || args[i + 1].empty())
      return CommandLineError{arg + " needs a value (try --help)"};
    // The increment consumes the value, so the loop does not go on to read it as a flag.
    if (auto problem = v->second(args[++i])) return CommandLineError{*problem};
  }
  if (!cl.autoplay && (cl.boosters || cl.levels))
    return CommandLineError{std::string(cl.boosters ? "--boosters" : "--levels") +
                            " only acts with --autoplay: add --autoplay"};
  return cl;
}

}  // namespace game
