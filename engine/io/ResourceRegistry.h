#pragma once
// The per-engine state behind Resources: registered templates and template providers, and the
// sprites loaded or registered so far. Install one per engine (HeadlessApp does); game code
// uses the Resources facade, not this class.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Template.h"

namespace engine {

class Sprite;

class ResourceRegistry : public EngineSystem {
 public:
  /// Makes a factory for a template path that starts with the provider's prefix, or returns
  /// an empty factory when it has none for that path (e.g. no level file of that number).
  using Provider = std::function<Template::Factory(const std::string& path)>;

  /// The current engine's registry; aborts with a hint when none is installed.
  static ResourceRegistry& Current();

  /// Registers (or replaces) the template `name`.
  void RegisterTemplate(std::string name, Template::Factory factory);
  /// Registers (or replaces) the provider for paths starting with `prefix` ("DM_Level/").
  void RegisterProvider(std::string prefix, Provider provider);
  /// The template for `path`: a registered name first, then the provider with the longest
  /// matching prefix. Returns a not-found template when neither knows the path.
  Template Find(const std::string& path) const;
  /// The names of the registered templates, sorted.
  std::vector<std::string> TemplateNames() const;

  /// The sprite loaded or registered under `path`, or nullptr.
  std::shared_ptr<Sprite> FindSprite(const std::string& path) const;
  /// Keeps `sprite` under `path` for later loads, replacing what was there.
  void KeepSprite(const std::string& path, std::shared_ptr<Sprite> sprite);

 private:
  std::unordered_map<std::string, Template::Factory> templates_;
  std::vector<std::pair<std::string, Provider>> providers_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
