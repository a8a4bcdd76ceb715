#pragma once
// The bridge's writer for the flat JSON objects it makes itself:
//   Json::Object({"ok", false, "errorCode", "CONFIG_INVALID"})  →  {"ok":false,"errorCode":"CONFIG_INVALID"}

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace sdk_bridge {

class Json {
 public:
  /// One key or value: null, a string, a bool, an integer or a floating-point number.
  class Value {
   public:
    Value(std::nullptr_t) {}
    Value(const char* text) {
      if (text) value_ = std::string(text);
    }
    Value(std::string_view text) : value_(std::string(text)) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(bool flag) : value_(flag) {}
    template <std::integral T>
      requires(!std::same_as<T, bool>)
    Value(T number) : value_(static_cast<std::int64_t>(number)) {}
    Value(double number) : value_(number) {}

    /// Text as a key: strings as they are, the rest as their value's text.
    std::string KeyText() const;
    /// Appends the value: strings quoted and escaped with Escape, null, true/false, numbers.
    void AppendTo(std::string& out) const;

   private:
    std::variant<std::nullptr_t, std::string, bool, std::int64_t, double> value_;
  };

  /// A flat object from alternating keys and values. Keys are written unescaped; a key without
  /// a value gets null.
  static std::string Object(std::initializer_list<Value> pairs);
  /// Escapes, in this order, backslash, quote, line feed and carriage return; other control
  /// characters pass through.
  static std::string Escape(std::string_view text);
};

}  // namespace sdk_bridge
