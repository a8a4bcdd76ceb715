/*
 * Turns by-name calls on Java objects into JavaInterop calls. A call fetches the thread's JNIEnv,
 * resolves the class from a name or from the object, and passes the arguments on as JavaValues.
 * The typed templates New, Call and CallStatic end in the untyped functions here. An empty ref_
 * stands for Java null, which the instance methods handle before any JNI work.
 */
#include "engine/java/JavaObject.h"

#include "engine/java/JavaClassInfo.h"
#include "engine/java/JavaInterop.h"

namespace engine {

JavaObject::JavaObject(std::string_view className) : JavaObject(NewValue(className, {})) {}

JavaObject JavaObject::NewValue(std::string_view className, std::span<const JavaValue> args) {
  JNIEnv* env = JavaInterop::Env();
  // The capacity grows with the argument count: three arguments ask for 8 + 3 = 11.
  JavaLocalFrame frame(env, static_cast<jint>(8 + args.size()));
  JavaClassInfo& cls = JavaInterop::Class(env, className);
  return JavaInterop::Adopt(env, JavaInterop::Construct(env, cls, args));
}

JavaObject JavaObject::Wrap(_jobject* reference) {
  if (!reference) return {};
  return JavaInterop::Adopt(JavaInterop::Env(), reference);
}

JavaValue JavaObject::CallValue(std::string_view method, std::span<const JavaValue> args) const {
  if (!ref_)
    throw JavaException("java.lang.NullPointerException",
                        "method " + std::string(method) + " called on a null JavaObject");
  JNIEnv* env = JavaInterop::Env();
  return JavaInterop::Invoke(env, JavaInterop::ClassOf(env, *this), ref_->global, method, args);
}

JavaValue JavaObject::CallStaticValue(std::string_view className, std::string_view method,
                                      std::span<const JavaValue> args) {
  JNIEnv* env = JavaInterop::Env();
  return JavaInterop::Invoke(env, JavaInterop::Class(env, className), nullptr, method, args);
}

std::string JavaObject::ClassName() const {
  if (!ref_) return {};
  JNIEnv* env = JavaInterop::Env();
  return JavaInterop::ClassOf(env, *this).name;
}

bool JavaObject::IsInstanceOf(std::string_view className) const {
  if (!ref_) return false;
  JNIEnv* env = JavaInterop::Env();
  return env->IsInstanceOf(ref_->global, JavaInterop::Class(env, className).cls);
}

std::string JavaObject::ToString() const {
  if (!ref_) return "null";
  return CallValue("toString", {}).As<std::string>();
}

bool JavaObject::SameObject(const JavaObject& other) const {
  // Null and null gives true, null and an object gives false; past this line both ref_ pointers
  // can be dereferenced.
  if (!ref_ || !other.ref_) return !ref_ && !other.ref_;
  // Two global references to one object may differ as pointers, so the JVM has to compare them.
  return JavaInterop::Env()->IsSameObject(ref_->global, other.ref_->global);
}

_jobject* JavaObject::Jni() const { return ref_ ? ref_->global : nullptr; }

}  // namespace engine
