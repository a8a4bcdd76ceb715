#pragma once
// The reader behind JSONObject's text constructor. Private to the JSON code. It keeps the
// containers it is inside on a heap stack of its own, so that the thread's stack does not grow
// with the nesting of the text.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
  /// A container being read, and for an object the key of the member whose value comes next.
  struct Open {
    JSONObject container;
    std::string key;
  };

  /// Reads a scalar, or opens a container (pushed onto `open`); a container closed at once,
  /// such as "[]", is read as a whole. Returns the value read, or nullopt for an opened one.
  std::optional<JSONObject> ReadValueOrOpen(std::vector<Open>& open);
  JSONObject ReadScalar();
  /// The next member's key and the ':' after it, into `object`.
  void ReadKey(Open& object);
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
