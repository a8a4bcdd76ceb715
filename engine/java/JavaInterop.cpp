/*
 * Lets C++ call Java by name through JNI and converts strings, values and errors in both
 * directions. Bind fills g_known and registers the native callback; Env then gives the calling
 * thread its JNIEnv, starting the JVM if needed. A call begins with Class or ClassOf, which cache
 * one JavaClassInfo per binary name, and goes on to Invoke or Construct, which choose the cheapest
 * overload with Choose and Fit and convert the arguments with ToJvalue. Check and TakeException
 * turn a pending Java exception into a JavaException, and ThrowInJava goes the other way.
 */
#include "engine/java/JavaInterop.h"

// Sections: thread environments · exceptions · strings · classes and their members · boxing ·
// overload choice and calls · proxies · native registration.

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <unordered_map>

#include "engine/java/JavaClassInfo.h"
#include "engine/java/JavaVm.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;
constexpr char kHandlerClass[] = "org/orchardtrio/engine/NativeInvocationHandler";
constexpr char kNativeExceptionClass[] = "org/orchardtrio/engine/NativeException";
// Bits of java.lang.reflect.Modifier, tested against what getModifiers() returns.
constexpr jint kModifierStatic = 0x0008;
constexpr jint kModifierNative = 0x0100;

// A plain pointer: Bind writes it before the release store to g_bound, and Env reads it after an
// acquire load, so other threads see it set.
JavaVM* g_vm = nullptr;
std::atomic<bool> g_bound{false};

// Classes and members every call needs, looked up once when the JVM is bound.
struct Known {
  jclass object, string, cls, method, constructor, throwable;
  jclass boolean, integer, longClass, doubleClass, floatClass, shortClass, byteClass, number,
      character;
  jclass stringWriter, printWriter, handler, nativeException;
  jclass primitiveVoid, primitiveBoolean, primitiveByte, primitiveChar, primitiveShort,
      primitiveInt, primitiveLong, primitiveFloat, primitiveDouble;
  jmethodID classGetName, classGetMethods, classGetConstructors, classGetDeclaredMethods;
  jmethodID methodGetName, methodGetParameterTypes, methodGetReturnType, methodGetModifiers;
  jmethodID constructorGetParameterTypes;
  jmethodID objectToString, objectGetClass;
  jmethodID throwableGetMessage, throwablePrintStackTrace, stringWriterInit, printWriterInit;
  jmethodID booleanValueOf, integerValueOf, longValueOf, doubleValueOf, floatValueOf;
  jmethodID booleanValue, numberIntValue, numberLongValue, numberDoubleValue, charValue;
  jmethodID newProxy, nativeExceptionInit;
};
// Filled by LoadKnown before g_bound becomes true and not changed afterwards, so threads read it
// without a lock.
Known g_known;

// ---- thread environments --------------------------------------------------------------------

thread_local JNIEnv* t_env = nullptr;

// Detaches a thread that this module attached, when the thread ends.
struct ThreadAttachment {
  // Stays false for a thread that was already attached by someone else; detaching such a thread
  // here would pull the JNIEnv from under its owner.
  bool attached = false;
  ~ThreadAttachment() {
    if (attached && g_vm) g_vm->DetachCurrentThread();
    // The cached env is invalid once the thread is detached.
    t_env = nullptr;
  }
};
thread_local ThreadAttachment t_attachment;

// Returns a global reference because a local one is tied to one thread and to the current native
// frame, while g_known is used from any thread for as long as the JVM runs.
jclass GlobalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (!local) {
    // Cleared by hand: TakeException calls methods through g_known, which is still being filled at
    // this point.
    env->ExceptionClear();
    throw JavaException("java.lang.NoClassDefFoundError",
                        std::string(name) +
                            " is missing: the engine's Java runtime jar must be first on the "
                            "class path (see engine/java/JavaVm.h)");
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// FindClass cannot look up primitive types, so int.class and the like are read from the static
// TYPE field of the boxed class, for example Integer.TYPE.
jclass PrimitiveClass(JNIEnv* env, jclass boxed) {
  jfieldID field = env->GetStaticFieldID(boxed, "TYPE", "Ljava/lang/Class;");
  jobject local = env->GetStaticObjectField(boxed, field);
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// The order matters: PrimitiveClass needs the boxed classes, and the method ids below need the
// classes they belong to. The ids stay valid because the global references keep the classes
// loaded.
void LoadKnown(JNIEnv* env) {
  Known& k = g_known;
  k.object = GlobalClass(env, "java/lang/Object");
  k.string = GlobalClass(env, "java/lang/String");
  k.cls = GlobalClass(env, "java/lang/Class");
  k.method = GlobalClass(env, "java/lang/reflect/Method");
  k.constructor = GlobalClass(env, "java/lang/reflect/Constructor");
  k.throwable = GlobalClass(env, "java/lang/Throwable");
  k.boolean = GlobalClass(env, "java/lang/Boolean");
  k.integer = GlobalClass(env, "java/lang/Integer");
  k.longClass = GlobalClass(env, "java/lang/Long");
  k.doubleClass = GlobalClass(env, "java/lang/Double");
  k.floatClass = GlobalClass(env, "java/lang/Float");
  k.number = GlobalClass(env, "java/lang/Number");
  k.character = GlobalClass(env, "java/lang/Character");
  k.stringWriter = GlobalClass(env, "java/io/StringWriter");
  k.printWriter = GlobalClass(env, "java/io/PrintWriter");
  k.handler = GlobalClass(env, kHandlerClass);
  k.nativeException = GlobalClass(env, kNativeExceptionClass);

  k.primitiveVoid = PrimitiveClass(env, GlobalClass(env, "java/lang/Void"));
  k.primitiveBoolean = PrimitiveClass(env, k.boolean);
  k.shortClass = GlobalClass(env, "java/lang/Short");
  k.byteClass = GlobalClass(env, "java/lang/Byte");
  k.primitiveByte = PrimitiveClass(env, k.byteClass);
  k.primitiveChar = PrimitiveClass(env, k.character);
  k.primitiveShort = PrimitiveClass(env, k.shortClass);
  k.primitiveInt = PrimitiveClass(env, k.integer);
  k.primitiveLong = PrimitiveClass(env, k.longClass);
  k.primitiveFloat = PrimitiveClass(env, k.floatClass);
  k.primitiveDouble = PrimitiveClass(env, k.doubleClass);

  k.classGetName = env->GetMethodID(k.cls, "getName", "()Ljava/lang/String;");
  k.classGetMethods = env->GetMethodID(k.cls, "getMethods", "()[Ljava/lang/reflect/Method;");
  k.classGetConstructors =
      env->GetMethodID(k.cls, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
  k.classGetDeclaredMethods =
      env->GetMethodID(k.cls, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
  k.methodGetName = env->GetMethodID(k.method, "getName", "()Ljava/lang/String;");
  k.methodGetParameterTypes =
      env->GetMethodID(k.method, "getParameterTypes", "()[Ljava/lang/Class;");
  k.methodGetReturnType = env->GetMethodID(k.method, "getReturnType", "()Ljava/lang/Class;");
  k.methodGetModifiers = env->GetMethodID(k.method, "getModifiers", "()I");
  k.constructorGetParameterTypes =
      env->GetMethodID(k.constructor, "getParameterTypes", "()[Ljava/lang/Class;");
  // Looked up on Object but called virtually, so the same id reads the text out of a StringWriter
  // in StackTraceOf.
  k.objectToString = env->GetMethodID(k.object, "toString", "()Ljava/lang/String;");
  k.objectGetClass = env->GetMethodID(k.object, "getClass", "()Ljava/lang/Class;");
  k.throwableGetMessage = env->GetMethodID(k.throwable, "getMessage", "()Ljava/lang/String;");
  k.throwablePrintStackTrace =
      env->GetMethodID(k.throwable, "printStackTrace", "(Ljava/io/PrintWriter;)V");
  k.stringWriterInit = env->GetMethodID(k.stringWriter, "<init>", "()V");
  k.printWriterInit = env->GetMethodID(k.printWriter, "<init>", "(Ljava/io/Writer;)V");
  k.booleanValueOf = env->GetStaticMethodID(k.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
  k.integerValueOf = env->GetStaticMethodID(k.integer, "valueOf", "(I)Ljava/lang/Integer;");
  k.longValueOf = env->GetStaticMethodID(k.longClass, "valueOf", "(J)Ljava/lang/Long;");
  k.doubleValueOf = env->GetStaticMethodID(k.doubleClass, "valueOf", "(D)Ljava/lang/Double;");
  k.floatValueOf = env->GetStaticMethodID(k.floatClass, "valueOf", "(F)Ljava/lang/Float;");
  k.booleanValue = env->GetMethodID(k.boolean, "booleanValue", "()Z");
  // Looked up on Number, so these ids work for Integer, Short, Byte, Long, Float and Double
  // objects alike in Unbox.
  k.numberIntValue = env->GetMethodID(k.number, "intValue", "()I");
  k.numberLongValue = env->GetMethodID(k.number, "longValue", "()J");
  k.numberDoubleValue = env->GetMethodID(k.number, "doubleValue", "()D");
  k.charValue = env->GetMethodID(k.character, "charValue", "()C");
  k.newProxy =
      env->GetStaticMethodID(k.handler, "newProxy", "(J[Ljava/lang/Class;)Ljava/lang/Object;");
  k.nativeExceptionInit = env->GetMethodID(k.nativeException, "<init>", "(Ljava/lang/String;)V");
  if (env->ExceptionCheck()) throw JavaInterop::TakeException(env);
}

// ---- strings --------------------------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  constexpr char32_t kReplacement = 0xFFFD;
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  // The lead byte is consumed whatever follows, so a caller looping over malformed text still
  // moves forward.
  unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  // The number of continuation bytes. Leads 0x80 to 0xBF are stray continuation bytes, and 0xC0
  // and 0xC1 could only start overlong forms, so both groups give -1.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || lead > 0xF4) return kReplacement;
  // Keeps the payload bits of the lead: mask 0x1F for one extra byte, 0x0F for two, 0x07 for
  // three. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
  char32_t c = lead & (0x3F >> extra);
  for (int n = 0; n < extra; ++n) {
    // The offending byte is not consumed, so decoding resumes with it: E2 followed by 'A' gives
    // U+FFFD and then 'A'.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (E0 80 80 decodes to 0, below the minimum 0x800 for two extra bytes),
  // values past the end of Unicode, and encoded surrogates.
  if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  return c;
}

// ---- exceptions -----------------------------------------------------------------------------

// Calls a String-returning method without letting a second Java exception escape.
std::string StringOrEmpty(JNIEnv* env, jobject target, jmethodID method) {
  if (!target) return {};
  auto text = static_cast<jstring>(env->CallObjectMethod(target, method));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  std::string result = text ? JavaInterop::ToUtf8(env, text) : std::string();
  env->DeleteLocalRef(text);
  return result;
}

// Prints the trace into a StringWriter through a PrintWriter and reads it back. If a step fails,
// its exception is cleared and the result is whatever the writer holds by then, or empty when
// there is no writer.
std::string StackTraceOf(JNIEnv* env, jthrowable error) {
  jobject writer = env->NewObject(g_known.stringWriter, g_known.stringWriterInit);
  jobject printer =
      writer ? env->NewObject(g_known.printWriter, g_known.printWriterInit, writer) : nullptr;
  if (printer) env->CallVoidMethod(error, g_known.throwablePrintStackTrace, printer);
  if (env->ExceptionCheck()) env->ExceptionClear();
  std::string trace = StringOrEmpty(env, writer, g_known.objectToString);
  env->DeleteLocalRef(printer);
  env->DeleteLocalRef(writer);
  return trace;
}

std::string ClassNameOf(JNIEnv* env, jclass cls) {
  return StringOrEmpty(env, cls, g_known.classGetName);
}

// ---- classes and their members --------------------------------------------------------------

// Never destroyed: JVM threads may still call in while the process runs its exit handlers.
std::mutex& g_classesMutex = *new std::mutex;
// The infos sit behind unique_ptr, so a rehash does not move them. Entries are not removed, which
// is why Class and ClassOf can return references that are used after the lock is released.
auto& g_classes = *new std::unordered_map<std::string, std::unique_ptr<JavaClassInfo>>;  // binary
// Maps each requested spelling to its record, so "a.b.Outer.Inner" and "a.b.Outer$Inner" lead to
// the same JavaClassInfo without another FindClass search.
auto& g_classAliases = *new std::unordered_map<std::string, JavaClassInfo*>;  // as requested

// Compares with IsSameObject because two references to one class may differ as pointers. Boxed
// classes are not in the table: int.class gives Int, Integer.class gives Object.
JavaKind KindOf(JNIEnv* env, jclass type) {
  const Known& k = g_known;
  const std::pair<jclass, JavaKind> primitives[] = {
      {k.primitiveVoid, JavaKind::Void},     {k.primitiveBoolean, JavaKind::Boolean},
      {k.primitiveInt, JavaKind::Int},       {k.primitiveLong, JavaKind::Long},
      {k.primitiveDouble, JavaKind::Double}, {k.primitiveFloat, JavaKind::Float},
      {k.primitiveByte, JavaKind::Byte},     {k.primitiveChar, JavaKind::Char},
      {k.primitiveShort, JavaKind::Short}};
  for (const auto& [cls, kind] : primitives)
    if (env->IsSameObject(type, cls)) return kind;
  return JavaKind::Object;
}

// The global reference is kept for objects alone, since Fit needs the class for its assignability
// tests; primitives are told apart by kind.
JavaType TypeOf(JNIEnv* env, jclass type) {
  JavaKind kind = KindOf(env, type);
  jclass global = kind == JavaKind::Object ? static_cast<jclass>(env->NewGlobalRef(type)) : nullptr;
  return {kind, global, ClassNameOf(env, type)};
}

// The getter is passed in because Method and Constructor have separate getParameterTypes ids. The
// order of the result is the declaration order, which Fit and ToJvalue rely on when they pair
// parameters with arguments by index.
std::vector<JavaType> ParameterTypes(JNIEnv* env, jobject member, jmethodID getter) {
  auto types = static_cast<jobjectArray>(env->CallObjectMethod(member, getter));
  JavaInterop::Check(env);
  std::vector<JavaType> result;
  for (jsize i = 0, n = env->GetArrayLength(types); i < n; ++i) {
    auto type = static_cast<jclass>(env->GetObjectArrayElement(types, i));
    result.push_back(TypeOf(env, type));
    // Released inside the loop, so a long parameter list does not pile up local references in the
    // caller's frame.
    env->DeleteLocalRef(type);
  }
  env->DeleteLocalRef(types);
  return result;
}

// Reads the public methods and constructors of a class; called once per class, under its lock.
void LoadMembers(JNIEnv* env, JavaClassInfo& info) {
  info.methods.clear();  // a failed earlier attempt may have left some
  info.constructors.clear();
  JavaLocalFrame frame(env, 16);
  auto methods =
      static_cast<jobjectArray>(env->CallObjectMethod(info.cls, g_known.classGetMethods));
  JavaInterop::Check(env);
  for (jsize i = 0, n = env->GetArrayLength(methods); i < n; ++i) {
    // A frame per method keeps the count of live local references small, even for a class with
    // hundreds of methods.
    JavaLocalFrame item(env, 8);
    jobject method = env->GetObjectArrayElement(methods, i);
    JavaMember member;
    // The id stays usable as long as the class is loaded, which the global reference in info.cls
    // ensures.
    member.id = env->FromReflectedMethod(method);
    member.isStatic = (env->CallIntMethod(method, g_known.methodGetModifiers) & kModifierStatic);
    member.parameters = ParameterTypes(env, method, g_known.methodGetParameterTypes);
    auto result = static_cast<jclass>(env->CallObjectMethod(method, g_known.methodGetReturnType));
    JavaInterop::Check(env);
    member.result = TypeOf(env, result);
    std::string name = StringOrEmpty(env, method, g_known.methodGetName);
    // Overloads share one entry; static and instance methods are mixed here, and Choose separates
    // them.
    info.methods[name].push_back(std::move(member));
  }
  auto constructors =
      static_cast<jobjectArray>(env->CallObjectMethod(info.cls, g_known.classGetConstructors));
  JavaInterop::Check(env);
  for (jsize i = 0, n = env->GetArrayLength(constructors); i < n; ++i) {
    JavaLocalFrame item(env, 8);
    jobject constructor = env->GetObjectArrayElement(constructors, i);
    JavaMember member;
    member.id = env->FromReflectedMethod(constructor);
    member.parameters = ParameterTypes(env, constructor, g_known.constructorGetParameterTypes);
    // The class is left null because Construct does not read result. isStatic keeps its default of
    // false, which is what Construct asks Choose for.
    member.result = {JavaKind::Object, nullptr, info.name};
    info.constructors.push_back(std::move(member));
  }
  // Set last: if a step above throws, the next Methods or Constructors call loads the class again.
  info.loaded = true;
}

// Finds or creates the one record for a binary name. A new record takes its own global reference,
// so the caller still owns cls and has to delete its local reference.
JavaClassInfo& Record(JNIEnv* env, jclass cls, std::string binaryName) {
  // Under g_classesMutex.
  auto& slot = g_classes[binaryName];
  if (!slot) {
    slot = std::make_unique<JavaClassInfo>();
    slot->cls = static_cast<jclass>(env->NewGlobalRef(cls));
    slot->name = std::move(binaryName);
  }
  return *slot;
}

// FindClass with "a/b/C/D" tried as given and then as the nested "a/b/C$D", "a/b$C$D"...
jclass FindNested(JNIEnv* env, std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  while (true) {
    if (jclass found = env->FindClass(name.c_str())) return found;
    // A failed FindClass leaves an exception pending, and the next FindClass must not run with
    // one.
    env->ExceptionClear();
    std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return nullptr;
    name[slash] = '$';
  }
}

// ---- overload choice ------------------------------------------------------------------------

constexpr int kNoMatch = -1;

// How well a value fits a parameter: 0 exact, higher for widening or boxing, kNoMatch if never.
int Fit(JNIEnv* env, const JavaType& parameter, const JavaValue& value) {
  const Known& k = g_known;
  auto boxesTo = [&](jclass boxed) {
    return parameter.kind == JavaKind::Object && env->IsAssignableFrom(boxed, parameter.cls)
               ? 3
               : kNoMatch;
  };
  return std::visit(
      [&](const auto& v) -> int {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          // Null fits an object parameter of any class but no primitive. The cost of 1 lets other
          // arguments decide between overloads.
          return parameter.kind == JavaKind::Object ? 1 : kNoMatch;
        } else if constexpr (std::is_same_v<T, bool>) {
          return parameter.kind == JavaKind::Boolean ? 0 : boxesTo(k.boolean);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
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
          if (env->IsSameObject(parameter.cls, k.string)) return 0;
          // Object or CharSequence also takes a string, but f(String) beats them with its cost of
          // 0.
          return env->IsAssignableFrom(k.string, parameter.cls) ? 1 : kNoMatch;
        } else {
          return parameter.kind == JavaKind::Object && env->IsInstanceOf(v.Jni(), parameter.cls)
                     ? 0
                     : kNoMatch;
        }
      },
      value.Get());
}

// Returns the member with the lowest summed cost, or null when none fits; on equal cost the
// earlier one stays. For the arguments (int32, string), f(int, String) costs 0 and f(long, Object)
// costs 1 + 1 = 2, so the first is chosen. The pointer refers into members, which do not change
// once loaded.
const JavaMember* Choose(JNIEnv* env, const std::vector<JavaMember>& members, bool wantStatic,
                         std::span<const JavaValue> args) {
  const JavaMember* best = nullptr;
  int bestCost = 0;
  for (const JavaMember& member : members) {
    // Argument counts must be equal: a Java varargs method is seen as taking one array.
    if (member.isStatic != wantStatic || member.parameters.size() != args.size()) continue;
    int cost = 0;
    for (std::size_t i = 0; i < args.size() && cost != kNoMatch; ++i) {
      int fit = Fit(env, member.parameters[i], args[i]);
      // One argument that does not fit rules out the member and ends the inner loop, so -1 is not
      // added to a sum.
      cost = fit == kNoMatch ? kNoMatch : cost + fit;
    }
    if (cost != kNoMatch && (!best || cost < bestCost)) {
      best = &member;
      bestCost = cost;
    }
  }
  return best;
}

std::string Describe(std::string_view owner, std::string_view name,
                     std::span<const JavaValue> args) {
  std::string text = std::string(owner) + "." + std::string(name) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].TypeName();
  return text + ")";
}

// Spells a candidate with its Java parameter types, such as "a.B.add(int, java.lang.String)", to
// stand beside the caller's argument types in the error message.
std::string Describe(std::string_view owner, std::string_view name, const JavaMember& member) {
  std::string text = std::string(owner) + "." + std::string(name) + "(";
  for (std::size_t i = 0; i < member.parameters.size(); ++i)
    text += (i ? ", " : "") + member.parameters[i].name;
  return text + ")";
}

// Names the overloads that do exist, limited to the static or instance kind that was asked for.
// members is null when the class has no public method of that name, and then no candidates are
// listed.
[[noreturn]] void ThrowNoMatch(std::string_view owner, std::string_view name,
                               std::span<const JavaValue> args,
                               const std::vector<JavaMember>* members, bool wantStatic) {
  std::string message = "no public " + std::string(wantStatic ? "static " : "") +
                        "method matches " + Describe(owner, name, args);
  if (members) {
    for (const JavaMember& member : *members)
      if (member.isStatic == wantStatic) message += "; there is " + Describe(owner, name, member);
  }
  throw JavaException("java.lang.NoSuchMethodException", message);
}

// Expects a pair that Fit has accepted. That is why As<std::int64_t> may meet an int32, and
// As<double> an int32 or int64: these are the widenings Fit allows.
jvalue ToJvalue(JNIEnv* env, const JavaType& parameter, const JavaValue& value) {
  jvalue out{};
  switch (parameter.kind) {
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
      // Reached for object parameters, since Fit rejects the primitive kinds without a case here.
      // The boxed value is a local reference that must live until the call has been made.
      out.l = JavaInterop::Box(env, value);
      break;
  }
  return out;
}

// Picks the JNI call by the Java result type, and the instance or static form by whether target is
// null. Narrow results are widened: byte, char and short come back as int32, float as double.
JavaValue CallAs(JNIEnv* env, const JavaMember& member, jclass cls, jobject target,
                 const jvalue* args) {
  jmethodID id = member.id;
  auto call = [&](auto instance, auto stat) {
    return target ? (env->*instance)(target, id, args) : (env->*stat)(cls, id, args);
  };
  JavaValue result;
  switch (member.result.kind) {
    case JavaKind::Void:
      call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
      break;
    case JavaKind::Boolean:
      result = call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) == JNI_TRUE;
      break;
    case JavaKind::Byte:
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
      // Checked before Unbox, which makes further JNI calls and must not start with an exception
      // pending.
      JavaInterop::Check(env);
      return JavaInterop::Unbox(env, object);
    }
  }
  // After a Java exception the value read above has no meaning; the throw keeps it from reaching
  // the caller.
  JavaInterop::Check(env);
  return result;
}

}  // namespace

// ---- local frames ---------------------------------------------------------------------------

JavaLocalFrame::JavaLocalFrame(JNIEnv* env, jint capacity) : env_(env) {
  // If the push fails, the constructor throws and the destructor does not run, so no frame of the
  // caller is popped by mistake.
  if (env_->PushLocalFrame(capacity) != 0) throw JavaInterop::TakeException(env_);
}

// Frees the local references made since the push. What has to outlive the frame must first become
// a global reference, as Adopt does.
JavaLocalFrame::~JavaLocalFrame() { env_->PopLocalFrame(nullptr); }

JavaObject::Ref::~Ref() {
  // Without a bound JVM, Env would start one just to drop a reference.
  if (!global || !g_bound.load(std::memory_order_acquire)) return;
  try {
    JavaInterop::Env()->DeleteGlobalRef(global);
  } catch (...) {
    // The thread cannot be attached any more (process exit): the reference dies with the JVM.
  }
}

// ---- thread environments --------------------------------------------------------------------

JNIEnv* JavaInterop::Env() {
  // Fast path: after the first call on a thread, no JVM call and no atomic load is needed.
  if (t_env) return t_env;
  // Start has to lead to Bind before it returns, because g_vm is used on the next lines.
  if (!g_bound.load(std::memory_order_acquire)) JavaVm::Start();
  JNIEnv* env = nullptr;
  jint status = g_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (status == JNI_EDETACHED) {
    JavaVMAttachArgs args{kJniVersion, nullptr, nullptr};
    // Attached as a daemon, so a worker thread that is still running does not hold up the JVM's
    // shutdown.
    if (g_vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK)
      throw JavaException("java.lang.InternalError", "cannot attach this thread to the JVM");
    // Marks the thread for detaching at its end. Leaving it unset would keep the thread registered
    // with the JVM after it is gone.
    t_attachment.attached = true;
  } else if (status != JNI_OK) {
    throw JavaException(
        "java.lang.InternalError",
        "the JVM does not offer JNI version 1.8 (GetEnv: " + std::to_string(status) + ")");
  }
  t_env = env;
  return env;
}

// Runs once the JVM exists, on a thread that already has an env. LoadKnown comes first because
// RegisterNatives uses the handler class from g_known.
void JavaInterop::Bind(JavaVM* vm, JNIEnv* env, bool ownsCreatingThread) {
  g_vm = vm;
  LoadKnown(env);
  RegisterNatives(env);
  // On Linux the main thread's id equals the process id, which is how the test below tells it from
  // other creators.
  t_env = env;
  // The process's main thread stays attached for good; any other creator detaches at its end.
  if (ownsCreatingThread && gettid() != getpid()) t_attachment.attached = true;
  // Published last: a thread that sees true also sees g_vm, g_known and the registered natives
  // complete.
  g_bound.store(true, std::memory_order_release);
}

bool JavaInterop::IsBound() { return g_bound.load(std::memory_order_acquire); }

// ---- exceptions -----------------------------------------------------------------------------

void JavaInterop::Check(JNIEnv* env) {
  if (env->ExceptionCheck()) throw TakeException(env);
}

// Converts the pending exception and leaves none behind, so the caller can go on using JNI.
JavaException JavaInterop::TakeException(JNIEnv* env) {
  jthrowable error = env->ExceptionOccurred();
  // Must come before the calls below, since JNI does not allow ordinary method calls while an
  // exception is pending.
  env->ExceptionClear();
  if (!error) return JavaException("java.lang.InternalError", "no Java exception was pending");
  jobject cls = env->CallObjectMethod(error, g_known.objectGetClass);
  if (env->ExceptionCheck()) env->ExceptionClear();
  std::string name = ClassNameOf(env, static_cast<jclass>(cls));
  env->DeleteLocalRef(cls);
  std::string message = StringOrEmpty(env, error, g_known.throwableGetMessage);
  std::string trace = StackTraceOf(env, error);
  // The global reference lets ThrowInJava later throw this very object again.
  JavaObject throwable = Adopt(env, error);
  env->DeleteLocalRef(error);
  return JavaException(std::move(name), std::move(message), std::move(trace), std::move(throwable));
}

// Leaves a Java exception pending for the moment when native code returns to Java; nothing is
// thrown in C++ for the error itself.
void JavaInterop::ThrowInJava(JNIEnv* env, std::exception_ptr error) {
  std::string message;
  jclass cls = g_known.nativeException;
  jclass found = nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const JavaException& e) {
    if (e.Throwable()) {
      // Throws the original object, so Java code gets back its own exception with its stack trace
      // and cause.
      env->Throw(static_cast<jthrowable>(e.Throwable().Jni()));
      return;
    }
    // Raised on the C++ side under a Java class name: throw that class when it can carry text.
    message = e.JavaMessage();
    found = FindNested(env, e.JavaClass());
    // A name that cannot be found, or a class that is not a Throwable, falls back to
    // NativeException. A NoSuchMethodException from ThrowNoMatch passes both tests and arrives in
    // Java under that class.
    if (found && env->IsAssignableFrom(found, g_known.throwable)) cls = found;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown C++ exception";
  }
  jmethodID init = env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
  // The class has no constructor taking one String. The failed lookup left an error pending, which
  // has to go before the next JNI call.
  if (!init) {
    env->ExceptionClear();
    cls = g_known.nativeException;
    init = g_known.nativeExceptionInit;
  }
  jstring text = NewString(env, message);
  auto throwable = static_cast<jthrowable>(env->NewObject(cls, init, text));
  // If NewObject failed, its own exception is still pending, so Java sees an error in that case
  // too.
  if (throwable) env->Throw(throwable);
  env->DeleteLocalRef(throwable);
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(found);
}

// ---- strings --------------------------------------------------------------------------------

std::string JavaInterop::ToUtf8(JNIEnv* env, jstring text) {
  jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair and skips its second unit. D83D DE00 gives 0x10000 + (0x3D << 10) +
      // 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // an unpaired surrogate
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Goes through UTF-16 for the same reason as ToUtf8. Malformed bytes become U+FFFD, so arbitrary
// text gives a valid Java string. Returns a local reference that the caller or its frame must
// release.
jstring JavaInterop::NewString(JNIEnv* env, std::string_view text) {
  std::u16string units;
  // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = DecodeUtf8(text, i);
    if (c >= 0x10000) {
      // Splits into a surrogate pair: for U+1F600 the offset is 0xF600, giving 0xD800 + 0x3D and
      // 0xDC00 + 0x200.
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
  jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
  Check(env);
  return result;
}

// ---- classes --------------------------------------------------------------------------------

JavaClassInfo& JavaInterop::Class(JNIEnv* env, std::string_view name) {
  std::string key(name);
  {
    std::lock_guard lock(g_classesMutex);
    if (auto it = g_classAliases.find(key); it != g_classAliases.end()) return *it->second;
  }
  // Searched without the lock, so two threads may look up the same name at once. Record then
  // returns the existing entry to the second, and emplace leaves the first alias in place.
  jclass cls = FindNested(env, key);
  if (!cls)
    throw JavaException("java.lang.ClassNotFoundException",
                        key + " (not on the class path: " +
                            (std::getenv("ORCHARD_JAVA_CLASSPATH") ? "ORCHARD_JAVA_CLASSPATH"
                                                                   : "the build's default") +
                            ")");
  // The name Java reports is the cache key, because the requested spelling may have used '.' for a
  // nested class.
  std::string binaryName = ClassNameOf(env, cls);
  std::lock_guard lock(g_classesMutex);
  JavaClassInfo& info = Record(env, cls, binaryName);
  env->DeleteLocalRef(cls);
  g_classAliases.emplace(std::move(key), &info);
  return info;
}

// Uses the object's runtime class, not the type it was declared with, and adds no alias.
JavaClassInfo& JavaInterop::ClassOf(JNIEnv* env, jobject object) {
  auto cls = static_cast<jclass>(env->GetObjectClass(object));
  std::string binaryName = ClassNameOf(env, cls);
  std::lock_guard lock(g_classesMutex);
  JavaClassInfo& info = Record(env, cls, binaryName);
  env->DeleteLocalRef(cls);
  return info;
}

JavaClassInfo& JavaInterop::ClassOf(JNIEnv* env, const JavaObject& object) {
  const JavaObject::Ref& ref = *object.ref_;
  // The lookup is stored in the shared Ref, so handles to the same object do it once, even from
  // several threads. If it throws, call_once lets the next caller try again. The object must not
  // be null, as ref_ has been dereferenced by now.
  std::call_once(ref.classFound, [&] { ref.cls = &ClassOf(env, ref.global); });
  return *ref.cls;
}

// Loads the members on first use under the class's own mutex. The returned pointer is used after
// the mutex is released, which works because a loaded class is not loaded again.
const std::vector<JavaMember>* JavaClassInfo::Methods(JNIEnv* env, std::string_view name) {
  std::lock_guard lock(mutex);
  if (!loaded) LoadMembers(env, *this);
  auto it = methods.find(std::string(name));
  return it == methods.end() ? nullptr : &it->second;
}

const std::vector<JavaMember>& JavaClassInfo::Constructors(JNIEnv* env) {
  std::lock_guard lock(mutex);
  if (!loaded) LoadMembers(env, *this);
  return constructors;
}

// Makes its own global reference and leaves the given one alone, so the caller still releases its
// local reference. Null becomes an empty JavaObject.
JavaObject JavaInterop::Adopt(JNIEnv* env, jobject object) {
  if (!object) return {};
  return JavaObject(std::make_shared<const JavaObject::Ref>(env->NewGlobalRef(object)));
}

// ---- boxing ---------------------------------------------------------------------------------

jobject JavaInterop::Box(JNIEnv* env, const JavaValue& value) {
  const Known& k = g_known;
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
          return env->NewLocalRef(v.Jni());
        }
      },
      value.Get());
  Check(env);
  return result;
}

// Brings the standard boxed types back to C++ values; the exact Java type is lost on the way, so a
// Short 5 returns as int32 5 and a Character as the number of its UTF-16 unit. Other objects,
// BigDecimal among them, stay JavaObjects. The reference passed in is not released here.
JavaValue JavaInterop::Unbox(JNIEnv* env, jobject object) {
  const Known& k = g_known;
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
    result = Adopt(env, object);
  }
  Check(env);
  return result;
}

// ---- calls ----------------------------------------------------------------------------------

JavaValue JavaInterop::Invoke(JNIEnv* env, JavaClassInfo& cls, jobject target,
                              std::string_view method, std::span<const JavaValue> args) {
  // Holds the boxed arguments and the raw result until return. The JavaValue survives the frame
  // because Unbox copies plain values and adopts objects as global references.
  JavaLocalFrame frame(env, static_cast<jint>(8 + args.size()));
  const std::vector<JavaMember>* members = cls.Methods(env, method);
  // A null target asks for static methods, a given one for instance methods; neither falls back to
  // the other kind.
  const JavaMember* chosen = members ? Choose(env, *members, !target, args) : nullptr;
  if (!chosen) ThrowNoMatch(cls.name, method, args, members, !target);
  std::vector<jvalue> values;
  values.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i)
    values.push_back(ToJvalue(env, chosen->parameters[i], args[i]));
  return CallAs(env, *chosen, cls.cls, target, values.data());
}

// Returns a local reference in the caller's frame, so a JavaLocalFrame opened here would free the
// object before the caller could use it.
jobject JavaInterop::Construct(JNIEnv* env, JavaClassInfo& cls, std::span<const JavaValue> args) {
  const std::vector<JavaMember>& constructors = cls.Constructors(env);
  const JavaMember* chosen = Choose(env, constructors, false, args);
  if (!chosen) {
    std::string message = "no public constructor matches " + Describe(cls.name, "<init>", args);
    for (const JavaMember& member : constructors)
      message += "; there is " + Describe(cls.name, "<init>", member);
    throw JavaException("java.lang.NoSuchMethodException", message);
  }
  std::vector<jvalue> values;
  for (std::size_t i = 0; i < args.size(); ++i)
    values.push_back(ToJvalue(env, chosen->parameters[i], args[i]));
  jobject object = env->NewObjectA(cls.cls, chosen->id, values.data());
  Check(env);
  return object;
}

// ---- proxies --------------------------------------------------------------------------------

JavaObject JavaInterop::NewProxy(JNIEnv* env, std::uint64_t id,
                                 const std::vector<std::string>& names) {
  JavaLocalFrame frame(env, 8);
  jobjectArray interfaces =
      env->NewObjectArray(static_cast<jsize>(names.size()), g_known.cls, nullptr);
  Check(env);
  for (std::size_t i = 0; i < names.size(); ++i)
    env->SetObjectArrayElement(interfaces, static_cast<jsize>(i), Class(env, names[i]).cls);
  jobject proxy = env->CallStaticObjectMethod(g_known.handler, g_known.newProxy,
                                              static_cast<jlong>(id), interfaces);
  Check(env);
  // Adopted before the frame closes and frees the local reference.
  return Adopt(env, proxy);
}

// Converts a handler's result to the boxed object that a method returning returnType needs, or
// throws ClassCastException naming both types. Null is returned for void, whatever the handler
// gave.
jobject JavaInterop::ToReturn(JNIEnv* env, const JavaValue& value, jclass returnType,
                              std::string_view method) {
  auto mismatch = [&]() -> JavaException {
    return JavaException("java.lang.ClassCastException",
                         "the handler of " + std::string(method) + " returned " + value.TypeName() +
                             "; Java expects " + ClassNameOf(env, returnType));
  };
  const Known& k = g_known;
  bool isNumber = value.Is<double>() || value.Is<std::int32_t>() || value.Is<std::int64_t>();
  jobject result = nullptr;
  switch (KindOf(env, returnType)) {
    case JavaKind::Void:
      return nullptr;
    case JavaKind::Boolean:
      if (!value.Is<bool>()) throw mismatch();
      result = env->CallStaticObjectMethod(k.boolean, k.booleanValueOf, value.As<bool>());
      break;
    case JavaKind::Int:
      if (!value.Is<std::int32_t>()) throw mismatch();
      result = env->CallStaticObjectMethod(k.integer, k.integerValueOf, value.As<std::int32_t>());
      break;
    case JavaKind::Long:
      // An int widens to long without loss. The Int case does not take an int64, which might not
      // fit.
      if (!value.Is<std::int32_t>() && !value.Is<std::int64_t>()) throw mismatch();
      result = env->CallStaticObjectMethod(k.longClass, k.longValueOf, value.As<std::int64_t>());
      break;
    case JavaKind::Double:
      if (!isNumber) throw mismatch();
      result = env->CallStaticObjectMethod(k.doubleClass, k.doubleValueOf, value.As<double>());
      break;
    case JavaKind::Float:
      if (!isNumber) throw mismatch();
      // Rounds to float precision first, then passes a double, because C variable arguments carry
      // a float as a double.
      result =
          env->CallStaticObjectMethod(k.floatClass, k.floatValueOf,
                                      static_cast<double>(static_cast<jfloat>(value.As<double>())));
      break;
    case JavaKind::Object:
      result = Box(env, value);
      // Box picks the class from the C++ value alone, so an int32 becomes an Integer and is
      // refused when the method returns java.lang.Long.
      if (result && !env->IsInstanceOf(result, returnType)) {
        env->DeleteLocalRef(result);
        throw mismatch();
      }
      return result;
    default:
      // Reached for methods that return byte, char or short; no handler value is accepted for
      // them.
      throw mismatch();
  }
  Check(env);
  return result;
}

// ---- native registration --------------------------------------------------------------------

void JavaInterop::RegisterNatives(JNIEnv* env) {
  // The C++ side of every native method of the engine's Java classes.
  static const JNINativeMethod kHandlerNatives[] = {
      {const_cast<char*>("nativeInvoke"),
       const_cast<char*>(
           "(JLjava/lang/String;Ljava/lang/Class;[Ljava/lang/Object;)Ljava/lang/Object;"),
       reinterpret_cast<void*>(&JavaInterop::NativeInvoke)},
  };
  JavaLocalFrame frame(env, 16);
  // Fails when the Java class has no native method with a listed name and signature; the pending
  // Java error supplies the end of the message.
  if (env->RegisterNatives(g_known.handler, kHandlerNatives, std::size(kHandlerNatives)) != 0)
    throw JavaException(
        "java.lang.NoSuchMethodError",
        "the native methods of " + std::string(kHandlerClass) +
            " do not match engine/java's registration table: " + TakeException(env).what());
  // The other direction: every native method Java declares must be in the table.
  auto methods = static_cast<jobjectArray>(
      env->CallObjectMethod(g_known.handler, g_known.classGetDeclaredMethods));
  Check(env);
  for (jsize i = 0, n = env->GetArrayLength(methods); i < n; ++i) {
    jobject method = env->GetObjectArrayElement(methods, i);
    // Ordinary Java methods of the handler need no C++ side and are passed over.
    if (env->CallIntMethod(method, g_known.methodGetModifiers) & kModifierNative) {
      std::string name = StringOrEmpty(env, method, g_known.methodGetName);
      bool listed = false;
      for (const JNINativeMethod& entry : kHandlerNatives) listed |= name == entry.name;
      if (!listed)
        throw JavaException("java.lang.UnsatisfiedLinkError",
                            std::string(kHandlerClass) + "." + name +
                                " is native in Java but missing from engine/java's registration "
                                "table");
    }
    // Keeps the loop within the frame's 16 references, however many methods the class declares.
    env->DeleteLocalRef(method);
  }
}

}  // namespace engine
