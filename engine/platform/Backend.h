#pragma once
// The platform edge of an app: a window (SDL) or an image in memory (headless). Five calls
// make a frame loop: Init once, then per frame NewFrame, ProcessEvents, the engine's Step,
// Present; Shutdown at the end.

#include <stdexcept>
#include <string>

namespace engine {

class Engine;
class RenderDevice;
class SystemClipboard;

/// No display to open a window on; the message says to use --headless.
class DisplayUnavailableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Backend {
 public:
  virtual ~Backend() = default;
  /// Opens the window or image for `engine` and sets Screen's size. Throws
  /// DisplayUnavailableError (windows) or std::runtime_error.
  virtual void Init(Engine& engine) = 0;
  /// Closes what Init opened. Called by the destructor if not before.
  virtual void Shutdown() = 0;
  /// Waits for the next frame's turn (frame pacing) and returns the real seconds since the
  /// previous frame.
  virtual double NewFrame() = 0;
  /// Turns platform events into engine events: pointer, keys, text, focus, pause, quit.
  virtual void ProcessEvents() = 0;
  /// Shows the frame the engine rendered (after writing a pending screenshot).
  virtual void Present() = 0;
  /// Writes a PNG of the frame: at once for images, at the next Present for windows. Throws
  /// std::runtime_error naming the path when it cannot be written at once.
  virtual void Screenshot(const std::string& path) = 0;
  /// What the engine draws on; null before Init.
  virtual RenderDevice* device() = 0;
  /// The platform's clipboard while the back end lives, or null when it has none (headless).
  virtual SystemClipboard* clipboard() { return nullptr; }
  virtual bool isHeadless() const = 0;
};

}  // namespace engine
