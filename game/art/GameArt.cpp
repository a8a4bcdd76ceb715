#include "game/art/GameArt.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "game/art/BoardArt.h"
#include "game/art/HudArt.h"
#include "game/art/ItemArt.h"

namespace game::art {

void RegisterGameArt() {
  const struct {
    const char* what;
    std::function<std::vector<ArtPicture>()> draw;
  } groups[] = {{"board", DrawBoardArt},
                {"HUD", DrawHudArt},
                {"fruit item", DrawFruitArt},
                {"test item", DrawTestArt}};
  for (const auto& group : groups) {
    try {
      for (ArtPicture& picture : group.draw())
        engine::Resources::RegisterSprite(std::move(picture.path), std::move(picture.sprite));
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("GameArt: the ") + group.what +
                              " pictures are left out: " + e.what());
    }
  }
}

}  // namespace game::art
