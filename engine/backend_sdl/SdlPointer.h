#pragma once
// Turns SDL's mouse and touch events into the engine's pointer events. The left mouse button
// is finger 0; each touch gets finger 1, 2, … while it is down. SDL also makes mouse events
// out of touches (and, when asked to, touches out of the mouse): those copies are dropped, so
// one touch reaches the pointer queue once.
//
// Positions are screen pixels of the letterboxed picture, origin at its bottom left, y up.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

/// Where the picture lies in the window: SDL's window size, the renderer's output size in
/// pixels (larger on high-density displays) and the picture's viewport within that output.
struct SdlPointerLayout {
  Vec2 window{1, 1};
  Vec2 output{1, 1};
  Rect view{0, 0, 1, 1};

  /// A window position (SDL's mouse coordinates) as a screen point of the picture.
  Vec2 FromWindow(float x, float y) const;
  /// A touch position (SDL's, normalised to the window, 0 … 1) as a screen point.
  Vec2 FromNormalized(float x, float y) const;
};

class SdlPointer {
 public:
  /// The pointer event `event` stands for, if any; updates which fingers are held.
  std::optional<PointerEvent> Translate(const SDL_Event& event, const SdlPointerLayout& layout);
  /// Whether `event` would put a finger down or lift one.
  bool IsTransition(const SDL_Event& event) const;
  /// Up events for every finger still held (the window lost the pointer), releasing them.
  std::vector<PointerEvent> ReleaseAll();

 private:
  struct Held {
    std::int64_t source;  // the SDL finger id; kMouse for the mouse
    int finger;
    Vec2 position;
  };
  static constexpr std::int64_t kMouse = -1;

  /// The SDL source of a pointer event, or none when it is not one or is a synthesised copy.
  static std::optional<std::int64_t> SourceOf(const SDL_Event& event);
  const Held* Find(std::int64_t source) const;
  int FreeFinger() const;

  std::vector<Held> held_;
};

}  // namespace engine
