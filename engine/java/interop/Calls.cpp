// Calls by name: the overload that fits the arguments best (exact, then widening, then boxing),
// the arguments converted to what it takes, and its result read back as a JavaValue.

#include "engine/java/JavaClassInfo.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {
namespace {

// Negative, so it cannot be mistaken for a cost: those are sums of 0 to 3 per argument.
constexpr int kNoMatch = -1;

// How well a value fits a parameter: 0 exact, higher for widening or boxing, kNoMatch if never.
int Fit(JNIEnv* env, const JavaType& parameter, const JavaValue& value) {
  const KnownClasses& k = Known();
  // The kind is tested first because primitive parameters have a null class. Boxing follows Java's
  // assignability: an Integer fits Object or Number at cost 3, but not java.lang.Long.
  auto boxesTo = [&](jclass boxed) {
    return parameter.kind == JavaKind::Object && env->IsAssignableFrom(boxed, parameter.cls)
               ? 3
               : kNoMatch;
  };
  return std::visit(
      [&](const auto& v) -> int {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          // Null suits every reference type equally, so overloads that differ only in reference
          // types tie here.
          return parameter.kind == JavaKind::Object ? 1 : kNoMatch;
        } else if constexpr (std::is_same_v<T, bool>) {
          return parameter.kind == JavaKind::Boolean ? 0 : boxesTo(k.boolean);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          // An int32 prefers int, then long, then double, then a box. Byte, short, char and float
          // parameters reach the default and are refused there, as boxesTo accepts reference types
          // only.
          switch (parameter.kind) {
            case JavaKind::Int:
              return 0;
            case JavaKind::Long:
              return 1;
            case JavaKind::Double:
              return 2;
            default:
              return boxesTo(k.integer);
          }
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          // A 64-bit value is never narrowed: an int parameter falls to the default and does not
          // match, even when the number would fit.
          switch (parameter.kind) {
            case JavaKind::Long:
              return 0;
            case JavaKind::Double:
              return 2;
            default:
              return boxesTo(k.longClass);
          }
        } else if constexpr (std::is_same_v<T, double>) {
          return parameter.kind == JavaKind::Double ? 0 : boxesTo(k.doubleClass);
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (parameter.kind != JavaKind::Object) return kNoMatch;
          // String itself is exact; a supertype such as CharSequence or Object costs 1, so
          // f(String) beats f(Object) for a string.
          if (env->IsSameObject(parameter.cls, k.string)) return 0;
          return env->IsAssignableFrom(k.string, parameter.cls) ? 1 : kNoMatch;
        } else {
          // The object's own class and all its supertypes cost 0 alike, so the fit does not favour
          // the more specific overload.
          return parameter.kind == JavaKind::Object && env->IsInstanceOf(v.Jni(), parameter.cls)
                     ? 0
                     : kNoMatch;
        }
      },
      value.Get());
}

// Picks the member with the lowest sum of Fit costs, or null if none fits. For an int32 and a
// string, f(long, Object) costs 1 + 1 = 2 and loses to f(int, String) at 0. The result points into
// `members`, so that vector must stay unchanged while it is used.
const JavaMember* Choose(JNIEnv* env, const std::vector<JavaMember>& members, bool wantStatic,
                         std::span<const JavaValue> args) {
  const JavaMember* best = nullptr;
  int bestCost = 0;
  for (const JavaMember& member : members) {
    if (member.isStatic != wantStatic || member.parameters.size() != args.size()) continue;
    int cost = 0;
    // The loop stops at the first misfit; otherwise the next cost would be added to kNoMatch and
    // could look like a valid total.
    for (std::size_t i = 0; i < args.size() && cost != kNoMatch; ++i) {
      int fit = Fit(env, member.parameters[i], args[i]);
      cost = fit == kNoMatch ? kNoMatch : cost + fit;
    }
    // The strict comparison keeps the earlier member on a tie, so the order of the list decides.
    if (cost != kNoMatch && (!best || cost < bestCost)) {
      best = &member;
      bestCost = cost;
    }
  }
  return best;
}

// "owner.name(type, type)" from anything `typeName` can name.
template <class Items, class TypeName>
std::string Describe(std::string_view owner, std::string_view name, const Items& items,
                     TypeName typeName) {
  std::string text = std::string(owner) + "." + std::string(name) + "(";
  bool first = true;
  for (const auto& item : items) {
    text += (first ? "" : ", ") + typeName(item);
    first = false;
  }
  return text + ")";
}

// `what` is "method", "static method" or "constructor".
[[noreturn]] void ThrowNoMatch(std::string_view what, std::string_view owner, std::string_view name,
                               std::span<const JavaValue> args,
                               const std::vector<JavaMember>* members, bool wantStatic) {
  std::string message =
      "no public " + std::string(what) + " matches " +
      Describe(owner, name, args, [](const JavaValue& v) { return v.TypeName(); });
  // Null means the class has no public method of that name, so there are no candidates to list.
  // Otherwise only those with the wanted staticness are shown.
  if (members) {
    for (const JavaMember& member : *members)
      if (member.isStatic == wantStatic)
        message += "; there is " + Describe(owner, name, member.parameters,
                                            [](const JavaType& type) { return type.name; });
  }
  throw JavaException("java.lang.NoSuchMethodException", message);
}

// The arguments as the chosen member takes them; objects are new local references.
std::vector<jvalue> Arguments(JNIEnv* env, const JavaMember& member,
                              std::span<const JavaValue> args) {
  // Relies on Choose having accepted the member: sizes match and each value fits its parameter.
  // The value may still be narrower than the parameter, so As<double> can meet an int32 or int64
  // and As<std::int64_t> an int32.
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const JavaValue& value = args[i];
    jvalue& out = values[i];
    switch (member.parameters[i].kind) {
      case JavaKind::Boolean:
        out.z = value.As<bool>() ? JNI_TRUE : JNI_FALSE;
        break;
      case JavaKind::Int:
        out.i = value.As<std::int32_t>();
        break;
      case JavaKind::Long:
        out.j = value.As<std::int64_t>();
        break;
      case JavaKind::Double:
        out.d = value.As<double>();
        break;
      default:
        // Only reference parameters get here, since Fit refuses the remaining primitive kinds. Box
        // throws if it fails, which leaves the call unmade.
        out.l = JavaInterop::Box(env, value);
        break;
    }
  }
  return values;
}

// Calls the method through the JNI function that matches its declared return type, as JNI has a
// separate one for each. A null target selects the static form.
JavaValue CallAs(JNIEnv* env, const JavaMember& member, jclass cls, jobject target,
                 const jvalue* args) {
  jmethodID id = member.id;
  // Takes the instance and static variants of one JNI function as member pointers, so each case
  // below names the pair once.
  auto call = [&](auto instance, auto stat) {
    return target ? (env->*instance)(target, id, args) : (env->*stat)(cls, id, args);
  };
  JavaValue result;
  switch (member.result.kind) {
    case JavaKind::Void:
      // Void leaves the result as a default-constructed JavaValue, the same one Unbox gives for
      // null.
      call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
      break;
    case JavaKind::Boolean:
      result = call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) == JNI_TRUE;
      break;
    case JavaKind::Byte:
      // Byte, char and short all come back as int32. A byte keeps its sign, while a char is
      // unsigned and ranges from 0 to 65535.
      result = std::int32_t{call(&JNIEnv::CallByteMethodA, &JNIEnv::CallStaticByteMethodA)};
      break;
    case JavaKind::Char:
      result = std::int32_t{call(&JNIEnv::CallCharMethodA, &JNIEnv::CallStaticCharMethodA)};
      break;
    case JavaKind::Short:
      result = std::int32_t{call(&JNIEnv::CallShortMethodA, &JNIEnv::CallStaticShortMethodA)};
      break;
    case JavaKind::Int:
      result = std::int32_t{call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)};
      break;
    case JavaKind::Long:
      result = std::int64_t{call(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA)};
      break;
    case JavaKind::Float:
      result = double{call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA)};
      break;
    case JavaKind::Double:
      result = double{call(&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA)};
      break;
    case JavaKind::Object: {
      jobject object = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
      // Must come before Unbox, which makes further JNI calls that are not allowed while an
      // exception is pending.
      JavaInterop::Check(env);
      return JavaInterop::Unbox(env, object);
    }
  }
  // After a Java exception the primitive result is meaningless, so it is discarded by throwing
  // here.
  JavaInterop::Check(env);
  return result;
}

}  // namespace

// A null target means a static call. Staticness must match exactly, so a static method is not
// found through an object.
JavaValue JavaInterop::Invoke(JNIEnv* env, JavaClassInfo& cls, jobject target,
                              std::string_view method, std::span<const JavaValue> args) {
  // Makes room for a reference per argument plus eight more, and releases them on return or throw.
  // The result survives because Unbox copies it into C++ or takes a global reference.
  JavaLocalFrame frame(env, static_cast<jint>(8 + args.size()));
  bool wantStatic = !target;
  const std::vector<JavaMember>* members = cls.Methods(env, method);
  const JavaMember* chosen = members ? Choose(env, *members, wantStatic, args) : nullptr;
  if (!chosen)
    ThrowNoMatch(wantStatic ? "static method" : "method", cls.name, method, args, members,
                 wantStatic);
  std::vector<jvalue> values = Arguments(env, *chosen, args);
  return CallAs(env, *chosen, cls.cls, target, values.data());
}

// Shares Choose and Arguments with Invoke but opens no local frame, since the object is returned
// as a local reference. Boxed arguments therefore also stay alive until the caller's own frame
// ends.
jobject JavaInterop::Construct(JNIEnv* env, JavaClassInfo& cls, std::span<const JavaValue> args) {
  const std::vector<JavaMember>& constructors = cls.Constructors(env);
  const JavaMember* chosen = Choose(env, constructors, false, args);
  if (!chosen) ThrowNoMatch("constructor", cls.name, "<init>", args, &constructors, false);
  std::vector<jvalue> values = Arguments(env, *chosen, args);
  jobject object = env->NewObjectA(cls.cls, chosen->id, values.data());
  // A constructor that throws makes NewObjectA return null with the exception pending, so past
  // this point the object exists.
  Check(env);
  return object;
}

}  // namespace engine
