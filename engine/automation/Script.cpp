/*
 * Parses an automation script, one command per line, into a list of ScriptCommand or the first
 * error with its line number. ParseScript splits and screens the lines, ParseLine chooses the
 * arguments by command, and Words takes them off the line from left to right. Words and ParseLine
 * report trouble by throwing LineProblem, which ParseScript catches, so the exception does not
 * reach callers. FormatScriptNumber and SafeExcerpt keep numbers and foreign text readable in
 * messages.
 */
#include "engine/automation/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "engine/automation/ScriptKeys.h"

namespace engine {
namespace {

// The longest wait or timeout a script may ask for: a day of game time.
constexpr double kMaxSeconds = 24 * 60 * 60;

using Kind = ScriptCommand::Kind;

// What is wrong with the line being parsed; caught by ParseScript and given its line number.
struct LineProblem {
  std::string message;
};

// Stripping '\r' lets scripts with Windows line endings parse like the others.
std::string_view Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Tab and carriage return are allowed, as Trim handles them. Taking an unsigned char keeps UTF-8
// bytes, 0x80 and up, from looking like negative control codes.
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r') || c == 0x7f; }

// The words of one line after its command: plain words or double-quoted phrases.
class Words {
 public:
  Words(std::string_view command, std::string_view rest) : command_(command), rest_(rest) {}

  /// The next word, or nullopt at the end of the line.
  std::optional<std::string> Next() {
    // Leading blanks must go first, or the word found below would be empty.
    rest_ = Trim(rest_);
    if (rest_.empty()) return std::nullopt;
    if (rest_.front() == '"') {
      std::size_t close = rest_.find('"', 1);
      if (close == std::string_view::npos) throw Unterminated();
      // A quoted word may be empty: "" returns an empty string, not nullopt, so callers that need
      // content check for both.
      std::string word(rest_.substr(1, close - 1));
      rest_.remove_prefix(close + 1);
      return word;
    }
    std::size_t space = std::min(rest_.find_first_of(" \t"), rest_.size());
    std::string word(rest_.substr(0, space));
    rest_.remove_prefix(space);
    return word;
  }

  /// An object name or path that must be there.
  std::string Name() {
    auto word = Next();
    if (!word || word->empty()) throw LineProblem{command_ + " needs an object name"};
    return *word;
  }

  /// A wait or timeout in seconds: finite, from 0 to a day.
  double Seconds() {
    auto word = Next();
    if (!word) throw LineProblem{command_ + " needs a number of seconds"};
    auto n = Number(*word);
    // Zero passes here; a command that needs a positive time must check that itself, as drag does.
    if (!n || *n < 0 || *n > kMaxSeconds)
      throw LineProblem{command_ + " needs seconds from 0 to " + FormatScriptNumber(kMaxSeconds) +
                        " (one day), not '" + *word + "'"};
    return *n;
  }

  /// A screen coordinate in pixels: finite and not negative.
  double Pixels(const char* usage) {
    // A missing word and a bad number take the same error path; the offending word is quoted only
    // if there was one.
    auto word = Next();
    auto n = word ? Number(*word) : std::nullopt;
    if (!n || *n < 0)
      throw LineProblem{command_ + " needs " + usage + " in pixels" +
                        (word ? ", not '" + *word + "'" : std::string())};
    return *n;
  }

  /// The rest of the line as text; one pair of surrounding quotes is taken off.
  std::string Text() {
    // Takes everything and leaves rest_ empty, so a later End() passes. Only the outer quotes go:
    // "say "hi" now" becomes say "hi" now, while unquoted text is kept as written.
    std::string_view text = Trim(std::exchange(rest_, {}));
    if (text.empty() || text.front() != '"') return std::string(text);
    // A lone quote is both the first and the last character, so the size check is what catches it.
    if (text.size() < 2 || text.back() != '"') throw Unterminated();
    return std::string(text.substr(1, text.size() - 2));
  }

  bool AtEnd() const { return Trim(rest_).empty(); }

  /// Refuses anything left on the line.
  void End() {
    if (!AtEnd())
      throw LineProblem{"unexpected '" + std::string(Trim(rest_)) + "' after " + command_};
  }

 private:
  static LineProblem Unterminated() {
    return LineProblem{"unterminated quote: a \" that nothing closes"};
  }
  static std::optional<double> Number(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be a number, so "5s" fails although from_chars reads the 5. It also
    // accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  }

  std::string command_;
  // A view into the script's text, valid only while that text lives; each read shortens it from
  // the front.
  std::string_view rest_;
};

// Expects a trimmed, non-empty line, so that the command starts at its first character. Throws
// LineProblem on any mistake.
ScriptCommand ParseLine(std::string_view line, int lineNo) {
  // std::less<> allows a lookup by string_view without building a string. The match is exact, so
  // "Tap" is an unknown command.
  static const std::map<std::string, Kind, std::less<>> kKinds = {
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
      {"list", Kind::List},
      {"quit", Kind::Quit},
  };
  std::string_view command = line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
  auto kind = kKinds.find(command);
  if (kind == kKinds.end()) throw LineProblem{"unknown command '" + std::string(command) + "'"};
  Words words(command, line.substr(command.size()));
  ScriptCommand c{kind->second, lineNo, std::string(line), {}, {}, 0, 0, 0, 0, 0};
  switch (c.kind) {
    case Kind::Wait:
      c.number = words.Seconds();
      break;
    case Kind::WaitFor:
      c.name = words.Name();
      // Without a timeout, waitfor gets 10 seconds.
      c.number = words.AtEnd() ? 10 : words.Seconds();
      break;
    case Kind::Tap:
    case Kind::ExpectActive:
    case Kind::ExpectInactive:
      c.name = words.Name();
      break;
    case Kind::Key: {
      auto key = words.Next();
      if (!key) throw LineProblem{"key needs a key name (" + ScriptKeyList() + ")"};
      // Key names are matched in lower case, so a script may write them in any case. The unsigned
      // char matters because tolower is undefined for negative values.
      std::transform(key->begin(), key->end(), key->begin(),
                     [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
      if (!IsScriptKey(*key))
        throw LineProblem{"no key named '" + *key + "'; keys: " + ScriptKeyList()};
      c.name = *key;
      break;
    }
    case Kind::Screenshot: {
      auto file = words.Next();
      if (!file || file->empty()) throw LineProblem{"screenshot needs a file name"};
      c.name = *file;
      break;
    }
    case Kind::TapAt:
      // The arguments are consumed in the order of these calls, so they must follow the order in
      // the usage text.
      c.number = words.Pixels("X and Y");
      c.number2 = words.Pixels("X and Y");
      break;
    case Kind::Drag:
      c.number = words.Pixels("X1 Y1 X2 Y2");
      c.number2 = words.Pixels("X1 Y1 X2 Y2");
      c.x2 = words.Pixels("X1 Y1 X2 Y2");
      c.y2 = words.Pixels("X1 Y1 X2 Y2");
      // The duration is optional, 0.3 seconds by default; a written 0 gets through Seconds() and
      // is refused on the next line.
      c.seconds = words.AtEnd() ? 0.3 : words.Seconds();
      if (c.seconds <= 0) throw LineProblem{"drag needs a duration above 0 seconds"};
      break;
    case Kind::Type:
      c.text = words.Text();
      break;
    case Kind::ExpectText:
      c.name = words.Name();
      // The text may be missing, which leaves an empty string to expect.
      c.text = words.Text();
      break;
    case Kind::List:
      if (!words.AtEnd()) c.name = words.Name();
      break;
    case Kind::Quit:
      break;
  }
  // Applies to every command: "quit now" fails with "unexpected 'now' after quit".
  words.End();
  return c;
}

}  // namespace

// Stops at the first bad line and returns only its error, so a script with a mistake yields no
// commands at all.
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first command's name.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<ScriptCommand> commands;
  int lineNo = 1;
  // The line number advances in the loop header, so blank and comment lines, which use continue,
  // are counted too.
  for (std::size_t start = 0; start < text.size(); ++lineNo) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    // Checked before comments are skipped, so a control byte is refused even in a line that starts
    // with '#'.
    if (auto bad = std::find_if(raw.begin(), raw.end(), [](char c) { return IsControl(c); });
        bad != raw.end()) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(*bad));
      return ScriptError{lineNo, std::string("not a text script: control byte ") + code + " in \"" +
                                     SafeExcerpt(raw) + "\""};
    }
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    try {
      commands.push_back(ParseLine(line, lineNo));
    } catch (const LineProblem& problem) {
      return ScriptError{lineNo, problem.message};
    }
  }
  return commands;
}

std::string FormatScriptNumber(double value) {
  char buffer[32];
  // Writes the shortest text that reads back as the same value, such as 0.3 and not 0.299999.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The limit counts bytes of the input; escapes can make the result longer, since one byte may
// become four characters.
std::string SafeExcerpt(std::string_view text, std::size_t limit, bool keepNonAscii) {
  if (keepNonAscii)  // cut between characters, not inside one
    while (limit < text.size() && limit > 0 &&
           (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
      --limit;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // The backslash is escaped as well, so a literal \x41 in the text cannot be mistaken for an
    // escape made here.
    if ((c >= 0x20 && c < 0x7f && c != '\\') || (keepNonAscii && c >= 0x80)) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace engine
