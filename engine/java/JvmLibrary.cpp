#include "engine/java/JvmLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/java/JavaException.h"

namespace engine::jvm_library {
namespace {

constexpr char kPathVariable[] = "ORCHARD_JVM_LIBRARY";

std::string Path() {
  const char* overridden = std::getenv(kPathVariable);
  return overridden && *overridden ? overridden : ORCHARD_JVM_LIBRARY;
}

[[noreturn]] void Fail(const std::string& what) {
  throw JavaException("java.lang.InternalError", what + "; install a Java 17 runtime or set " +
                                                     kPathVariable +
                                                     " to the path of its lib/server/libjvm.so");
}

template <typename Function>
Function Find(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

decltype(&JNI_CreateJavaVM) CreateJavaVm() {
  std::string path = Path();
  // Global, as the java launcher opens it: the JDK's own native libraries resolve against it.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library) Fail(std::string("cannot open the JVM library: ") + dlerror());
  auto create = Find<decltype(&JNI_CreateJavaVM)>(library, "JNI_CreateJavaVM");
  if (!create) Fail("the JVM library " + path + " has no JNI_CreateJavaVM");
  return create;
}

decltype(&JNI_GetCreatedJavaVMs) LoadedGetCreatedJavaVms() {
  using GetCreated = decltype(&JNI_GetCreatedJavaVMs);
  if (auto found = Find<GetCreated>(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs")) return found;
  // A host that opened the library privately: found by its path, still without loading it.
  void* library = dlopen(Path().c_str(), RTLD_NOW | RTLD_NOLOAD);
  return library ? Find<GetCreated>(library, "JNI_GetCreatedJavaVMs") : nullptr;
}

}  // namespace engine::jvm_library
