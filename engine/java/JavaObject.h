#pragma once
// A reference to a Java object, owned by C++: a shared global reference that is released when the
// last copy goes. Methods are called by name; the overload is chosen by reflection from the
// arguments' types (int, long, boolean, double, String, object, null) and cached per class.
//
//   engine::JavaObject list("java.util.ArrayList");
//   list.Call("add", "tile");
//   int size = list.Call<int>("size");
//
// Typed results: void, bool, std::int32_t, std::int64_t, double, std::string (null reads as
// empty), std::optional<std::string> (null reads as nullopt), JavaObject (null reads as a null
// JavaObject) and JavaValue. Java exceptions become JavaException. Any thread: a thread that is
// not attached to the JVM is attached on first use and detached when it exits.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class _jobject;  // jni.h's object type, kept opaque here

namespace engine {

class JavaValue;

class JavaObject {
 public:
  /// A null reference.
  JavaObject() = default;
  /// A new instance of `className` (e.g. "java.util.ArrayList"; nested classes with '$' or '.')
  /// made with its public no-argument constructor. Throws JavaException.
  explicit JavaObject(std::string_view className);

  /// A new instance made with the public constructor matching the arguments. Throws JavaException.
  template <typename... Args>
  static JavaObject New(std::string_view className, Args&&... args);

  /// Wraps a JNI reference of any kind (local, global, weak) in a new global reference; the
  /// caller keeps its own reference. Null gives a null JavaObject.
  static JavaObject Wrap(_jobject* reference);

  /// Calls the public instance method `method` with the arguments; R is the result type (see
  /// the top of this file). Throws JavaException, also when this reference is null.
  template <typename R = void, typename... Args>
  R Call(std::string_view method, Args&&... args) const;

  /// Calls the public static method `method` of `className`. Throws JavaException.
  template <typename R = void, typename... Args>
  static R CallStatic(std::string_view className, std::string_view method, Args&&... args);

  /// Untyped form of Call: the result is null for void methods.
  JavaValue CallValue(std::string_view method, std::span<const JavaValue> args) const;
  /// Untyped form of CallStatic.
  static JavaValue CallStaticValue(std::string_view className, std::string_view method,
                                   std::span<const JavaValue> args);
  /// Untyped form of New.
  static JavaObject NewValue(std::string_view className, std::span<const JavaValue> args);

  /// True for a null reference.
  bool IsNull() const { return ref_ == nullptr; }
  explicit operator bool() const { return ref_ != nullptr; }
  /// The fully qualified name of the object's runtime class ("java.lang.String"); empty if null.
  std::string ClassName() const;
  /// True when the object is an instance of `className` (class or interface). False if null.
  bool IsInstanceOf(std::string_view className) const;
  /// The object's toString(), "null" for a null reference.
  std::string ToString() const;
  /// True when both refer to the same Java object (or both are null).
  bool SameObject(const JavaObject& other) const;

  /// The global reference, for code inside engine/java; stays owned by this object.
  _jobject* Jni() const;

 private:
  struct Ref;
  explicit JavaObject(std::shared_ptr<const Ref> ref) : ref_(std::move(ref)) {}
  std::shared_ptr<const Ref> ref_;
  friend class JavaInterop;
};

}  // namespace engine

#include "engine/java/JavaValue.h"
