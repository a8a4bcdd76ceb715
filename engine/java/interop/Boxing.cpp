// Boxing: the engine's values as Java objects and back.

#include "engine/java/JavaInterop.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {

// Turns the alternative held by the value into a new local reference, or null for nullptr. Numbers
// and booleans go through the static valueOf methods, which may hand out shared objects, so a
// box's identity means nothing.
jobject JavaInterop::Box(JNIEnv* env, const JavaValue& value) {
  const KnownClasses& k = Known();
  jobject result = std::visit(
      [&](const auto& v) -> jobject {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, bool>) {
          return env->CallStaticObjectMethod(k.boolean, k.booleanValueOf, v ? JNI_TRUE : JNI_FALSE);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return env->CallStaticObjectMethod(k.integer, k.integerValueOf, jint{v});
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return env->CallStaticObjectMethod(k.longClass, k.longValueOf, jlong{v});
        } else if constexpr (std::is_same_v<T, double>) {
          return env->CallStaticObjectMethod(k.doubleClass, k.doubleValueOf, jdouble{v});
        } else if constexpr (std::is_same_v<T, std::string>) {
          return NewString(env, v);
        } else {
          // A fresh local reference matches what the other branches return, so the caller can drop
          // it without touching the reference the value holds.
          return env->NewLocalRef(v.Jni());
        }
      },
      value.Get());
  // A failed JNI call above just returned null with its exception pending; this turns that into a
  // JavaException.
  Check(env);
  return result;
}

// Sorts by runtime class. Short and Byte widen to int32, Float to double, and a Character becomes
// its UTF-16 code unit, so 'A' comes back as 65. Other classes, BigInteger among them, stay
// objects.
JavaValue JavaInterop::Unbox(JNIEnv* env, jobject object) {
  const KnownClasses& k = Known();
  JavaValue result;
  if (!object) {
    return result;
  } else if (env->IsInstanceOf(object, k.string)) {
    result = ToUtf8(env, static_cast<jstring>(object));
  } else if (env->IsInstanceOf(object, k.integer) || env->IsInstanceOf(object, k.shortClass) ||
             env->IsInstanceOf(object, k.byteClass)) {
    result = std::int32_t{env->CallIntMethod(object, k.numberIntValue)};
  } else if (env->IsInstanceOf(object, k.boolean)) {
    result = env->CallBooleanMethod(object, k.booleanValue) == JNI_TRUE;
  } else if (env->IsInstanceOf(object, k.longClass)) {
    result = std::int64_t{env->CallLongMethod(object, k.numberLongValue)};
  } else if (env->IsInstanceOf(object, k.doubleClass) || env->IsInstanceOf(object, k.floatClass)) {
    result = double{env->CallDoubleMethod(object, k.numberDoubleValue)};
  } else if (env->IsInstanceOf(object, k.character)) {
    result = std::int32_t{env->CallCharMethod(object, k.charValue)};
  } else {
    // Adopt takes a global reference of its own, so the value outlives the caller's local one.
    result = Adopt(env, object);
  }
  Check(env);
  return result;
}

}  // namespace engine
