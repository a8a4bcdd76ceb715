/*
 * Turns JSON text into a tree of nodes in one forward pass over pos_. ReadDocument alternates
 * between reading a value or opening a container, and attaching finished values to the innermost
 * open container, until a value finishes with none open. The scalar readers expect pos_ on the
 * first character of their token and leave it just past the last. An error is thrown as
 * JSONReadError and abandons the whole read.
 */
#include "sdk_bridge/json/JSONReader.h"

#include <charconv>

#include "engine/text/Utf8.h"
#include "sdk_bridge/json/NumberText.h"

namespace sdk_bridge {
namespace {

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void JSONReader::Fail(std::string_view what) const { throw JSONReadError(std::string(what)); }

void JSONReader::FailAt(std::string_view what) const {
  throw JSONReadError(std::string(what) + std::to_string(pos_));
}

void JSONReader::SkipWhitespace() {
  while (!AtEnd() && IsWhitespace(text_[pos_])) ++pos_;
}

// substr shortens itself near the end of the text, so a cut-off word simply compares unequal. What
// follows the word is left for the caller's next step to judge.
bool JSONReader::Matches(std::string_view word) const {
  return text_.substr(pos_, word.size()) == word;
}

JSONObject JSONReader::ReadDocument() {
  std::vector<Open> open;  // outermost first
  for (;;) {
    std::optional<JSONObject> value = ReadValueOrOpen(open);
    if (!value) {
      if (open.empty()) return JSONObject();  // blank text
      continue;                               // a container was opened: read its first value
    }
    // Adds the value to its container, then closes every container that ends here.
    for (;;) {
      if (open.empty()) return std::move(*value);
      Open& inner = open.back();
      JSONObject& container = inner.container;
      // Nulls share one node instead of allocating a new one each time.
      JSONObject::Ptr node = value->IsNull()
                                 ? JSONObject::Null()
                                 : std::make_shared<const JSONObject>(std::move(*value));
      // A repeated key overwrites the earlier value: {"a":1,"a":2} leaves one member holding 2.
      bool isObject = container.IsObject();
      if (isObject)
        container.m_Object.Set(std::move(inner.key), std::move(node));
      else
        container.m_Array.push_back(std::move(node));
      SkipWhitespace();
      if (AtEnd()) Fail(isObject ? "unterminated object" : "unterminated array");
      char c = text_[pos_++];
      // A comma promises another entry. For an object the key is read now, because ReadValueOrOpen
      // reads only the value; a trailing comma therefore fails, in ReadKey for objects and in
      // ReadScalar for arrays.
      if (c == ',') {
        if (isObject) ReadKey(inner);
        break;
      }
      if (c != (isObject ? '}' : ']')) {
        // Steps back so that the reported position is that of the unexpected character.
        --pos_;
        FailAt(isObject ? "expected ',' or '}' at " : "expected ',' or ']' at ");
      }
      // Moved out before pop_back destroys it, then attached to its parent in the next round. In
      // [[1]], the first ']' makes [1] the current value and the second completes the outer array
      // around it.
      value = std::move(container);
      open.pop_back();
    }
  }
}

std::optional<JSONObject> JSONReader::ReadValueOrOpen(std::vector<Open>& open) {
  SkipWhitespace();
  if (AtEnd()) {
    // nullopt has two meanings, blank text or a container just opened; ReadDocument tells them
    // apart by whether the stack is empty.
    if (open.empty()) return std::nullopt;
    Fail(open.back().container.IsObject() ? "unterminated object" : "unterminated array");
  }
  char c = text_[pos_];
  if (c != '{' && c != '[') return ReadScalar();
  // Checked before the push and before the test for an empty container: 128 open containers are
  // accepted, and one more bracket fails even as [].
  if (open.size() >= static_cast<std::size_t>(JSONObject::kMaxDepth)) Fail("nesting too deep");
  ++pos_;
  JSONObject container(JSONObject::NullTag{});
  container.m_Type = c == '{' ? JSONType::Object : JSONType::Array;
  SkipWhitespace();
  // An empty container is returned whole and not pushed, so ReadKey can insist on a key whenever
  // it is called.
  if (!AtEnd() && text_[pos_] == (c == '{' ? '}' : ']')) {
    ++pos_;
    return container;
  }
  open.push_back({std::move(container), {}});
  if (c == '{') ReadKey(open.back());
  return std::nullopt;
}

void JSONReader::ReadKey(Open& object) {
  SkipWhitespace();
  if (AtEnd() || text_[pos_] != '"') FailAt("expected object key at ");
  object.key = ReadString();
  SkipWhitespace();
  if (AtEnd() || text_[pos_] != ':') FailAt("expected ':' at ");
  ++pos_;
}

JSONObject JSONReader::ReadScalar() {
  char c = text_[pos_];
  if (c == '"') return JSONObject::StringNode(ReadString());
  if (c == '-' || IsDigit(c)) return ReadNumber();
  if (c == 't' && Matches("true")) {
    pos_ += 4;
    return JSONObject(true);
  }
  if (c == 'f' && Matches("false")) {
    pos_ += 5;
    return JSONObject(false);
  }
  if (c == 'n' && Matches("null")) {
    pos_ += 4;
    return JSONObject(JSONObject::NullTag{});
  }
  FailAt("unexpected token at ");
}

JSONObject JSONReader::ReadNumber() {
  std::size_t start = pos_;
  auto skipDigits = [this] {
    while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
  };
  if (text_[pos_] == '-') ++pos_;
  // Digit runs may be empty here, since ParseInvariantDouble has the final say: "-" and "1e" are
  // collected and then refused.
  skipDigits();
  if (!AtEnd() && text_[pos_] == '.') {
    ++pos_;
    skipDigits();
  }
  if (!AtEnd() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    skipDigits();
  }
  std::string_view accepted = text_.substr(start, pos_ - start);
  std::optional<double> value = ParseInvariantDouble(accepted);
  // A number too large for a double, such as 1e999, also ends up here and fails the whole
  // document.
  if (!value) Fail("invalid number: " + std::string(accepted));
  return JSONObject(*value);
}

std::string JSONReader::ReadString() {
  std::string out;
  // Where the last escaped high surrogate ends in `out`, so that an escaped low surrogate right
  // after it joins it into one character.
  std::size_t highSurrogateEnd = std::string::npos;
  unsigned highSurrogate = 0;
  ++pos_;
  while (!AtEnd()) {
    // Bytes other than the quote and the backslash are copied unchanged, so raw UTF-8 and raw line
    // breaks pass through.
    char c = text_[pos_++];
    if (c == '"') return out;
    if (c == '\\')
      AppendEscape(out, highSurrogateEnd, highSurrogate);
    else
      out += c;
  }
  Fail("unterminated string");
}

void JSONReader::AppendEscape(std::string& out, std::size_t& highSurrogateEnd,
                              unsigned& highSurrogate) {
  if (AtEnd()) Fail("unterminated escape");
  char c = text_[pos_++];
  switch (c) {
    case '"':
      out += '"';
      return;
    case '/':
      out += '/';
      return;
    case '\\':
      out += '\\';
      return;
    case 'b':
      out += '\b';
      return;
    case 'f':
      out += '\f';
      return;
    case 'n':
      out += '\n';
      return;
    case 'r':
      out += '\r';
      return;
    case 't':
      out += '\t';
      return;
    case 'u':
      break;
    default:
      Fail(std::string("invalid escape \\") + c);
  }
  // pos_ is at most text_.size(), so the subtraction cannot wrap around.
  if (text_.size() - pos_ < 4) Fail("truncated \\u escape");
  unsigned unit = 0;
  const char* digits = text_.data() + pos_;
  auto parsed = std::from_chars(digits, digits + 4, unit, 16);
  // from_chars stops at the first character that is not a hex digit, so the end pointer must be
  // checked too: 12G4 parses only 12.
  if (parsed.ec != std::errc() || parsed.ptr != digits + 4) Fail("invalid \\u escape");
  pos_ += 4;

  bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
  if (isLow && highSurrogateEnd == out.size()) {
    out.resize(out.size() - 3);  // the high surrogate's three bytes
    engine::utf8::Append(out, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
    highSurrogateEnd = std::string::npos;
    return;
  }
  engine::utf8::Append(out, unit);
  // A second high surrogate in a row replaces the first as the candidate for joining.
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    highSurrogateEnd = out.size();
    highSurrogate = unit;
  }
}

}  // namespace sdk_bridge
