/*
 * Completes JavaValue with null handling, type names for cast errors and the String conversion
 * behind As<JavaObject>.
 */
#include "engine/java/JavaValue.h"

#include "engine/java/JavaInterop.h"

namespace engine {

JavaValue::JavaValue(JavaObject value) {
  // Storing a null object as nullptr lets IsNull test a single alternative.
  if (value)
    value_ = std::move(value);
  else
    value_ = nullptr;
}

std::string JavaValue::TypeName() const {
  // Follows the order of Storage: index 2 gives "int". JavaObject, index 6, is answered before the
  // lookup.
  static constexpr const char* kNames[] = {"null", "boolean", "int",
                                           "long", "double",  "java.lang.String"};
  if (auto* object = std::get_if<JavaObject>(&value_)) return object->ClassName();
  return kNames[value_.index()];
}

void JavaValue::ThrowMismatch(std::string_view wanted) const {
  throw JavaException("java.lang.ClassCastException",
                      TypeName() + " cannot be read as " + std::string(wanted));
}

JavaObject JavaValue::StringObject() const {
  JNIEnv* env = JavaInterop::Env();
  JavaLocalFrame frame(env, 2);
  return JavaInterop::Adopt(env, JavaInterop::NewString(env, std::get<std::string>(value_)));
}

}  // namespace engine
