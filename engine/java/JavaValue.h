#pragma once
// One argument or result of a Java call: null, boolean, int, long, double, String or an object.
// Proxy handlers receive their Java arguments as JavaValues (boxed numbers and booleans are
// unboxed) and return one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/java/JavaObject.h"

namespace engine {

class JavaValue {
 public:
  using Storage = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, double,
                               std::string, JavaObject>;

  /// Java null.
  JavaValue() : value_(nullptr) {}
  JavaValue(std::nullptr_t) : value_(nullptr) {}
  /// Java boolean.
  JavaValue(bool value) : value_(value) {}
  /// Java int.
  JavaValue(std::int32_t value) : value_(value) {}
  /// Java long.
  JavaValue(std::int64_t value) : value_(value) {}
  /// Java double.
  JavaValue(double value) : value_(value) {}
  /// Java String (UTF-8 here, UTF-16 in Java).
  JavaValue(std::string value) : value_(std::move(value)) {}
  JavaValue(std::string_view value) : value_(std::string(value)) {}
  JavaValue(const char* value) : value_(std::string(value)) {}
  /// A Java object; a null JavaObject is Java null.
  JavaValue(JavaObject value);

  /// True for Java null.
  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
  /// True when the value holds exactly T (one of Storage's types).
  template <typename T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }

  /// The value as T: bool, std::int32_t, std::int64_t (also from int), double (also from int and
  /// long), std::string (null reads as empty), std::optional<std::string>, JavaObject (null reads
  /// as a null JavaObject; a String is returned as its java.lang.String object) or JavaValue.
  /// Throws JavaException ("java.lang.ClassCastException") for any other pairing.
  template <typename T>
  T As() const;

  /// The Java type held: "null", "boolean", "int", "long", "double", "java.lang.String" or the
  /// object's class name. For messages.
  std::string TypeName() const;

  /// The stored alternative.
  const Storage& Get() const { return value_; }

 private:
  [[noreturn]] void ThrowMismatch(std::string_view wanted) const;
  JavaObject StringObject() const;
  Storage value_;
};

/// The arguments of one Java call of a proxy method, in order.
using JavaArgs = std::vector<JavaValue>;

template <typename T>
T JavaValue::As() const {
  if constexpr (std::is_same_v<T, JavaValue>) {
    return *this;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto* v = std::get_if<bool>(&value_)) return *v;
    ThrowMismatch("boolean");
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (auto* v = std::get_if<std::int32_t>(&value_)) return *v;
    ThrowMismatch("int");
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (auto* v = std::get_if<std::int64_t>(&value_)) return *v;
    if (auto* v = std::get_if<std::int32_t>(&value_)) return *v;
    ThrowMismatch("long");
  } else if constexpr (std::is_same_v<T, double>) {
    if (auto* v = std::get_if<double>(&value_)) return *v;
    if (auto* v = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*v);
    if (auto* v = std::get_if<std::int32_t>(&value_)) return *v;
    ThrowMismatch("double");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* v = std::get_if<std::string>(&value_)) return *v;
    if (IsNull()) return {};
    ThrowMismatch("java.lang.String");
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (auto* v = std::get_if<std::string>(&value_)) return *v;
    if (IsNull()) return std::nullopt;
    ThrowMismatch("java.lang.String");
  } else if constexpr (std::is_same_v<T, JavaObject>) {
    if (auto* v = std::get_if<JavaObject>(&value_)) return *v;
    if (IsNull()) return {};
    if (Is<std::string>()) return StringObject();
    ThrowMismatch("java.lang.Object");
  } else {
    static_assert(!sizeof(T), "JavaValue::As: unsupported type");
  }
}

// JavaObject's call templates, defined here because they need JavaValue complete.

template <typename... Args>
JavaObject JavaObject::New(std::string_view className, Args&&... args) {
  const JavaValue values[] = {JavaValue(), JavaValue(std::forward<Args>(args))...};
  return NewValue(className, std::span<const JavaValue>(values).subspan(1));
}

template <typename R, typename... Args>
R JavaObject::Call(std::string_view method, Args&&... args) const {
  const JavaValue values[] = {JavaValue(), JavaValue(std::forward<Args>(args))...};
  JavaValue result = CallValue(method, std::span<const JavaValue>(values).subspan(1));
  if constexpr (!std::is_void_v<R>) return result.As<R>();
}

template <typename R, typename... Args>
R JavaObject::CallStatic(std::string_view className, std::string_view method, Args&&... args) {
  const JavaValue values[] = {JavaValue(), JavaValue(std::forward<Args>(args))...};
  JavaValue result =
      CallStaticValue(className, method, std::span<const JavaValue>(values).subspan(1));
  if constexpr (!std::is_void_v<R>) return result.As<R>();
}

}  // namespace engine
