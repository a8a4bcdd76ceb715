#include "engine/io/ResourceRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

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
  for (auto& [known, existing] : providers_)
    if (known == prefix) {
      existing = std::move(provider);
      return;
    }
  providers_.emplace_back(std::move(prefix), std::move(provider));
}

Template ResourceRegistry::Find(const std::string& path) const {
  if (auto it = templates_.find(path); it != templates_.end()) return Template(path, it->second);
  const Provider* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, provider] : providers_)
    if (path.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
      best = &provider;
      bestLength = prefix.size();
    }
  if (best)
    if (Template::Factory factory = (*best)(path)) return Template(path, std::move(factory));
  return Template(path);
}

std::shared_ptr<Sprite> ResourceRegistry::FindSprite(const std::string& path) const {
  auto it = sprites_.find(path);
  return it == sprites_.end() ? nullptr : it->second;
}

void ResourceRegistry::KeepSprite(const std::string& path, std::shared_ptr<Sprite> sprite) {
  sprites_[path] = std::move(sprite);
}

}  // namespace engine
