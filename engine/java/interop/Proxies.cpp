// Proxies: the Java object behind a JavaProxy, and a handler's result converted to what the
// Java method returns. The handler side (nativeInvoke) is in JavaProxy.cpp. Preparing a class
// ahead of its first use is here because an interface's proxy class is most of it.

#include "engine/java/JavaClassInfo.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {

JavaObject JavaInterop::NewProxy(JNIEnv* env, std::uint64_t id,
                                 const std::vector<std::string>& names) {
  const KnownClasses& k = Known();
  JavaLocalFrame frame(env, 8);
  jobjectArray interfaces = env->NewObjectArray(static_cast<jsize>(names.size()), k.cls, nullptr);
  Check(env);
  for (std::size_t i = 0; i < names.size(); ++i)
    env->SetObjectArrayElement(interfaces, static_cast<jsize>(i), Class(env, names[i]).cls);
  jobject proxy =
      env->CallStaticObjectMethod(k.handler, k.newProxy, static_cast<jlong>(id), interfaces);
  Check(env);
  return Adopt(env, proxy);
}

void JavaInterop::Prepare(JNIEnv* env, std::string_view name) {
  JavaClassInfo& info = Class(env, name);
  info.Constructors(env);  // reads the methods too
  // A proxy that no JavaProxy owns (ids start at 1): Java caches the class it made for it.
  if (env->CallBooleanMethod(info.cls, Known().classIsInterface))
    NewProxy(env, 0, {std::string(name)});
  Check(env);
}

jobject JavaInterop::ToReturn(JNIEnv* env, const JavaValue& value, jclass returnType,
                              std::string_view method) {
  auto mismatch = [&]() -> JavaException {
    return JavaException("java.lang.ClassCastException",
                         "the handler of " + std::string(method) + " returned " + value.TypeName() +
                             "; Java expects " + ClassName(env, returnType));
  };
  bool isNumber = value.Is<double>() || value.Is<std::int32_t>() || value.Is<std::int64_t>();
  switch (KindOf(env, returnType)) {
    case JavaKind::Void:
      return nullptr;
    case JavaKind::Boolean:
      if (!value.Is<bool>()) throw mismatch();
      return Box(env, value);
    case JavaKind::Int:
      if (!value.Is<std::int32_t>()) throw mismatch();
      return Box(env, value);
    case JavaKind::Long:
      if (!value.Is<std::int32_t>() && !value.Is<std::int64_t>()) throw mismatch();
      return Box(env, value.As<std::int64_t>());
    case JavaKind::Double:
      if (!isNumber) throw mismatch();
      return Box(env, value.As<double>());
    case JavaKind::Float: {
      if (!isNumber) throw mismatch();
      const KnownClasses& k = Known();
      // A float travels through C varargs as a double.
      jobject result =
          env->CallStaticObjectMethod(k.floatClass, k.floatValueOf,
                                      static_cast<double>(static_cast<jfloat>(value.As<double>())));
      Check(env);
      return result;
    }
    case JavaKind::Object: {
      jobject result = Box(env, value);
      if (result && !env->IsInstanceOf(result, returnType)) {
        env->DeleteLocalRef(result);
        throw mismatch();
      }
      return result;
    }
    default:
      throw mismatch();
  }
}

}  // namespace engine
