#pragma once
// GuiSystem: the engine module behind GUI and GUILayout. In the DrawOverlay phase it reads the
// pointer once (from the GuiPointerSource the app installs; without one there is no pointer), runs
// every active component's OnGUI through Engine::RunOnGUI, and keeps the state that makes a button
// click count once: the button that took the press.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/GUIStyle.h"

namespace engine {

/// Where the overlay reads the pointer from: the input module's state, which the app installs
/// with GuiSystem::SetPointerSource. Main thread.
class GuiPointerSource {
 public:
  virtual ~GuiPointerSource() = default;
  /// Fingers down now (the mouse counts as one while its left button is held).
  virtual int touchCount() const = 0;
  /// The pointer's position: screen pixels, origin bottom left, y up.
  virtual Vec2 position() const = 0;
};

class GuiSystem final : public EngineSystem {
 public:
  GuiSystem();

  /// The current engine's overlay system; installs one if there is none.
  static GuiSystem& Require();
  /// Reads the pointer from `source` from the next overlay on; null: no pointer.
  void SetPointerSource(std::unique_ptr<GuiPointerSource> source) { source_ = std::move(source); }

  void DrawOverlay() override;

  /// The pointer as the overlay saw it at the start of this frame's overlay. Screen pixels,
  /// origin top left, y down.
  struct Pointer {
    bool down = false;
    bool pressed = false;   ///< went down since the last overlay
    bool released = false;  ///< went up since the last overlay
    Vec2 position;
  };
  const Pointer& pointer() const { return pointer_; }
  GUISkin& skin() { return skin_; }

  // For GUI and GUILayout; rectangles relative to the innermost area.
  void Label(Rect rect, std::string_view text, const GUIStyle& style);
  bool Button(Rect rect, std::string_view text, const GUIStyle& style);
  void BeginArea(Rect rect);
  void EndArea();
  /// The next element's rectangle in the innermost area (relative to it), `height` tall.
  Rect NextLayoutRect(float height);
  /// The area's inner width available to layout elements.
  float LayoutWidth() const;
  /// Height of text in `style` laid out at `width`, pixels.
  float TextHeight(std::string_view text, const GUIStyle& style, float width) const;

 private:
  struct Area {
    Rect screenRect;
    float cursor = 0;
  };
  struct ButtonKey {
    Rect rect;
    std::string text;
    bool operator==(const ButtonKey&) const = default;
  };
  Rect ToScreen(Rect relative) const;
  void DrawContent(Rect screenRect, std::string_view text, const GUIStyle& style,
                   const GUIStyleState& state);
  void ReadPointer();

  std::unique_ptr<GuiPointerSource> source_;
  GUISkin skin_;
  Pointer pointer_;
  int previousTouchCount_ = 0;
  std::optional<ButtonKey> pressedButton_;
  std::vector<Area> areas_;
  Area screenArea_;  // layout outside any area stacks down the whole screen
};

}  // namespace engine
