#pragma once
// ItemLevel: one tile of the level list — the level's number, a lock while it is out of reach,
// its best stars — and the button that starts it through the level popup. The list recycles
// tiles while it scrolls, so a tile shows whatever level it was last given.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/popups/selection/InfoLevel.h"

namespace game {

class ItemLevel : public engine::Component {
 public:
  ItemLevel() = default;
  bool operator==(const ItemLevel&) const = default;

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> iconLock;
  std::array<engine::Ref<engine::Image>, 3> listStars;
  std::shared_ptr<engine::Sprite> spriteStar_On, spriteStar_Off;
  engine::Ref<VelaUIButton> btnLevel;
  InfoLevel infoLevel;
  /// The tile's face (btnLevel's image) and its pictures for a passed, the current and a
  /// locked level.
  engine::Ref<engine::Image> imgLevel;
  std::shared_ptr<engine::Sprite> spriteLevel_Open, spriteLevel_Current, spriteLevel_Locked;

  /// Shows `info`.
  void SetInitItemLevel(const InfoLevel& info);
  /// Draws infoLevel for the player's progress (Config::currLevel, the tester switch).
  void ShowInfoLevel();
  /// Starts the level through the level popup.
  void TouchLevel();

 protected:
  void Start() override;
};

}  // namespace game
