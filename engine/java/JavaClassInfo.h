#pragma once
// Private to engine/java: what the interop layer knows of one Java class — its global reference
// and its public methods and constructors, read once by reflection, for choosing overloads.

#include <jni.h>

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class JavaKind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Object };

struct JavaType {
  JavaKind kind = JavaKind::Object;
  jclass cls = nullptr;  ///< global reference, for objects only
  std::string name;      ///< "int", "java.lang.String"
};

/// One public method or constructor.
struct JavaMember {
  jmethodID id = nullptr;
  bool isStatic = false;
  std::vector<JavaType> parameters;
  JavaType result;
};

/// Lives for the process once created (classes of the system class loader are never unloaded).
struct JavaClassInfo {
  jclass cls = nullptr;  ///< global reference
  std::string name;      ///< binary name, "a.b.Outer$Inner"

  /// The public methods named `name` (static and instance), or null when there is none.
  const std::vector<JavaMember>* Methods(JNIEnv* env, std::string_view name);
  /// The public constructors.
  const std::vector<JavaMember>& Constructors(JNIEnv* env);

  // Filled on first use, under the mutex; unchanged afterwards, so the vectors handed out stay
  // valid without it.
  std::mutex mutex;
  bool loaded = false;
  std::unordered_map<std::string, std::vector<JavaMember>> methods;
  std::vector<JavaMember> constructors;
};

}  // namespace engine
