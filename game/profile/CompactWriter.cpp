/*
 * Walks a JSON tree recursively and appends its text to one shared output string. Keys and string
 * values pass through the same fast path, which copies plain text between quotes and leaves the
 * rest to dump(). Containers place a comma before each member but the first.
 */
#include "game/profile/CompactWriter.h"

#include <charconv>

namespace game {
namespace {

// Printable ASCII other than the two characters that are escaped.
bool IsPlain(const std::string& text) {
  // The bytes are read as unsigned because a signed char would make UTF-8 bytes negative.
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
  return true;
}

void AppendString(const std::string& text, std::string& out) {
  if (!IsPlain(text)) {
    // dump() does the escaping here and throws on invalid UTF-8.
    out += Json(text).dump();
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

template <class Integer>
void AppendInteger(Integer value, std::string& out) {
  // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
  // room.
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void Append(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendString(it.key(), out);
        out += ':';
        Append(it.value(), out);
      }
      out += '}';
      break;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& element : value) {
        if (!first) out += ',';
        first = false;
        Append(element, out);
      }
      out += ']';
      break;
    }
    case Json::value_t::string:
      AppendString(value.get_ref<const std::string&>(), out);
      break;
    case Json::value_t::number_integer:
      AppendInteger(value.get<std::int64_t>(), out);
      break;
    // Unsigned numbers have their own case because values above INT64_MAX would turn negative as
    // int64_t.
    case Json::value_t::number_unsigned:
      AppendInteger(value.get<std::uint64_t>(), out);
      break;
    default:  // floats, booleans, null, binary: exactly as dump() writes them
      out += value.dump();
      break;
  }
}

}  // namespace

std::string CompactWriter::Write(const Json& value) {
  std::string out;
  out.reserve(4096);
  Append(value, out);
  return out;
}

}  // namespace game
