#pragma once
// UISystem: the engine module behind the UI. It keeps the enabled root canvases, fits them to
// the screen at the start of every frame and before drawing, answers UI raycasts, takes the
// pointer first (UI first and blocking) and turns it into UI events, and draws the
// screen-space overlay canvases after the world, by sort order. Camera-space canvases are
// drawn by the render system among the sprites. Main thread only.
//
// Raycast order, topmost first: overlay canvases by descending sortingOrder, then camera-space
// canvases by descending sorting layer and order; within a canvas, later in depth-first
// hierarchy order is on top. Graphics without raycastTarget, and everything under a canvas
// group that does not block raycasts, are transparent.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/UiPointerTarget.h"

namespace engine {

class Canvas;
class DrawContext;
class Graphic;
class InputField;
class SystemClipboard;
class UIEventDispatcher;

class UISystem final : public EngineSystem, public UiPointerTarget {
 public:
  UISystem();
  ~UISystem() override;

  /// Adds a UI system to `engine` and makes it the input system's UI target.
  static UISystem& Install(Engine& engine);
  /// The current engine's UI system, or null when it has none.
  static UISystem* Current();

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  /// Enabled root canvases in drawing order (camera space first, overlays last).
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  /// Fits every root canvas to the screen now.
  void FitCanvases();

  /// Every raycast-target graphic under the screen pixel, topmost first.
  std::vector<Graphic*> RaycastAll(Vec2 screen);
  /// The topmost one, or null.
  Graphic* Raycast(Vec2 screen);

  /// Draws one canvas through `context` (the canvas' camera, or the screen).
  void DrawCanvas(Canvas& canvas, DrawContext& context);

  /// The text input that takes typed text, or null. A press outside it ends its editing.
  InputField* focusedInput() const;
  void SetFocusedInput(InputField* field);

  /// The UI animations' clock: real time when true (see UIAnimator).
  bool animationsIgnoreTimeScale = true;
  /// The platform clipboard that Clipboard uses (the app installs the back end's); null: the
  /// UI's own text below. Not owned; it must outlive this system or be reset first.
  void SetSystemClipboard(SystemClipboard* clipboard) { systemClipboard_ = clipboard; }
  SystemClipboard* systemClipboard() const { return systemClipboard_; }
  /// The clipboard when there is no platform clipboard (headless; see Clipboard.h).
  std::string clipboard;

  // EngineSystem
  void DispatchInput() override;
  /// Runs after LateUpdate: fits the canvases again so that the camera-space canvases drawn
  /// in the world pass see this frame's screen, scaler and camera changes.
  void RunTriggerPass() override;
  void OnSceneUnloading() override;
  void Render() override;

  // UiPointerTarget
  bool BlocksWorldAt(Vec2 screen) override;
  bool PointerDown(Vec2 screen) override;
  void PointerMove(Vec2 screen) override;
  void PointerUp(Vec2 screen) override;

 private:
  void FitOncePerFrame();

  std::vector<Canvas*> canvases_;
  Ref<InputField> focused_;
  std::unique_ptr<UIEventDispatcher> events_;
  SystemClipboard* systemClipboard_ = nullptr;
  std::int64_t fittedFrame_ = -1;
};

}  // namespace engine
