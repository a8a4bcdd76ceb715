#include "game/art/GameArt.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "game/art/BoardArt.h"
#include "game/art/HudArt.h"
#include "game/art/ItemArt.h"
#include "game/art/MenuArt.h"
#include "game/art/PopupArt.h"
#include "game/art/RewardArt.h"
#include "game/art/SelectionArt.h"
#include "game/art/ShopArt.h"

namespace game::art {
namespace {

// A drawn picture as plain pixels, which any engine can turn into its own texture.
struct Pixels {
  std::string path;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  engine::Vec2 pivot;
  float pixelsPerUnit = 100;
  engine::SpriteBorder border;
};

// A group's pictures all lie under its path prefixes, which no other group shares: the first
// lookup of any of them draws the whole group.
struct Group {
  const char* what;
  std::vector<std::string> prefixes;
  std::function<std::vector<ArtPicture>()> draw;
};

const Group kGroups[] = {{"board", {"Sprite/Tile/", "Sprite/Board/", "Sprite/Hand/"}, DrawBoardArt},
                         {"HUD", {"Sprite/HUD/"}, DrawHudArt},
                         {"menu", {"Sprite/Menu/"}, DrawMenuArt},
                         {"popup", {"Sprite/Popup/"}, DrawPopupArt},
                         {"fruit item", {"Sprite/fruits/"}, DrawFruitArt},
                         {"level list and settings", {"Sprite/Selection/"}, DrawSelectionArt},
                         {"shop", {"Sprite/Shop/"}, DrawShopArt},
                         {"test item", {"Sprite/test/"}, DrawTestArt},
                         {"reward", {"Sprite/Reward/"}, DrawRewardArt}};

std::vector<Pixels> ToPixels(const Group& group, const std::vector<ArtPicture>& pictures) {
  std::vector<Pixels> out;
  for (const ArtPicture& p : pictures) {
    if (std::ranges::none_of(group.prefixes,
                             [&](const std::string& prefix) { return p.path.starts_with(prefix); }))
      throw std::logic_error("\"" + p.path + "\" lies under none of the group's prefixes: add " +
                             "its prefix to the group in GameArt.cpp.");
    const engine::Texture& t = *p.sprite->texture();
    out.push_back(
        {p.path, t.width(), t.height(),
         std::vector<std::uint8_t>(t.data(), t.data() + std::size_t(t.width()) * t.height() * 4),
         p.sprite->pivot(), p.sprite->pixelsPerUnit(), p.sprite->border()});
  }
  return out;
}

// Drawing takes tens of milliseconds (and the emoji glyphs need their font opened) while every
// engine (each scene test makes one) gets the same pixels, so each group is drawn once per
// process, when an engine first asks for one of its pictures, and each engine makes its own
// texture of a picture when it first asks for it. The pixels never change once drawn.
const std::vector<Pixels>& Drawn(const Group& group) {
  static std::mutex mutex;
  static std::optional<std::vector<Pixels>> drawn[std::size(kGroups)];
  std::optional<std::vector<Pixels>>& slot = drawn[&group - kGroups];
  std::lock_guard lock(mutex);
  if (!slot) slot = ToPixels(group, group.draw());  // a throw leaves it to the next lookup
  return *slot;
}

std::shared_ptr<engine::Sprite> ToSprite(const Pixels& p) {
  auto sprite = engine::Sprite::Create(engine::Texture::FromPixels(p.width, p.height, p.rgba),
                                       p.pivot, p.pixelsPerUnit, p.border);
  sprite->SetName(p.path);
  return sprite;
}

// The current engine's provider of one group's pictures. A group that cannot be drawn logs
// why once and answers none of its paths in this engine.
engine::ResourceRegistry::SpriteProvider Provider(const Group& group) {
  return [&group, leftOut = std::make_shared<bool>(false)](
             const std::string& path) -> std::shared_ptr<engine::Sprite> {
    if (*leftOut) return nullptr;
    try {
      for (const Pixels& p : Drawn(group))
        if (p.path == path) return ToSprite(p);
    } catch (const std::exception& e) {
      *leftOut = true;
      engine::Debug::LogError(std::string("GameArt: the ") + group.what +
                              " pictures are left out: " + e.what());
    }
    return nullptr;
  };
}

}  // namespace

void RegisterGameArt() {
  for (const Group& group : kGroups) {
    engine::ResourceRegistry::SpriteProvider provider = Provider(group);
    for (const std::string& prefix : group.prefixes)
      engine::Resources::RegisterSpriteProvider(prefix, provider);
  }
}

}  // namespace game::art
