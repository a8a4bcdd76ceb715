#pragma once
// The process's Java virtual machine. On desktop it is embedded: started once per process, with
// the engine's runtime jar and the application's class path. Every other Java-interop call starts
// it with the default options when it is not running yet (or waits for a start in progress), so
// calling Start is optional; StartInBackground lets it start while the caller goes on.
//
// The VM is created on a thread of its own, never on the caller's. The process's main thread
// keeps its whole stack (`ulimit -s`) once the VM runs: HotSpot limits that thread to the Java
// thread stack size wherever the VM is created, so the Java thread stack size is raised to the
// main thread's limit (at most 64 MiB).
//
// The engine's runtime jar and the application class path default to the jars the build made
// (the engine's own, and those other folders announce to engine/java/CMakeLists.txt); so does the
// class-data archive that lets the VM map those classes instead of loading them, used only with
// the build's class path and while it is newer than every jar on it (`-Xshare:auto`: a JVM that
// cannot use it starts without it). The environment overrides them for an installed program:
// ORCHARD_ENGINE_JAR names the runtime jar, ORCHARD_JAVA_CLASSPATH replaces the application class
// path (entries separated by ':'), ORCHARD_JVM_ARCHIVE names the archive (empty: none), and
// ORCHARD_JVM_OPTIONS adds JVM options (separated by spaces, e.g. "-Xint -Xmx64m").

#include <string>
#include <vector>

namespace engine {

struct JavaVmOptions {
  /// Jars and folders after the engine's runtime jar, which is always first.
  std::vector<std::string> classPath;
  /// A class-data archive made for this class path, or empty for none.
  std::string classDataArchive;
  /// Extra JVM options passed as they are ("-Xmx64m", "-Dkey=value"), after the engine's own.
  std::vector<std::string> options;
  /// Classes the start thread prepares once the JVM runs, while callers already use it: each is
  /// found (and initialised) with its public members read, and an interface gets its proxy
  /// class. A class that cannot be prepared is skipped; its first real use reports why.
  std::vector<std::string> prepare;
};

class JavaVm {
 public:
  /// Options from the build's class path and the environment (see the top of this file).
  static JavaVmOptions DefaultOptions();

  /// Starts the JVM with these options unless one is running or starting, and waits until it
  /// runs; returns true when this call started it. Checks that the native methods of the
  /// engine's Java classes match the C++ registration table. Throws JavaException when the JVM
  /// cannot start — then, and for every later call, with the first start's error (a process
  /// cannot create a second JVM). Any thread.
  static bool Start(const JavaVmOptions& options = DefaultOptions());

  /// Begins starting the JVM on a thread of its own unless one is running or starting, and
  /// returns at once. An error is reported by the next Start or Java-interop call. Any thread.
  static void StartInBackground(const JavaVmOptions& options = DefaultOptions());

  /// True once the JVM runs. It is never stopped: a process starts at most one. Any thread.
  static bool IsRunning();
};

}  // namespace engine
