#pragma once
// The per-engine state behind Resources: registered templates and template providers, sprite
// providers, and the sprites loaded or registered so far. Install one per engine (HeadlessApp
// does); game code uses the Resources facade, not this class.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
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
  /// Makes the sprite for a path that starts with the provider's prefix, or returns nullptr
  /// when it has none for that path. Asked at most once per path while it answers one.
  using SpriteProvider = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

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

  /// Registers (or replaces) the sprite provider for paths starting with `prefix`. Sprites
  /// kept under the prefix before are dropped: the provider answers for them from now on.
  void RegisterSpriteProvider(std::string prefix, SpriteProvider provider);
  /// The sprite loaded or registered under `path`, else the one the sprite provider with the
  /// longest matching prefix makes (kept for later lookups), or nullptr.
  std::shared_ptr<Sprite> FindSprite(const std::string& path);
  /// Keeps `sprite` under `path` for later loads, replacing what was there.
  void KeepSprite(const std::string& path, std::shared_ptr<Sprite> sprite);

 private:
  std::unordered_map<std::string, Template::Factory> templates_;
  std::vector<std::pair<std::string, Provider>> providers_;
  std::vector<std::pair<std::string, SpriteProvider>> spriteProviders_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
