#pragma once
// Private to engine/java: the JNI plumbing under JavaObject, JavaProxy and JavaVm. Nothing
// outside this folder includes this header (it is the one place that exposes jni.h).
//
// One class of static functions, implemented one section per file under interop/:
// Threads.cpp (environments and local frames) · Exceptions.cpp · Strings.cpp · Classes.cpp
// (class records and their members) · Boxing.cpp · Calls.cpp (overload choice) · Proxies.cpp ·
// Registration.cpp (native methods). KnownClasses.h holds what they all look up once.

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
enum class JavaKind;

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
  // ---- threads (interop/Threads.cpp)

  /// The JNI version every environment is asked for.
  static constexpr jint kJniVersion = JNI_VERSION_1_8;
  /// The calling thread's JNI environment; starts the JVM with the default options (or waits
  /// for a start in progress) and attaches the thread when needed. A thread other than the
  /// process's main thread is detached again when it exits.
  static JNIEnv* Env();
  /// Called once by JavaVm after JNI_CreateJavaVM (or on finding a running JVM), on the thread
  /// that holds `env`. `detachAtExit`: that thread is detached when it ends (unless it is the
  /// process's main thread).
  static void Bind(JavaVM* vm, JNIEnv* env, bool detachAtExit);
  /// True once Bind ran.
  static bool IsBound();

  // ---- exceptions (interop/Exceptions.cpp)

  /// Throws the pending Java exception, if any, as a JavaException (and clears it).
  static void Check(JNIEnv* env);
  /// Clears the pending Java exception and returns it as a JavaException. One must be pending.
  static JavaException TakeException(JNIEnv* env);
  /// Raises `error` in Java: a JavaException as its Throwable (or as a new exception of its
  /// class), anything else as org.orchardtrio.engine.NativeException with what().
  static void ThrowInJava(JNIEnv* env, std::exception_ptr error);
  /// Calls a String-returning method of `target`; empty when `target` is null, the result is
  /// null or the call throws (the Java exception is cleared, never propagated).
  static std::string CallString(JNIEnv* env, jobject target, jmethodID method);

  // ---- strings (interop/Strings.cpp)

  /// UTF-16 Java string to UTF-8.
  static std::string ToUtf8(JNIEnv* env, jstring text);
  /// UTF-8 to a new local Java string; invalid sequences become U+FFFD.
  static jstring NewString(JNIEnv* env, std::string_view text);

  // ---- classes (interop/Classes.cpp)

  /// The class of that name as a global reference cached for the process; throws JavaException
  /// (java.lang.ClassNotFoundException) when there is none. Accepts '.', '/' and '$'.
  static JavaClassInfo& Class(JNIEnv* env, std::string_view name);
  /// The class record of an object's runtime class.
  static JavaClassInfo& ClassOf(JNIEnv* env, jobject object);
  /// The class record of a JavaObject (cached in the object).
  static JavaClassInfo& ClassOf(JNIEnv* env, const JavaObject& object);
  /// A new local reference to the class of that name, trying "a/b/C/D" as given and then as the
  /// nested "a/b/C$D", "a/b$C$D"...; null (no exception pending) when there is none.
  static jclass FindClass(JNIEnv* env, std::string name);
  /// The binary name of a class ("a.b.Outer$Inner"); empty for null.
  static std::string ClassName(JNIEnv* env, jclass cls);
  /// The primitive kind a class stands for (int.class is Int), Object for every other class.
  static JavaKind KindOf(JNIEnv* env, jclass type);
  /// A JavaObject owning a new global reference to `object` (null gives null).
  static JavaObject Adopt(JNIEnv* env, jobject object);
  /// Does ahead what the first use of a class costs: finds it, reads its public members and,
  /// for an interface, makes its proxy class. Throws JavaException as Class does.
  static void Prepare(JNIEnv* env, std::string_view name);

  // ---- boxing (interop/Boxing.cpp)

  /// A Java object for a value, boxing primitives (a new local reference, or null).
  static jobject Box(JNIEnv* env, const JavaValue& value);
  /// A value from a Java object: unboxes Boolean, Integer, Long, Double (and the other boxed
  /// numbers), reads String, wraps anything else.
  static JavaValue Unbox(JNIEnv* env, jobject object);

  // ---- calls (interop/Calls.cpp)

  /// Calls a method, static method or constructor chosen by name and arguments.
  static JavaValue Invoke(JNIEnv* env, JavaClassInfo& cls, jobject target, std::string_view method,
                          std::span<const JavaValue> args);
  static jobject Construct(JNIEnv* env, JavaClassInfo& cls, std::span<const JavaValue> args);

  // ---- proxies (interop/Proxies.cpp; the handler side is in JavaProxy.cpp)

  /// The proxy object for a JavaProxy: NativeInvocationHandler.newProxy(id, interfaces).
  static JavaObject NewProxy(JNIEnv* env, std::uint64_t id, const std::vector<std::string>& names);
  /// Converts a handler's result to the boxed object a proxy method with `returnType` returns.
  static jobject ToReturn(JNIEnv* env, const JavaValue& value, jclass returnType,
                          std::string_view method);
  /// NativeInvocationHandler.nativeInvoke: runs a JavaProxy's handler (JavaProxy.cpp).
  static jobject JNICALL NativeInvoke(JNIEnv* env, jclass, jlong id, jstring method,
                                      jclass returnType, jobjectArray args);

  // ---- native registration (interop/Registration.cpp)

  /// Registers the native methods of the engine's Java classes and checks that every native
  /// method Java declares is in the table. Throws JavaException on a mismatch.
  static void RegisterNatives(JNIEnv* env);
};

}  // namespace engine
