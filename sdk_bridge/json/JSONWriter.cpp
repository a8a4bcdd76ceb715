/*
 * Walks a node tree recursively and appends its compact JSON text to a string owned by the caller.
 * Write switches on the kind of node, WriteQuoted serves both string values and member names, and
 * WriteNode stands between a container and its entries so that a null pointer comes out as null.
 * Text already in the output string is kept.
 */
#include "sdk_bridge/json/JSONWriter.h"

#include <cmath>

namespace sdk_bridge {

void JSONWriter::WriteQuoted(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void JSONWriter::WriteNode(const JSONObject::Ptr& node, std::string& out) {
  if (node)
    Write(*node, out);
  else
    out += "null";
}

void JSONWriter::Write(const JSONObject& value, std::string& out) {
  switch (value.m_Type) {
    case JSONType::Null:
      out += "null";
      return;
    case JSONType::Bool:
      out += value.m_Bool ? "true" : "false";
      return;
    // For non-finite values m_ScalarText holds words such as NaN, which a JSON reader would
    // reject.
    case JSONType::Number:
      // JSON has no text for NaN or the infinities.
      out += std::isfinite(value.m_Number) ? *value.m_ScalarText : "null";
      return;
    case JSONType::String:
      WriteQuoted(value.m_ScalarText.value_or(""), out);
      return;
    case JSONType::Object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.m_Object) {
        if (!first) out += ',';
        first = false;
        WriteQuoted(key, out);
        out += ':';
        WriteNode(member, out);
      }
      out += '}';
      return;
    }
    case JSONType::Array: {
      out += '[';
      bool first = true;
      for (const auto& element : value.m_Array) {
        if (!first) out += ',';
        first = false;
        WriteNode(element, out);
      }
      out += ']';
      return;
    }
  }
}

}  // namespace sdk_bridge
