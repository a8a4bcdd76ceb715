#pragma once
// The bridge's own JSON value. Nodes are immutable once built and shared freely through
// `JSONObject::Ptr`; a null `Ptr` means "no value" (a missing member or element), while the
// JSON literal null is the shared `Null()` node.
//
// Reading is tolerant: the text constructor never throws. Missing, blank or unreadable text, and
// text nested deeper than `kMaxDepth`, reads as the empty object; text after the first complete
// value is ignored. Every accessor is total: a value of the wrong kind answers none, 0, false or
// an empty sequence. Strings are UTF-8; a \u escape adds its UTF-16 code unit, and an escaped
// surrogate pair becomes the one character it encodes.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk_bridge/json/JSONMap.h"

namespace sdk_bridge {

enum class JSONType : std::int32_t {
  Null = 0,
  Bool = 1,
  Number = 2,
  String = 3,
  Object = 4,
  Array = 5
};

class JSONObject {
 public:
  using Ptr = std::shared_ptr<const JSONObject>;
  using Array = std::vector<Ptr>;

  /// Deepest nesting of objects and arrays the reader accepts: as deep as the SDK's own reader
  /// goes. Reading does not recurse, but writing and destroying a value do, and at this depth
  /// both stay far inside a thread's stack (about 100 KiB in a sanitizer build).
  static constexpr int kMaxDepth = 128;

  /// An empty object.
  JSONObject();
  /// A bool.
  explicit JSONObject(bool value);
  /// A number; its text is the shortest round-trip form of the value (1e5 gives "100000").
  explicit JSONObject(double value);
  /// A number from an integer, converted to a double first.
  template <std::integral T>
  requires(!std::same_as<T, bool>) explicit JSONObject(T value)
      : JSONObject(static_cast<double>(value)) {}
  /// The value read from JSON text; see the reading rules above.
  explicit JSONObject(std::string_view jsonText);
  /// As above; a null pointer is missing text and reads as the empty object.
  explicit JSONObject(const char* jsonText);

  /// A string node; nullopt gives the shared null node.
  static Ptr CreateString(std::optional<std::string> value);
  /// An object node over the given members.
  static Ptr CreateObject(JSONMap members);
  /// An array node over the given elements (null entries write as null).
  static Ptr CreateArray(Array items);
  /// The shared node of kind Null.
  static const Ptr& Null();

  JSONType type() const { return m_Type; }
  /// The scalar's text: the string itself, "true"/"false", or the number's text; none for
  /// null, objects and arrays.
  const std::optional<std::string>& str() const { return m_ScalarText; }
  /// The number's value, else 0.
  double n() const { return m_Number; }
  /// The number truncated toward zero and clamped to 32 bits (NaN gives 0), else 0.
  std::int32_t i() const;
  /// The number truncated toward zero and clamped to 64 bits (NaN gives 0), else 0.
  std::int64_t l() const;
  /// The bool's value, else false.
  bool b() const { return m_Bool; }
  /// Members of an object or elements of an array; 0 for scalars.
  int Count() const;

  bool IsNull() const { return m_Type == JSONType::Null; }
  bool IsObject() const { return m_Type == JSONType::Object; }
  bool IsArray() const { return m_Type == JSONType::Array; }
  bool IsNumber() const { return m_Type == JSONType::Number; }
  bool IsString() const { return m_Type == JSONType::String; }
  bool IsBool() const { return m_Type == JSONType::Bool; }

  /// Member names of an object in order; empty for other kinds.
  std::vector<std::string> Keys() const;
  /// Member values of an object in order; empty for other kinds.
  std::vector<Ptr> Values() const;
  /// Elements of an array; empty for other kinds.
  const Array& Children() const;

  /// The member named `key` of an object; null for an empty or missing key or another kind.
  Ptr operator[](std::string_view key) const;
  /// The element at `index` of an array; null when out of range or for another kind.
  Ptr operator[](int index) const;
  /// True only for an object holding a member named by the non-empty `key`.
  bool HasField(std::string_view key) const;
  /// Same as the item by key.
  Ptr GetField(std::string_view key) const { return (*this)[key]; }

  /// Compact JSON text of the value. Non-finite numbers write as null.
  std::string ToString() const;

 private:
  friend class JSONReader;
  friend class JSONWriter;

  struct NullTag {};
  explicit JSONObject(NullTag);
  static JSONObject StringNode(std::string value);

  JSONType m_Type = JSONType::Object;
  JSONMap m_Object;
  Array m_Array;
  std::optional<std::string> m_ScalarText;
  double m_Number = 0;
  bool m_Bool = false;
};

}  // namespace sdk_bridge
