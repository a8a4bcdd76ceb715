#pragma once
// The recursive-descent reader behind JSONObject's text constructor. Private to the JSON code.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {

/// A syntax error at a byte position of the text; the text constructor turns it into the
/// empty object.
class JSONReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JSONReader {
 public:
  explicit JSONReader(std::string_view text) : text_(text) {}

  /// Reads the first value of non-blank text; throws JSONReadError when it is malformed or
  /// nested deeper than JSONObject::kMaxDepth.
  JSONObject ReadDocument();

 private:
  /// One value, or nullopt at the end of the text.
  std::optional<JSONObject> ReadValue(int depth);
  /// One value as a shared node; the end of the text gives the null node.
  JSONObject::Ptr ReadNode(int depth);
  JSONObject ReadObject(int depth);
  JSONObject ReadArray(int depth);
  JSONObject ReadNumber();
  std::string ReadString();
  void AppendEscape(std::string& out, std::size_t& highSurrogateEnd, unsigned& highSurrogate);
  bool Matches(std::string_view word) const;
  void SkipWhitespace();
  bool AtEnd() const { return pos_ >= text_.size(); }
  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void FailAt(std::string_view what) const;

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace sdk_bridge
