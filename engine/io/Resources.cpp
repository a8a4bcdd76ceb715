/*
 * Loads text, JSON, sprites and templates by path, and turns a resource that is absent or cannot
 * be read into a logged error and an empty result. Text and pictures are looked up under the
 * assets directory by adding each known extension in turn. Text and JSON are read again at each
 * call, whereas sprites are sought in the current engine's registry first and kept there once
 * loaded.
 */
#include "engine/io/Resources.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// The order is the preference: when both a.json and a.txt exist, a.json is used.
constexpr std::array<std::string_view, 2> kTextExtensions{".json", ".txt"};
constexpr std::array<std::string_view, 2> kPictureExtensions{".png", ".svg"};

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const std::string base = Paths::AssetsPath() + "/" + std::string(path);
  for (std::string_view extension : kTextExtensions) {
    const std::string file = base + std::string(extension);
    try {
      // Only an absent file leads on to the next extension. One that exists but cannot be read
      // ends the search below, so a .txt file does not hide the problem with a .json file.
      if (auto text = FileSystem::Current().ReadFile(file)) return text;
    } catch (const FileError& e) {
      Debug::LogError("Resources: cannot read the text resource \"" + std::string(path) +
                      "\": " + e.what());
      return std::nullopt;
    }
  }
  Debug::LogError("Resources: no text resource \"" + std::string(path) + "\" (looked for " + base +
                  ".json and .txt)");
  return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto text = LoadText(path);
  // LoadText has already logged the reason. A file holding the JSON literal null is a success and
  // returns a null value, not nullopt.
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError("Resources: \"" + std::string(path) + "\" is not valid JSON: " + e.what());
    return std::nullopt;
  }
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  ResourceRegistry& registry = ResourceRegistry::Current();
  const std::string key(path);
  // Covers registered, provided and previously loaded sprites, so any of them takes precedence
  // over a picture file of the same path.
  if (auto sprite = registry.FindSprite(key)) return sprite;
  const std::string base = Paths::AssetsPath() + "/" + key;
  for (std::string_view extension : kPictureExtensions) {
    const std::string file = base + std::string(extension);
    if (!FileSystem::Current().Exists(file)) continue;
    try {
      auto sprite = Sprite::Load(file);
      // Kept under the path without extension, so later loads share this same object. Failures are
      // not kept, and the next call looks at the files again.
      registry.KeepSprite(key, sprite);
      return sprite;
    } catch (const TextureLoadError& e) {
      Debug::LogError("Resources: cannot load the sprite \"" + key + "\": " + e.what());
      // A picture that fails to load ends the search; the next extension is not tried.
      return nullptr;
    }
  }
  Debug::LogError("Resources: no sprite \"" + key + "\" (looked for " + base + ".png and .svg)");
  return nullptr;
}

void Resources::RegisterSprite(std::string path, std::shared_ptr<Sprite> sprite) {
  // Fills the same map that LoadSprite asks first, so it also replaces a sprite loaded earlier;
  // callers holding the old one keep it alive.
  ResourceRegistry::Current().KeepSprite(path, std::move(sprite));
}

void Resources::RegisterSpriteProvider(std::string prefix,
                                       ResourceRegistry::SpriteProvider provider) {
  ResourceRegistry::Current().RegisterSpriteProvider(std::move(prefix), std::move(provider));
}

Template Resources::LoadTemplate(std::string_view path) {
  Template found = ResourceRegistry::Current().Find(std::string(path));
  // The not-found template is still returned, so the caller has to test it before use.
  if (!found) Debug::LogError("Resources: no template \"" + std::string(path) + "\"");
  return found;
}

void Resources::RegisterTemplate(std::string name, Template::Factory factory) {
  ResourceRegistry::Current().RegisterTemplate(std::move(name), std::move(factory));
}

void Resources::RegisterTemplateProvider(std::string prefix, ResourceRegistry::Provider provider) {
  ResourceRegistry::Current().RegisterProvider(std::move(prefix), std::move(provider));
}

}  // namespace engine
