#pragma once
// Template: a named factory that builds a tree of objects (a code-built "prefab"). Templates
// come from Resources::LoadTemplate; copying one runs its factory under the given parent
// inside a ConstructionScope, so the whole tree exists, parent included, before any of its
// hooks run.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class GameObject;
class Transform;

/// Raised when code copies a template that was not found; the message names its path.
class MissingResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Template {
 public:
  /// Creates the template's root as a child of `parent` (nullptr: a root of the active scene),
  /// with its whole tree, and returns the root.
  using Factory = std::function<GameObject*(Transform* parent)>;

  /// A template that was not found ("none"); it still knows the path that was asked for.
  explicit Template(std::string path = {}) : path_(std::move(path)) {}
  Template(std::string path, Factory factory)
      : path_(std::move(path)), factory_(std::make_shared<Factory>(std::move(factory))) {}

  /// The resource path it was loaded by.
  const std::string& path() const { return path_; }
  /// False for a template that was not found.
  explicit operator bool() const { return factory_ && *factory_; }
  /// The same path and the same factory (a copy of a template equals it).
  bool operator==(const Template&) const = default;

 private:
  friend GameObject* Instantiate(const Template& original, Transform* parent);
  std::string path_;
  std::shared_ptr<const Factory> factory_;
};

/// Builds a copy of the template under `parent` and returns its root. Awake and OnEnable of the
/// copy run before this returns, once the whole tree exists and the root has its parent; Start
/// waits for the next Start phase. Throws MissingResourceError for a template that was not
/// found. Main thread.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);

}  // namespace engine
