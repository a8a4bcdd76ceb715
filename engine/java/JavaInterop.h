#pragma once
// Private to engine/java: the JNI plumbing under JavaObject, JavaProxy and JavaVm. Nothing
// outside this folder includes this header (it is the one place that exposes jni.h).

#include <jni.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaException.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaValue.h"

namespace engine {

struct JavaClassInfo;

/// Shared state of a JavaObject: the global reference and its class record, found on first use.
struct JavaObject::Ref {
  explicit Ref(jobject reference) : global(reference) {}
  ~Ref();
  jobject global;
  mutable std::once_flag classFound;
  mutable JavaClassInfo* cls = nullptr;
};

/// Pushes a local-reference frame for the life of the object, so that every local reference a
/// call makes is released when it returns.
class JavaLocalFrame {
 public:
  JavaLocalFrame(JNIEnv* env, jint capacity);
  ~JavaLocalFrame();
  JavaLocalFrame(const JavaLocalFrame&) = delete;
  JavaLocalFrame& operator=(const JavaLocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

class JavaInterop {
 public:
  /// The calling thread's JNI environment; starts the JVM with the default options and attaches
  /// the thread (detached again when it exits) when needed.
  static JNIEnv* Env();
  /// Called once by JavaVm::Start after JNI_CreateJavaVM (or on finding a running JVM).
  static void Bind(JavaVM* vm, JNIEnv* env, bool ownsCreatingThread);
  /// True once Bind ran.
  static bool IsBound();

  /// Throws the pending Java exception, if any, as a JavaException (and clears it).
  static void Check(JNIEnv* env);
  /// Clears the pending Java exception and returns it as a JavaException. One must be pending.
  static JavaException TakeException(JNIEnv* env);
  /// Raises `error` in Java: a JavaException as its Throwable (or as a new exception of its
  /// class), anything else as org.orchardtrio.engine.NativeException with what().
  static void ThrowInJava(JNIEnv* env, std::exception_ptr error);

  /// UTF-16 Java string to UTF-8.
  static std::string ToUtf8(JNIEnv* env, jstring text);
  /// UTF-8 to a new local Java string; invalid sequences become U+FFFD.
  static jstring NewString(JNIEnv* env, std::string_view text);

  /// The class of that name as a global reference cached for the process; throws JavaException
  /// (java.lang.ClassNotFoundException) when there is none. Accepts '.', '/' and '$'.
  static JavaClassInfo& Class(JNIEnv* env, std::string_view name);
  /// The class record of an object's runtime class.
  static JavaClassInfo& ClassOf(JNIEnv* env, jobject object);

  /// A JavaObject owning a new global reference to `object` (null gives null).
  static JavaObject Adopt(JNIEnv* env, jobject object);
  /// The class record of a JavaObject (cached in the object).
  static JavaClassInfo& ClassOf(JNIEnv* env, const JavaObject& object);
  /// A Java object for a value, boxing primitives (a new local reference, or null).
  static jobject Box(JNIEnv* env, const JavaValue& value);
  /// A value from a Java object: unboxes Boolean, Integer, Long, Double (and the other boxed
  /// numbers), reads String, wraps anything else.
  static JavaValue Unbox(JNIEnv* env, jobject object);

  /// Calls a method, static method or constructor chosen by name and arguments.
  static JavaValue Invoke(JNIEnv* env, JavaClassInfo& cls, jobject target, std::string_view method,
                          std::span<const JavaValue> args);
  static jobject Construct(JNIEnv* env, JavaClassInfo& cls, std::span<const JavaValue> args);

  /// The proxy object for a JavaProxy: NativeInvocationHandler.newProxy(id, interfaces).
  static JavaObject NewProxy(JNIEnv* env, std::uint64_t id, const std::vector<std::string>& names);
  /// Converts a handler's result to the boxed object a proxy method with `returnType` returns.
  static jobject ToReturn(JNIEnv* env, const JavaValue& value, jclass returnType,
                          std::string_view method);

  /// NativeInvocationHandler.nativeInvoke: runs a JavaProxy's handler (JavaProxy.cpp).
  static jobject JNICALL NativeInvoke(JNIEnv* env, jclass, jlong id, jstring method,
                                      jclass returnType, jobjectArray args);

  /// Registers the native methods of the engine's Java classes and checks that every native
  /// method Java declares is in the table. Throws JavaException on a mismatch.
  static void RegisterNatives(JNIEnv* env);
};

}  // namespace engine
