#include "game/art/GameArt.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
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

struct Group {
  const char* what;
  std::function<std::vector<ArtPicture>()> draw;
};

const Group kGroups[] = {
    {"board", DrawBoardArt},      {"HUD", DrawHudArt},
    {"menu", DrawMenuArt},        {"popup", DrawPopupArt},
    {"fruit item", DrawFruitArt}, {"level list and settings", DrawSelectionArt},
    {"shop", DrawShopArt},        {"test item", DrawTestArt},
    {"reward", DrawRewardArt}};

std::vector<Pixels> ToPixels(const std::vector<ArtPicture>& pictures) {
  std::vector<Pixels> out;
  for (const ArtPicture& p : pictures) {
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
// process and copied into every later engine's own textures.
std::vector<ArtPicture> Drawn(const Group& group) {
  static std::mutex mutex;
  static std::optional<std::vector<Pixels>> drawn[std::size(kGroups)];
  std::optional<std::vector<Pixels>>& slot = drawn[&group - kGroups];
  {
    std::lock_guard lock(mutex);
    if (!slot) slot = ToPixels(group.draw());  // a throw leaves it to the next engine
  }
  std::vector<ArtPicture> pictures;
  for (const Pixels& p : *slot) {
    auto sprite = engine::Sprite::Create(engine::Texture::FromPixels(p.width, p.height, p.rgba),
                                         p.pivot, p.pixelsPerUnit, p.border);
    sprite->SetName(p.path);
    pictures.push_back({p.path, std::move(sprite)});
  }
  return pictures;
}

}  // namespace

void RegisterGameArt() {
  for (const Group& group : kGroups) {
    try {
      for (ArtPicture& picture : Drawn(group))
        engine::Resources::RegisterSprite(std::move(picture.path), std::move(picture.sprite));
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("GameArt: the ") + group.what +
                              " pictures are left out: " + e.what());
    }
  }
}

}  // namespace game::art
