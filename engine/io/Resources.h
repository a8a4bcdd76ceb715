#pragma once
// Resources: what the game loads by path from the assets directory (Paths::AssetsPath()).
// Paths have no extension and use '/' ("Shop/coin_store", "DM_Level/Level12"). Templates are
// code, registered per engine by name or by path prefix; sprites come from picture files or
// from code, registered one by one or made on first use by a provider for a path prefix
// (pictures drawn in code). A resource that is missing returns none
// and logs an error naming its path.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/ResourceRegistry.h"
#include "engine/io/Template.h"

namespace engine {

class Sprite;

class Resources {
 public:
  /// The text of "<assets>/<path>.json", else of "<assets>/<path>.txt". Main thread.
  static std::optional<std::string> LoadText(std::string_view path);
  /// The same file read as JSON; a file that is not valid JSON logs the parser's message
  /// with the path and returns none. Main thread.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);

  /// The sprite registered under `path`, else "<assets>/<path>.png" or ".svg" loaded once per
  /// engine at 100 pixels per unit and shared by every later load. Main thread.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  /// Makes LoadSprite(path) answer `sprite` for the current engine.
  static void RegisterSprite(std::string path, std::shared_ptr<Sprite> sprite);
  /// Registers a provider for every sprite path that starts with `prefix` for the current
  /// engine; LoadSprite asks it before looking for a file and keeps what it makes. The longest
  /// prefix wins.
  static void RegisterSpriteProvider(std::string prefix, ResourceRegistry::SpriteProvider provider);

  /// The template registered for `path` (by name or by a provider); a not-found template
  /// (false, path kept) otherwise. Copy it with Instantiate(template, parent). Main thread.
  static Template LoadTemplate(std::string_view path);
  /// Registers the template `name` for the current engine, replacing one of the same name.
  static void RegisterTemplate(std::string name, Template::Factory factory);
  /// Registers a provider for every template path that starts with `prefix`, e.g. "DM_Level/"
  /// with a provider that builds levels from their JSON files. The longest prefix wins.
  static void RegisterTemplateProvider(std::string prefix, ResourceRegistry::Provider provider);
};

}  // namespace engine
