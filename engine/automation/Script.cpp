#include "engine/automation/Script.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

namespace engine {
namespace {

std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// Splits off the first word (or double-quoted phrase); returns it and leaves the rest in `rest`.
std::optional<std::string> NextWord(std::string& rest) {
  rest = Trim(rest);
  if (rest.empty()) return std::nullopt;
  std::string word;
  if (rest.front() == '"') {
    std::size_t close = rest.find('"', 1);
    if (close == std::string::npos) return std::nullopt;
    word = rest.substr(1, close - 1);
    rest = rest.substr(close + 1);
  } else {
    std::size_t space = rest.find_first_of(" \t");
    word = rest.substr(0, space);
    rest = space == std::string::npos ? std::string{} : rest.substr(space);
  }
  return word;
}

std::optional<double> Number(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string Unquote(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

using Kind = ScriptCommand::Kind;

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(const std::string& text) {
  static const std::map<std::string, Kind> kKinds = {
      {"wait", Kind::Wait},
      {"waitfor", Kind::WaitFor},
      {"tap", Kind::Tap},
      {"tapat", Kind::TapAt},
      {"drag", Kind::Drag},
      {"key", Kind::Key},
      {"type", Kind::Type},
      {"screenshot", Kind::Screenshot},
      {"expect-active", Kind::ExpectActive},
      {"expect-inactive", Kind::ExpectInactive},
      {"expect-text", Kind::ExpectText},
      {"quit", Kind::Quit},
  };
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
    std::string line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      return ScriptError{"line " + std::to_string(lineNo) + ": " + why + ": " + line};
    };
    std::string rest = line;
    std::string word = *NextWord(rest);
    auto kind = kKinds.find(word);
    if (kind == kKinds.end()) return fail("unknown command '" + word + "'");
    ScriptCommand c{kind->second, lineNo, line, {}, {}, 0, 0, 0, 0, 0};
    auto needName = [&]() -> bool {
      auto n = NextWord(rest);
      if (!n || n->empty()) return false;
      c.name = *n;
      return true;
    };
    auto needNumber = [&](double& out, bool positiveOrZero) -> bool {
      auto w = NextWord(rest);
      auto n = w ? Number(*w) : std::nullopt;
      if (!n || (positiveOrZero && *n < 0)) return false;
      out = *n;
      return true;
    };
    switch (c.kind) {
      case Kind::Wait:
        if (!needNumber(c.number, true)) return fail("wait needs seconds");
        break;
      case Kind::WaitFor:
        if (!needName()) return fail("waitfor needs an object name");
        c.number = 10;
        if (!Trim(rest).empty() && !needNumber(c.number, true)) return fail("bad timeout");
        break;
      case Kind::Tap:
      case Kind::ExpectActive:
      case Kind::ExpectInactive:
        if (!needName()) return fail(word + " needs an object name");
        break;
      case Kind::Key:
      case Kind::Screenshot:
        if (!needName()) return fail(word + " needs an argument");
        break;
      case Kind::TapAt:
        if (!needNumber(c.number, true) || !needNumber(c.number2, true))
          return fail("tapat needs X and Y in pixels");
        break;
      case Kind::Drag:
        if (!needNumber(c.number, true) || !needNumber(c.number2, true) || !needNumber(c.x2, true) ||
            !needNumber(c.y2, true))
          return fail("drag needs X1 Y1 X2 Y2 in pixels");
        c.seconds = 0.3;
        if (!Trim(rest).empty() && (!needNumber(c.seconds, true) || c.seconds <= 0))
          return fail("bad drag duration");
        break;
      case Kind::Type:
        c.text = Unquote(Trim(rest));
        rest.clear();
        break;
      case Kind::ExpectText:
        if (!needName()) return fail("expect-text needs an object name");
        c.text = Unquote(Trim(rest));
        rest.clear();
        break;
      case Kind::Quit:
        break;
    }
    if (!Trim(rest).empty()) return fail("unexpected '" + Trim(rest) + "'");
    commands.push_back(std::move(c));
  }
  return commands;
}

}  // namespace engine
