/*
 * Builds JSON nodes, answers typed questions about them and hands text work to JSONReader and
 * JSONWriter. The tag m_Type says which payload fields are filled; the others keep their defaults,
 * so n() and b() can answer 0 or false without checking it. Accessors that look inside a container
 * check the tag first and fall back to an empty or null result.
 */
#include "sdk_bridge/json/JSONObject.h"

#include <cmath>
#include <limits>

#include "sdk_bridge/json/JSONReader.h"
#include "sdk_bridge/json/JSONWriter.h"
#include "sdk_bridge/json/NumberText.h"

namespace sdk_bridge {
namespace {

// Truncates toward zero and clamps, so that no double converts with undefined behaviour.
template <typename Int>
Int TruncateClamped(double value) {
  // NaN compares false with both bounds below and would otherwise reach the cast.
  if (std::isnan(value)) return 0;
  constexpr double kLow = static_cast<double>(std::numeric_limits<Int>::min());
  // Derived from the minimum because that is an exact double, while the 64-bit maximum is not.
  // With 32 bits, 2147483648.0 reaches kHigh and gives 2147483647; -2.9 passes both checks and
  // gives -2.
  constexpr double kHigh = -kLow;  // 2^31 or 2^63, one past the largest value
  if (value <= kLow) return std::numeric_limits<Int>::min();
  if (value >= kHigh) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// Children() returns a reference, so its empty result has to outlive the call.
const JSONObject::Array& EmptyArray() {
  static const JSONObject::Array empty;
  return empty;
}

}  // namespace

JSONObject::JSONObject() = default;

JSONObject::JSONObject(NullTag) : m_Type(JSONType::Null) {}

JSONObject::JSONObject(bool value)
    : m_Type(JSONType::Bool), m_ScalarText(value ? "true" : "false"), m_Bool(value) {}

JSONObject::JSONObject(double value)
    : m_Type(JSONType::Number), m_ScalarText(FormatRoundTrip(value)), m_Number(value) {}

JSONObject::JSONObject(const char* jsonText)
    : JSONObject(jsonText ? std::string_view(jsonText) : std::string_view()) {}

JSONObject::JSONObject(std::string_view jsonText) {
  std::size_t start = jsonText.find_first_not_of(" \t\n\r");
  // The default members already describe an empty object, so blank text needs no reader.
  if (start == std::string_view::npos) return;
  // A syntax error discards everything read so far: {"a":1, gives the empty object, not one
  // holding a.
  try {
    *this = JSONReader(jsonText).ReadDocument();
  } catch (const JSONReadError&) {
    *this = JSONObject();
  }
}

// Stores the text as it stands. Passing it to the string_view constructor would parse it as JSON
// instead.
JSONObject JSONObject::StringNode(std::string value) {
  JSONObject node(NullTag{});
  node.m_Type = JSONType::String;
  node.m_ScalarText = std::move(value);
  return node;
}

JSONObject::Ptr JSONObject::CreateString(std::optional<std::string> value) {
  // Only nullopt becomes null; an empty string is still a string node.
  if (!value) return Null();
  return std::make_shared<const JSONObject>(StringNode(std::move(*value)));
}

JSONObject::Ptr JSONObject::CreateObject(JSONMap members) {
  // A default node already has the type Object, so only the members need filling in.
  JSONObject node;
  node.m_Object = std::move(members);
  return std::make_shared<const JSONObject>(std::move(node));
}

JSONObject::Ptr JSONObject::CreateArray(Array items) {
  JSONObject node(NullTag{});
  node.m_Type = JSONType::Array;
  node.m_Array = std::move(items);
  return std::make_shared<const JSONObject>(std::move(node));
}

const JSONObject::Ptr& JSONObject::Null() {
  static const Ptr instance = std::make_shared<const JSONObject>(JSONObject(NullTag{}));
  return instance;
}

std::int32_t JSONObject::i() const { return IsNumber() ? TruncateClamped<std::int32_t>(m_Number) : 0; }

std::int64_t JSONObject::l() const { return IsNumber() ? TruncateClamped<std::int64_t>(m_Number) : 0; }

int JSONObject::Count() const {
  if (IsObject()) return static_cast<int>(m_Object.size());
  if (IsArray()) return static_cast<int>(m_Array.size());
  return 0;
}

std::vector<std::string> JSONObject::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  keys.reserve(m_Object.size());
  for (const auto& member : m_Object) keys.push_back(member.first);
  return keys;
}

std::vector<JSONObject::Ptr> JSONObject::Values() const {
  std::vector<Ptr> values;
  if (!IsObject()) return values;
  values.reserve(m_Object.size());
  for (const auto& member : m_Object) values.push_back(member.second);
  return values;
}

const JSONObject::Array& JSONObject::Children() const { return IsArray() ? m_Array : EmptyArray(); }

JSONObject::Ptr JSONObject::operator[](std::string_view key) const {
  // An empty key finds nothing even when the object has a member named ""; such a member is still
  // listed by Keys() and Values().
  if (!IsObject() || key.empty()) return nullptr;
  const JSONMap::Member* member = m_Object.Find(key);
  return member ? member->second : nullptr;
}

JSONObject::Ptr JSONObject::operator[](int index) const {
  if (!IsArray() || index < 0 || static_cast<std::size_t>(index) >= m_Array.size()) return nullptr;
  return m_Array[static_cast<std::size_t>(index)];
}

bool JSONObject::HasField(std::string_view key) const {
  return IsObject() && !key.empty() && m_Object.Find(key) != nullptr;
}

std::string JSONObject::ToString() const {
  std::string out;
  out.reserve(64);
  JSONWriter::Write(*this, out);
  return out;
}

}  // namespace sdk_bridge
