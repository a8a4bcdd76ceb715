#pragma once
// LevelPopup: the menu's level list — the grid of 1000 levels with their stars and locks, the
// total of stars collected, and a close button. Choosing a level hides the popup and, once it
// is hidden, plays that level in the game scene; closing starts nothing.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/session/PlayScreens.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/selection/BasicGridAdapter.h"
#include "game/ui/popups/selection/InfoLevel.h"

namespace game {

class LevelPopup : public engine::Component, public LevelScreen {
 public:
  enum class LEVELPOPUP_ACTION_TYPE : std::int32_t { SelectLevel = 0, Close = 1 };

  LevelPopup() = default;
  bool operator==(const LevelPopup&) const = default;

  /// The level popup of the scene, or null.
  static inline engine::InstanceHandle<LevelPopup> instance;

  /// A kit button that also has a VelaUIView.
  engine::Ref<VelaUIButton> btnClose;
  engine::Ref<VelaUIView> popup;
  /// Swallows every touch while the popup leaves.
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::Text> txtCounStar;
  LEVELPOPUP_ACTION_TYPE typeAction = LEVELPOPUP_ACTION_TYPE::Close;
  InfoLevel infoLevelSelect;
  /// The grid of levels inside `popup`.
  engine::Ref<BasicGridAdapter> gridLevels;

  /// Opens the list, scrolled to the current level.
  void ShowLevelPopup() override;
  /// Plays `info`'s level once the popup is hidden.
  void SelectLevel(const InfoLevel& info);
  /// Hides the popup and resumes a game scene that is running under it.
  void TouchClose();
  /// Does nothing: the grid fetches its own levels.
  void InitLevels() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Leave(LEVELPOPUP_ACTION_TYPE action);
  void OnPopupHidden();
};

}  // namespace game
