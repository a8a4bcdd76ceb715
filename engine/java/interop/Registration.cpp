// Native registration: the table of the C++ side of every native method of the engine's Java
// classes, and the start-up check that Java declares no native method missing from it.

#include "engine/java/JavaInterop.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {

void JavaInterop::RegisterNatives(JNIEnv* env) {
  const KnownClasses& k = Known();
  static const JNINativeMethod kHandlerNatives[] = {
      {const_cast<char*>("nativeInvoke"),
       const_cast<char*>(
           "(JLjava/lang/String;Ljava/lang/Class;[Ljava/lang/Object;)Ljava/lang/Object;"),
       reinterpret_cast<void*>(&JavaInterop::NativeInvoke)},
  };
  JavaLocalFrame frame(env, 16);
  if (env->RegisterNatives(k.handler, kHandlerNatives, std::size(kHandlerNatives)) != 0)
    throw JavaException(
        "java.lang.NoSuchMethodError",
        "the native methods of " + std::string(kHandlerClass) +
            " do not match engine/java's registration table: " + TakeException(env).what());
  // The other direction: every native method Java declares must be in the table.
  auto methods =
      static_cast<jobjectArray>(env->CallObjectMethod(k.handler, k.classGetDeclaredMethods));
  Check(env);
  for (jsize i = 0, n = env->GetArrayLength(methods); i < n; ++i) {
    jobject method = env->GetObjectArrayElement(methods, i);
    if (env->CallIntMethod(method, k.methodGetModifiers) & kModifierNative) {
      std::string name = CallString(env, method, k.methodGetName);
      bool listed = false;
      for (const JNINativeMethod& entry : kHandlerNatives) listed |= name == entry.name;
      if (!listed)
        throw JavaException("java.lang.UnsatisfiedLinkError",
                            std::string(kHandlerClass) + "." + name +
                                " is native in Java but missing from engine/java's registration "
                                "table");
    }
    env->DeleteLocalRef(method);
  }
}

}  // namespace engine
