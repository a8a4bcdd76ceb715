/*
 * Keeps one Java activity object and the data directory it reports, both guarded by g_mutex. The
 * object is built from the directory on the first Current(), and a later SetDataDirectory passes
 * the new path on to it.
 */
#include "engine/java/JavaActivity.h"

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

constexpr char kActivityClass[] = "org.orchardtrio.engine.HostActivity";

std::mutex g_mutex;
std::string g_dataDirectory;
JavaObject g_activity;

}  // namespace

void JavaActivity::SetDataDirectory(std::string_view path) {
  std::lock_guard lock(g_mutex);
  g_dataDirectory = path;
  if (g_activity) g_activity.Call("setFilesDir", g_dataDirectory);
}

std::string JavaActivity::DataDirectory() {
  std::lock_guard lock(g_mutex);
  return g_dataDirectory;
}

JavaObject JavaActivity::Current() {
  std::lock_guard lock(g_mutex);
  if (!g_activity) {
    if (g_dataDirectory.empty())
      throw std::logic_error(
          "JavaActivity::Current() before JavaActivity::SetDataDirectory(): the activity "
          "carries the application's data directory, set it at start-up");
    // If New throws, g_activity stays null and the next call tries again.
    g_activity = JavaObject::New(kActivityClass, g_dataDirectory);
  }
  return g_activity;
}

}  // namespace engine
