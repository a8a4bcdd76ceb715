#pragma once
// UIDemo: a scene that exercises the UI end to end — a popup that shows and hides with its
// presets, kit buttons, a text input, a scrolling grid of 1000 cells of which only a screenful
// exists, confetti, a pulsing badge and a few notices. Tests, benchmarks, screenshots and
// scripts use it.
//
// Objects scripts can find: "btnPopup" (shows "popup"), "btnClose" (hides it), "inputCode"
// (submitting a non-empty code activates "codeAccepted"), "btnNotice" (a notice), "btnConfetti",
// "btnScroll" (scrolls "levelGrid" to level 500), and the grid's cells, named "level" + number.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

inline constexpr const char* kUIDemoScene = "UIDemo";

/// Registers the UIDemo scene (and the notice template it shows notices with).
void RegisterUIDemoScene();

/// One cell of the demo grid: its label and its kit button.
class DemoLevelHolder : public engine::CellViewsHolder {
 public:
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<VelaUIButton> btnLevel;
  void CollectViews() override;
};

/// The level grid: 1000 numbered cells; tapping one shows a notice.
class DemoLevelGrid : public engine::GridAdapter<DemoLevelHolder> {
 public:
  bool operator==(const DemoLevelGrid&) const = default;
  int levelCount = 1000;

 protected:
  void Start() override;
  void UpdateCellViewsHolder(DemoLevelHolder& holder) override;
};

/// Wires the demo's buttons, input and popup, and keeps a few notices coming.
class DemoUIController : public engine::Component {
 public:
  bool operator==(const DemoUIController&) const = default;
  engine::Ref<VelaUIView> popup;
  engine::Ref<VelaUIButton> btnPopup, btnClose, btnNotice, btnConfetti, btnScroll;
  engine::Ref<engine::InputField> inputCode;
  engine::Ref<engine::GameObject> codeAccepted;
  engine::Ref<engine::ParticleEffect> confetti;
  engine::Ref<DemoLevelGrid> levelGrid;

 protected:
  void Start() override;

 private:
  engine::Coroutine KeepNoticesComing();
};

}  // namespace game
