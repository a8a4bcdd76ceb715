#include "engine/java/JavaVm.h"

#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/java/JavaInterop.h"

namespace engine {
namespace {

constexpr rlim_t kMiB = rlim_t{1} << 20;
constexpr rlim_t kMaxThreadStack = 64 * kMiB;

// How a failed start ended, kept so that every caller gets an exception of its own.
struct StartFailure {
  std::string javaClass;
  std::string message;
};

// The start in progress or done, under its mutex. Never destroyed: the start thread may still
// report while the process runs its exit handlers.
struct StartState {
  std::mutex mutex;
  std::condition_variable done;
  bool starting = false;
  std::thread::id thread;
  std::optional<StartFailure> failure;
};
StartState& g_start = *new StartState;

std::vector<std::string> Split(const char* text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text ? text : "");
  for (std::string part; std::getline(stream, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string EngineJar() {
  const char* overridden = Environment("ORCHARD_ENGINE_JAR");
  return overridden ? overridden : ORCHARD_ENGINE_JAR;
}

// The build's archive while it is newer than every jar it was made from; empty otherwise.
std::string BuiltArchive(const std::vector<std::string>& classPath) {
  std::error_code error;
  auto made = std::filesystem::last_write_time(ORCHARD_JVM_ARCHIVE, error);
  if (error) return {};
  std::vector<std::string> jars = classPath;
  jars.push_back(EngineJar());
  for (const std::string& jar : jars) {
    auto changed = std::filesystem::last_write_time(jar, error);
    if (error || changed > made) return {};
  }
  return ORCHARD_JVM_ARCHIVE;
}

// HotSpot limits the process's main thread to the Java thread stack size (-Xss, 1 MiB by
// default) wherever the VM is created, and maps its guard pages there: the rest of the stack
// the kernel would give that thread becomes unreachable. Asking for Java thread stacks as large
// as the main thread's limit leaves the main thread its whole stack, guard pages included.
std::optional<std::string> MainThreadStackOption() {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return std::nullopt;
  rlim_t size =
      limit.rlim_cur == RLIM_INFINITY ? kMaxThreadStack : std::min(limit.rlim_cur, kMaxThreadStack);
  if (size <= kMiB) return std::nullopt;  // the JVM's default covers it
  return "-Xss" + std::to_string(size / 1024) + "k";
}

std::vector<std::string> OptionTexts(const JavaVmOptions& options) {
  std::string classPath = EngineJar();
  for (const std::string& entry : options.classPath) classPath += ":" + entry;
  // -Xrs: the JVM leaves SIGINT, SIGTERM and SIGQUIT to the host application.
  // -Xmx: what the services keep alive fits in a few megabytes; without a cap the JVM sizes its
  // heap from the machine's memory and lets garbage grow the process for hundreds of levels
  // before its first full collection. Options given later (ORCHARD_JVM_OPTIONS) override it.
  std::vector<std::string> texts = {"-Djava.class.path=" + classPath, "-Xrs", "-Xmx32m"};
  if (auto stack = MainThreadStackOption()) texts.push_back(*stack);
  if (!options.classDataArchive.empty()) {
    texts.push_back("-XX:SharedArchiveFile=" + options.classDataArchive);
    texts.push_back("-Xshare:auto");
  }
#if defined(__SANITIZE_THREAD__)
  // The attach listener (jcmd, jstack) closes its socket at exit in a way ThreadSanitizer reports.
  texts.push_back("-XX:+DisableAttachMechanism");
#endif
  texts.insert(texts.end(), options.options.begin(), options.options.end());
  return texts;
}

// Creates the VM on the calling thread, which stays attached until it ends. Throws JavaException.
void Create(const JavaVmOptions& options) {
  std::vector<std::string> texts = OptionTexts(options);
  std::vector<JavaVMOption> jvmOptions;
  for (std::string& text : texts) jvmOptions.push_back({text.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JavaInterop::kJniVersion;
  args.nOptions = static_cast<jint>(jvmOptions.size());
  args.options = jvmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (status != JNI_OK) {
    std::string all;
    for (const std::string& text : texts) all += " " + text;
    throw JavaException("java.lang.InternalError", "JNI_CreateJavaVM failed with status " +
                                                       std::to_string(status) + "; options:" + all);
  }
  JavaInterop::Bind(vm, env, true);
}

// Joins a JVM that the host process started, attaching the calling thread. False if none runs.
bool JoinRunning() {
  JavaVM* vm = nullptr;
  jsize count = 0;
  if (JNI_GetCreatedJavaVMs(&vm, 1, &count) != JNI_OK || count == 0) return false;
  JNIEnv* env = nullptr;
  JavaVMAttachArgs args{JavaInterop::kJniVersion, nullptr, nullptr};
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK)
    throw JavaException("java.lang.InternalError", "cannot attach to the running JVM");
  JavaInterop::Bind(vm, env, false);
  return true;
}

// The start thread's body: creates the VM, reports, then prepares the classes asked for.
void CreateAndReport(const JavaVmOptions& options) {
  std::optional<StartFailure> failure;
  try {
    Create(options);
  } catch (const JavaException& e) {
    failure = StartFailure{e.JavaClass(), e.JavaMessage()};
  } catch (const std::exception& e) {
    failure = StartFailure{"java.lang.InternalError", e.what()};
  }
  bool started = !failure;
  {
    std::lock_guard lock(g_start.mutex);
    g_start.failure = std::move(failure);
    g_start.starting = false;
  }
  g_start.done.notify_all();
  if (!started) return;
  JNIEnv* env = JavaInterop::Env();
  for (const std::string& name : options.prepare) {
    try {
      JavaLocalFrame frame(env, 16);
      JavaInterop::Prepare(env, name);
    } catch (const JavaException&) {
      // Reported where the class is really used.
    }
  }
}

// The process does not exit in the middle of creating the VM (except from the start thread,
// when HotSpot itself gives up).
void WaitForStartAtExit() {
  std::unique_lock lock(g_start.mutex);
  if (std::this_thread::get_id() == g_start.thread) return;
  g_start.done.wait(lock, [] { return !g_start.starting; });
}

// Under g_start.mutex: begins a start unless one ran; true when this call began it.
bool Launch(const JavaVmOptions& options) {
  if (g_start.starting || g_start.failure || JavaInterop::IsBound()) return false;
  if (JoinRunning()) return false;
  static const bool exitWaits = std::atexit(WaitForStartAtExit) == 0;
  (void)exitWaits;
  g_start.starting = true;
  std::thread starter(CreateAndReport, options);
  g_start.thread = starter.get_id();
  starter.detach();
  return true;
}

}  // namespace

JavaVmOptions JavaVm::DefaultOptions() {
  JavaVmOptions options;
  const char* classPath = std::getenv("ORCHARD_JAVA_CLASSPATH");
  options.classPath = Split(classPath ? classPath : ORCHARD_JAVA_CLASSPATH, ':');
  if (const char* archive = std::getenv("ORCHARD_JVM_ARCHIVE"))
    options.classDataArchive = archive;
  else if (!classPath && !Environment("ORCHARD_ENGINE_JAR"))
    options.classDataArchive = BuiltArchive(options.classPath);
  options.options = Split(std::getenv("ORCHARD_JVM_OPTIONS"), ' ');
  return options;
}

bool JavaVm::Start(const JavaVmOptions& options) {
  std::unique_lock lock(g_start.mutex);
  bool launched = Launch(options);
  g_start.done.wait(lock, [] { return !g_start.starting; });
  if (g_start.failure) throw JavaException(g_start.failure->javaClass, g_start.failure->message);
  return launched;
}

void JavaVm::StartInBackground(const JavaVmOptions& options) {
  std::lock_guard lock(g_start.mutex);
  try {
    Launch(options);
  } catch (const JavaException&) {
    // Joining a running JVM failed: the next Start tries again and reports it.
  }
}

bool JavaVm::IsRunning() { return JavaInterop::IsBound(); }

}  // namespace engine
