#pragma once
// Shared fixtures of the Java-interop tests: a temporary data directory, and a HostEventListener
// proxy that collects events from the SDK's threads and lets a test wait for them.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/TempDirectory.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaProxy.h"

namespace javatest {

inline constexpr char kBridgeClass[] = "org.orchardtrio.orbit.OrbitBridge";
inline constexpr char kHostEventListener[] = "org.orchardtrio.orbit.OrbitBridge$HostEventListener";
inline constexpr char kScriptedClass[] = "org.orchardtrio.orbit.testing.ScriptedOrbitBridge";
inline constexpr char kThreadsClass[] = "org.orchardtrio.testing.JavaThreads";
inline constexpr char kActivityClass[] = "org.orchardtrio.engine.HostActivity";

/// A fresh directory under the system's temporary folder, removed with the object.
class TempDir {
 public:
  std::filesystem::path Path() const { return dir_.path(); }

 private:
  testing_support::TempDirectory dir_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

struct Event {
  std::string name;
  nlohmann::json payload;
  std::thread::id thread;  ///< the thread Java sent it on
};

/// Collects the calls Java makes to a callback of the form method(String name, String json) —
/// HostEventListener.onHostEvent, HostStoreCatalogCallback.onStoreCatalogResult — from whatever
/// thread they come.
class EventRecorder : public engine::JavaProxy {
 public:
  explicit EventRecorder(std::string interfaceName, std::string method = "onHostEvent")
      : JavaProxy({std::move(interfaceName)}) {
    On(std::move(method), [this](const engine::JavaArgs& args) {
      std::lock_guard lock(mutex_);
      events_.push_back({args.at(0).As<std::string>(),
                         nlohmann::json::parse(args.at(1).As<std::string>()),
                         std::this_thread::get_id()});
      taken_.push_back(false);
      changed_.notify_all();
      return engine::JavaValue();
    });
  }

  /// Waits up to 10 s for the earliest event named `name` that no WaitFor returned yet;
  /// nullopt on timeout.
  std::optional<Event> WaitFor(const std::string& name) {
    std::unique_lock lock(mutex_);
    std::optional<Event> found;
    changed_.wait_for(lock, std::chrono::seconds(10), [&] {
      for (std::size_t i = 0; i < events_.size(); ++i) {
        if (!taken_[i] && events_[i].name == name) {
          taken_[i] = true;
          found = events_[i];
          return true;
        }
      }
      return false;
    });
    return found;
  }

  /// The names of every event so far, in arrival order.
  std::vector<std::string> Names() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Event& event : events_) names.push_back(event.name);
    return names;
  }

  /// Every event so far.
  std::vector<Event> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Event> events_;
  std::vector<bool> taken_;
};

}  // namespace javatest
