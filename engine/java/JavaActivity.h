#pragma once
// The current activity that Java SDKs are initialised with. On a phone it is the platform's
// activity; on desktop it is a small Java object of ours, org.orchardtrio.engine.HostActivity,
// whose getFilesDir() is the application's persistent data directory.

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"

namespace engine {

class JavaActivity {
 public:
  /// Sets the data directory the activity reports (an absolute path). Call once at start-up,
  /// before Current(); a later call updates the existing activity. Any thread.
  static void SetDataDirectory(std::string_view path);

  /// The data directory set with SetDataDirectory, empty when none was set. Any thread.
  static std::string DataDirectory();

  /// The activity object, the same one on every call; created on first use. Throws
  /// std::logic_error when no data directory was set, JavaException when Java fails. Any thread.
  static JavaObject Current();
};

}  // namespace engine
