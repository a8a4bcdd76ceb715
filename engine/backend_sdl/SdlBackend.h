#pragma once
// The SDL back end: a resizable window with a GPU renderer (vsync when the driver offers it,
// software rendering otherwise), the picture letterboxed to the design aspect; mouse, keyboard,
// text input, focus, minimise and quit events; frame pacing to Application::targetFrameRate().
//
// Touches are fingers and the left mouse button acts as one more (pointer Down, Move while
// held, Up; see SdlPointer); fingers change state at most once a frame, so a press and a
// release never fall in the same frame. Pointer positions are screen pixels of the
// letterboxed picture, origin at its bottom left, y up.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend_sdl/SdlClipboard.h"
#include "engine/backend_sdl/SdlPointer.h"
#include "engine/core/Math.h"
#include "engine/platform/Backend.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlBackend final : public Backend {
 public:
  struct Options {
    int width = 540;  ///< window and design size, pixels
    int height = 960;
    std::string title = "Orchard Trio";
    /// Keep the design aspect with black bars; false: the screen is the whole window.
    bool letterbox = true;
    /// The window's icon: iconSize × iconSize straight-alpha RGBA rows; none when empty.
    std::vector<std::uint8_t> iconRgba;
    int iconSize = 0;
  };
  explicit SdlBackend(Options options);
  ~SdlBackend() override;

  void Init(Engine& engine) override;
  void Shutdown() override;
  double NewFrame() override;
  void ProcessEvents() override;
  void Present() override;
  void Screenshot(const std::string& path) override { pendingScreenshot_ = path; }
  RenderDevice* device() override { return device_.get(); }
  SystemClipboard* clipboard() override { return &clipboard_; }
  bool isHeadless() const override { return false; }

  /// Whether presenting waits for the display's vertical sync.
  bool hasVsync() const { return vsync_; }

 private:
  void UpdateLayout();
  /// Gives the window the icon of the options, when they have one.
  void SetIcon();
  void Handle(const SDL_Event& event);
  /// Where the picture lies in the window now.
  SdlPointerLayout PointerLayout() const;

  Options options_;
  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  bool videoStarted_ = false;
  bool vsync_ = false;
  SdlPointer pointer_;
  bool minimized_ = false;
  bool paused_ = false;
  std::uint64_t lastFrame_ = 0;
  std::string pendingScreenshot_;
  std::vector<SDL_Event> heldEvents_;  // for the next frame
  SdlClipboard clipboard_;
};

}  // namespace engine
