// Class records: each class found once by name (or by an object's runtime class), kept as a
// global reference for the process, with its public methods and constructors read by
// reflection on first use.

#include <cstdlib>
#include <unordered_map>

#include "engine/java/JavaClassInfo.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {
namespace {

// Never destroyed: JVM threads may still call in while the process runs its exit handlers.
std::mutex& g_classesMutex = *new std::mutex;
// Owns the records. They sit behind unique_ptr so that their addresses survive a rehash, which the
// alias map and the references handed out by Class and ClassOf depend on.
auto& g_classes = *new std::unordered_map<std::string, std::unique_ptr<JavaClassInfo>>;  // binary
// Points into g_classes without owning. "java.util.Map.Entry" and "java.util.Map$Entry" are two
// aliases of one record.
auto& g_classAliases = *new std::unordered_map<std::string, JavaClassInfo*>;  // as requested

// Primitives get a null class, as their kind says everything. A reference type needs a global
// reference because the record outlives the local frame it is read in.
JavaType TypeOf(JNIEnv* env, jclass type) {
  JavaKind kind = JavaInterop::KindOf(env, type);
  jclass global = kind == JavaKind::Object ? static_cast<jclass>(env->NewGlobalRef(type)) : nullptr;
  return {kind, global, JavaInterop::ClassName(env, type)};
}

// Keeps the declared order, since Fit and Arguments match parameters to arguments by index. The
// getter is passed in because Method and Constructor have separate IDs.
std::vector<JavaType> ParameterTypes(JNIEnv* env, jobject member, jmethodID getter) {
  auto types = static_cast<jobjectArray>(env->CallObjectMethod(member, getter));
  JavaInterop::Check(env);
  std::vector<JavaType> result;
  for (jsize i = 0, n = env->GetArrayLength(types); i < n; ++i) {
    auto type = static_cast<jclass>(env->GetObjectArrayElement(types, i));
    result.push_back(TypeOf(env, type));
    // Freed on each pass so that a long parameter list does not fill the enclosing frame.
    env->DeleteLocalRef(type);
  }
  env->DeleteLocalRef(types);
  return result;
}

// Calls `read` with each element of the reflection array that `getter` returns for `cls`, each
// in a local frame of its own.
template <class Read>
void ForEachReflected(JNIEnv* env, jclass cls, jmethodID getter, Read read) {
  auto items = static_cast<jobjectArray>(env->CallObjectMethod(cls, getter));
  // If the getter threw, the array is null and must not reach GetArrayLength.
  JavaInterop::Check(env);
  for (jsize i = 0, n = env->GetArrayLength(items); i < n; ++i) {
    JavaLocalFrame item(env, 8);
    read(env->GetObjectArrayElement(items, i));
  }
}

// A method or constructor with its parameter types (read by `parameterTypes`).
JavaMember MemberOf(JNIEnv* env, jobject reflected, jmethodID parameterTypes) {
  // The method ID stays valid only while its class is loaded, which the record's global reference
  // ensures.
  JavaMember member;
  member.id = env->FromReflectedMethod(reflected);
  member.parameters = ParameterTypes(env, reflected, parameterTypes);
  return member;
}

// Reads the public methods and constructors of a class; called once per class, under its lock.
void LoadMembers(JNIEnv* env, JavaClassInfo& info) {
  const KnownClasses& k = Known();
  info.methods.clear();  // a failed earlier attempt may have left some
  info.constructors.clear();
  JavaLocalFrame frame(env, 16);
  ForEachReflected(env, info.cls, k.classGetMethods, [&](jobject method) {
    JavaMember member = MemberOf(env, method, k.methodGetParameterTypes);
    // Modifiers of 9, public static, masked with 8 give 8, hence true; plain public is 1 and gives
    // false.
    member.isStatic = (env->CallIntMethod(method, k.methodGetModifiers) & kModifierStatic);
    auto result = static_cast<jclass>(env->CallObjectMethod(method, k.methodGetReturnType));
    JavaInterop::Check(env);
    member.result = TypeOf(env, result);
    // Overloads gather under one name in the order reflection returns them, which is the order
    // Choose uses to break ties. getMethods also includes inherited public methods.
    info.methods[JavaInterop::CallString(env, method, k.methodGetName)].push_back(
        std::move(member));
  });
  ForEachReflected(env, info.cls, k.classGetConstructors, [&](jobject constructor) {
    JavaMember member = MemberOf(env, constructor, k.constructorGetParameterTypes);
    // Constructors have no return type to read, and Construct never consults this one, so the
    // class stays null.
    member.result = {JavaKind::Object, nullptr, info.name};
    info.constructors.push_back(std::move(member));
  });
  // Set last: if anything above throws, the flag stays false and the next lookup reads the class
  // again from the start.
  info.loaded = true;
}

// Finds or creates the record for a binary name. It takes its own global reference, so callers may
// delete `cls` afterwards. If another thread got here first, its record is returned and this `cls`
// goes unused.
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

}  // namespace

// Tries the name as requested, then asks the JVM. The lock is released in between because loading
// a class can run Java code that comes back here, and the mutex is not recursive. Two threads may
// both miss; Record and emplace then settle on one record.
JavaClassInfo& JavaInterop::Class(JNIEnv* env, std::string_view name) {
  std::string key(name);
  {
    std::lock_guard lock(g_classesMutex);
    if (auto it = g_classAliases.find(key); it != g_classAliases.end()) return *it->second;
  }
  jclass cls = FindClass(env, key);
  if (!cls)
    throw JavaException("java.lang.ClassNotFoundException",
                        key + " (not on the class path: " +
                            (std::getenv("ORCHARD_JAVA_CLASSPATH") ? "ORCHARD_JAVA_CLASSPATH"
                                                                   : "the build's default") +
                            ")");
  std::string binaryName = ClassName(env, cls);
  std::lock_guard lock(g_classesMutex);
  JavaClassInfo& info = Record(env, cls, binaryName);
  env->DeleteLocalRef(cls);
  g_classAliases.emplace(std::move(key), &info);
  return info;
}

// Uses the object's runtime class, not the type it was declared as. The name is read before
// locking, to keep calls into Java outside the mutex.
JavaClassInfo& JavaInterop::ClassOf(JNIEnv* env, jobject object) {
  auto cls = static_cast<jclass>(env->GetObjectClass(object));
  std::string binaryName = ClassName(env, cls);
  std::lock_guard lock(g_classesMutex);
  JavaClassInfo& info = Record(env, cls, binaryName);
  env->DeleteLocalRef(cls);
  return info;
}

JavaClassInfo& JavaInterop::ClassOf(JNIEnv* env, const JavaObject& object) {
  const JavaObject::Ref& ref = *object.ref_;
  // The answer is cached in the Ref, which copies of the JavaObject share. If ClassOf throws,
  // call_once leaves the flag unset and a later call tries again.
  std::call_once(ref.classFound, [&] { ref.cls = &ClassOf(env, ref.global); });
  return *ref.cls;
}

// Accepts nested classes written with dots. "java.util.Map.Entry" is tried as java/util/Map/Entry,
// then as java/util/Map$Entry, which exists. Slashes turn into dollars from the right until a
// class is found or none are left, which gives null.
jclass JavaInterop::FindClass(JNIEnv* env, std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  while (true) {
    if (jclass found = env->FindClass(name.c_str())) return found;
    // A miss leaves an exception pending, which must go before the next try and must not linger
    // when null is returned.
    env->ExceptionClear();
    std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return nullptr;
    name[slash] = '$';
  }
}

std::string JavaInterop::ClassName(JNIEnv* env, jclass cls) {
  return CallString(env, cls, Known().classGetName);
}

// Compares class identity against the nine primitive types; everything else, arrays included,
// counts as Object.
JavaKind JavaInterop::KindOf(JNIEnv* env, jclass type) {
  const KnownClasses& k = Known();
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

// Adds a global reference and leaves the local one to the caller. Null gives an empty JavaObject.
JavaObject JavaInterop::Adopt(JNIEnv* env, jobject object) {
  if (!object) return {};
  return JavaObject(std::make_shared<const JavaObject::Ref>(env->NewGlobalRef(object)));
}

// Each record has its own mutex, so reading one class by reflection does not hold up the others.
// The pointer stays usable after unlocking because a loaded record's members are not changed
// again.
const std::vector<JavaMember>* JavaClassInfo::Methods(JNIEnv* env, std::string_view name) {
  std::lock_guard lock(mutex);
  if (!loaded) LoadMembers(env, *this);
  auto it = methods.find(std::string(name));
  return it == methods.end() ? nullptr : &it->second;
}

// Loads on demand as Methods does; the list is empty for a class without public constructors, such
// as an interface.
const std::vector<JavaMember>& JavaClassInfo::Constructors(JNIEnv* env) {
  std::lock_guard lock(mutex);
  if (!loaded) LoadMembers(env, *this);
  return constructors;
}

}  // namespace engine
