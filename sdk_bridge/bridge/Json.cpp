/*
 * Builds JSON text by appending to one string, with no document tree in between. Object walks its
 * list in pairs, taking each key through KeyText and each value through AppendTo, which uses
 * Escape for strings.
 */
#include "sdk_bridge/bridge/Json.h"

#include <cmath>

#include "sdk_bridge/json/NumberText.h"

namespace sdk_bridge {

std::string Json::Value::KeyText() const {
  // Strings return early because AppendTo would add quotes, and Object already writes those around
  // the key.
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  std::string out;
  AppendTo(out);
  return out;
}

void Json::Value::AppendTo(std::string& out) const {
  if (const auto* text = std::get_if<std::string>(&value_)) {
    out += '"';
    out += Escape(*text);
    out += '"';
  } else if (const auto* flag = std::get_if<bool>(&value_)) {
    out += *flag ? "true" : "false";
  } else if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
    out += std::to_string(*integer);
  } else if (const auto* number = std::get_if<double>(&value_)) {
    // JSON has no NaN or infinity, so these become null.
    out += std::isfinite(*number) ? FormatRoundTrip(*number) : "null";
  } else {
    out += "null";
  }
}

std::string Json::Object(std::initializer_list<Value> pairs) {
  std::string out = "{";
  const Value* items = pairs.begin();
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    if (i > 0) out += ',';
    out += '"';
    out += items[i].KeyText();
    out += "\":";
    // An odd count leaves the last key alone: {"a", 1, "b"} gives {"a":1,"b":null}.
    if (i + 1 < pairs.size())
      items[i + 1].AppendTo(out);
    else
      out += "null";
  }
  out += '}';
  return out;
}

std::string Json::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A single pass over the input, so a backslash added for a quote is not itself escaped again.
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace sdk_bridge
