/*
 * Finds templates and sprites by path. A registered or kept entry under the exact path wins;
 * otherwise the provider with the longest matching prefix is asked, and no other. Provider
 * templates are requested anew at each Find, while provider sprites are kept after the first
 * answer, so registering a sprite provider also drops the sprites kept under its prefix.
 */
#include "engine/io/ResourceRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Overwrites in place, so each prefix occurs once in the list and LongestPrefix cannot meet a tie.
template <typename P>
void Replace(std::vector<std::pair<std::string, P>>& providers, std::string prefix, P provider) {
  for (auto& [known, existing] : providers)
    if (known == prefix) {
      existing = std::move(provider);
      return;
    }
  providers.emplace_back(std::move(prefix), std::move(provider));
}

// The provider whose prefix is the longest one `path` starts with, or nullptr.
template <typename P>
const P* LongestPrefix(const std::vector<std::pair<std::string, P>>& providers,
                       const std::string& path) {
  const P* best = nullptr;
  std::size_t bestLength = 0;
  // The test on best lets an empty prefix match as a fallback, although its length 0 is not
  // greater than 0. For "DM_Level/3", "DM_Level/" (9) then beats it. The result points into the
  // vector and is valid only until the list changes.
  for (const auto& [prefix, provider] : providers)
    if (path.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
      best = &provider;
      bestLength = prefix.size();
    }
  return best;
}

}  // namespace

ResourceRegistry& ResourceRegistry::Current() {
  auto* registry = Engine::Current().GetSystem<ResourceRegistry>();
  if (!registry) {
    std::fprintf(stderr,
                 "engine: Resources needs a ResourceRegistry system. Add one with "
                 "engine.AddSystem(std::make_unique<ResourceRegistry>()) (HeadlessApp does).\n");
    std::abort();
  }
  return *registry;
}

void ResourceRegistry::RegisterTemplate(std::string name, Template::Factory factory) {
  templates_[std::move(name)] = std::move(factory);
}

std::vector<std::string> ResourceRegistry::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : templates_)
    if (factory) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void ResourceRegistry::RegisterProvider(std::string prefix, Provider provider) {
  Replace(providers_, std::move(prefix), std::move(provider));
}

Template ResourceRegistry::Find(const std::string& path) const {
  // A registered name ends the search even when its factory is empty.
  if (auto it = templates_.find(path); it != templates_.end()) return Template(path, it->second);
  if (const Provider* provider = LongestPrefix(providers_, path))
    if (Template::Factory factory = (*provider)(path)) return Template(path, std::move(factory));
  return Template(path);
}

void ResourceRegistry::RegisterSpriteProvider(std::string prefix, SpriteProvider provider) {
  // Must run before the Replace below, which moves prefix away. Sprites put there by KeepSprite
  // are dropped too.
  std::erase_if(sprites_, [&](const auto& kept) { return kept.first.starts_with(prefix); });
  Replace(spriteProviders_, std::move(prefix), std::move(provider));
}

std::shared_ptr<Sprite> ResourceRegistry::FindSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  const SpriteProvider* provider = LongestPrefix(spriteProviders_, path);
  if (!provider) return nullptr;
  // A copy: a provider may register others while it makes its sprite.
  const SpriteProvider provide = *provider;
  std::shared_ptr<Sprite> sprite = provide(path);
  // A null answer is not kept, so the provider is asked again next time. If the provider itself
  // kept a sprite under this path, emplace leaves that one in place.
  if (sprite) sprites_.emplace(path, sprite);
  return sprite;
}

void ResourceRegistry::KeepSprite(const std::string& path, std::shared_ptr<Sprite> sprite) {
  sprites_[path] = std::move(sprite);
}

}  // namespace engine
