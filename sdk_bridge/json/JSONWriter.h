#pragma once
// The compact writer behind JSONObject::ToString. Private to the JSON code.

#include <string>
#include <string_view>

#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {

class JSONWriter {
 public:
  /// Appends the compact text of `value` to `out`.
  static void Write(const JSONObject& value, std::string& out);
  /// Appends `text` quoted, with backslash, quote and every control character escaped.
  static void WriteQuoted(std::string_view text, std::string& out);

 private:
  static void WriteNode(const JSONObject::Ptr& node, std::string& out);
};

}  // namespace sdk_bridge
