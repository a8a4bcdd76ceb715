#include "engine/java/JavaVm.h"

#include <cstdlib>
#include <mutex>
#include <sstream>

#include "engine/java/JavaInterop.h"

namespace engine {
namespace {

std::mutex g_startMutex;

std::vector<std::string> Split(const char* text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text ? text : "");
  for (std::string part; std::getline(stream, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string EngineJar() {
  const char* overridden = std::getenv("ORCHARD_ENGINE_JAR");
  return overridden && *overridden ? overridden : ORCHARD_ENGINE_JAR;
}

}  // namespace

JavaVmOptions JavaVm::DefaultOptions() {
  JavaVmOptions options;
  const char* classPath = std::getenv("ORCHARD_JAVA_CLASSPATH");
  options.classPath = Split(classPath ? classPath : ORCHARD_JAVA_CLASSPATH, ':');
  options.options = Split(std::getenv("ORCHARD_JVM_OPTIONS"), ' ');
  return options;
}

bool JavaVm::Start(const JavaVmOptions& options) {
  std::lock_guard lock(g_startMutex);
  if (JavaInterop::IsBound()) return false;

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jsize count = 0;
  if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0) {
    // A JVM that the host process started: join it.
    JavaVMAttachArgs args{JavaInterop::kJniVersion, nullptr, nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK)
      throw JavaException("java.lang.InternalError", "cannot attach to the running JVM");
    JavaInterop::Bind(vm, env, false);
    return false;
  }

  std::string classPath = EngineJar();
  for (const std::string& entry : options.classPath) classPath += ":" + entry;
  // -Xrs: the JVM leaves SIGINT, SIGTERM and SIGQUIT to the host application.
  std::vector<std::string> texts = {"-Djava.class.path=" + classPath, "-Xrs"};
#if defined(__SANITIZE_THREAD__)
  // The attach listener (jcmd, jstack) closes its socket at exit in a way ThreadSanitizer reports.
  texts.push_back("-XX:+DisableAttachMechanism");
#endif
  texts.insert(texts.end(), options.options.begin(), options.options.end());
  std::vector<JavaVMOption> jvmOptions;
  for (std::string& text : texts) jvmOptions.push_back({text.data(), nullptr});

  JavaVMInitArgs args{};
  args.version = JavaInterop::kJniVersion;
  args.nOptions = static_cast<jint>(jvmOptions.size());
  args.options = jvmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (status != JNI_OK) {
    std::string all;
    for (const std::string& text : texts) all += " " + text;
    throw JavaException("java.lang.InternalError", "JNI_CreateJavaVM failed with status " +
                                                       std::to_string(status) + "; options:" + all);
  }
  JavaInterop::Bind(vm, env, true);
  return true;
}

bool JavaVm::IsRunning() { return JavaInterop::IsBound(); }

}  // namespace engine
