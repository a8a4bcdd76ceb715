#pragma once
// The process's Java virtual machine. On desktop it is embedded: started once per process, with
// the engine's runtime jar and the application's class path. Every other Java-interop call starts
// it with the default options when it is not running yet, so calling Start is optional.
//
// The engine's runtime jar and the application class path default to the jars the build made
// (the engine's own, and those other folders announce to engine/java/CMakeLists.txt). The
// environment overrides them for an installed program:
// ORCHARD_ENGINE_JAR names the runtime jar, ORCHARD_JAVA_CLASSPATH replaces the application class
// path (entries separated by ':'), and ORCHARD_JVM_OPTIONS adds JVM options (separated by spaces,
// e.g. "-Xint -Xmx64m").

#include <string>
#include <vector>

namespace engine {

struct JavaVmOptions {
  /// Jars and folders after the engine's runtime jar, which is always first.
  std::vector<std::string> classPath;
  /// Extra JVM options passed as they are ("-Xmx64m", "-Dkey=value").
  std::vector<std::string> options;
};

class JavaVm {
 public:
  /// Options from the build's class path and the environment (see the top of this file).
  static JavaVmOptions DefaultOptions();

  /// Starts the JVM with these options unless one is running; returns true when this call
  /// started it. Checks that the native methods of the engine's Java classes match the C++
  /// registration table. Throws JavaException when the JVM cannot start. Any thread.
  static bool Start(const JavaVmOptions& options = DefaultOptions());

  /// True once the JVM runs. It is never stopped: a process starts at most one. Any thread.
  static bool IsRunning();
};

}  // namespace engine
