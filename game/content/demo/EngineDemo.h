#pragma once
// EngineDemo: a scene that exercises the engine end to end — sprites on several layers, an
// SVG and a picture glyph, a looping tween timeline, world text, a trigger pair, a clickable
// collider and the immediate-mode overlay. Tests, screenshots and scripts use it.
//
// Objects scripts can find: "btnTile" (tap it: "clickCounter" reads "clicks: N"), "mover" and
// "gate" (the trigger pair; "contactLabel" reads "inside" or "outside"), and the overlay's
// "Reset" button at the top right.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {

inline constexpr const char* kEngineDemoScene = "EngineDemo";

/// Registers the EngineDemo scene.
void RegisterEngineDemoScene();

/// Counts taps (press and release over its collider) into a label.
class DemoClickCounter : public engine::Component {
 public:
  bool operator==(const DemoClickCounter&) const = default;
  engine::Ref<engine::TextMesh> label;
  engine::Runtime<int> clicks{0};
  void Reset();

 protected:
  void Start() override { Show(); }
  void OnMouseUpAsButton() override;

 private:
  void Show();
};

/// Shows whether its trigger overlaps another one, by colour and a label.
class DemoTriggerWatcher : public engine::Component {
 public:
  bool operator==(const DemoTriggerWatcher&) const = default;
  engine::Ref<engine::TextMesh> label;
  engine::Ref<engine::SpriteRenderer> body;
  engine::Runtime<int> contacts{0};

 protected:
  void Start() override { Show(); }
  void OnTriggerEnter2D(engine::Collider2D&) override;
  void OnTriggerExit2D(engine::Collider2D&) override;

 private:
  void Show();
};

/// The overlay: a title label and a button that resets the click counter.
class DemoOverlay : public engine::Component {
 public:
  bool operator==(const DemoOverlay&) const = default;
  engine::Ref<DemoClickCounter> counter;

 protected:
  void OnGUI() override;
};

}  // namespace game
