/*
 * Turns SDL mouse and touch events into pointer events with small finger numbers and picture
 * coordinates. held_ lists what is down: a press adds an entry, a move updates it and a release
 * removes it, while events that don't fit the list are dropped. IsTransition only reads the list,
 * so it has to be asked before Translate handles the same event.
 */
#include "engine/backend_sdl/SdlPointer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Vec2 SdlPointerLayout::FromWindow(float x, float y) const {
  // The lower bound of 1 avoids dividing by a window side of 0.
  return FromNormalized(x / std::max(window.x, 1.0f), y / std::max(window.y, 1.0f));
}

Vec2 SdlPointerLayout::FromNormalized(float x, float y) const {
  // With a 1000 × 960 output and a 540 × 960 view at x 230, (0.5, 0.25) gives outX 270 and outY
  // 240, so the result is (270, 720). Points in the bars fall outside the view: x 0.1 gives -130.
  float outX = x * output.x - view.x, outY = y * output.y - view.y;
  return {outX, view.height - outY};
}

// SDL can also report a touch as a mouse event and the mouse as a touch. Those copies carry
// special ids and are skipped, or one press would count twice.
std::optional<std::int64_t> SdlPointer::SourceOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
        return std::nullopt;
      return kMouse;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return kMouse;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      return static_cast<std::int64_t>(event.tfinger.fingerId);
  }
  return std::nullopt;
}

const SdlPointer::Held* SdlPointer::Find(std::int64_t source) const {
  auto it =
      std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.source == source; });
  return it == held_.end() ? nullptr : &*it;
}

// Takes the lowest number not in use, so with 1 and 3 held the next finger is 2. The count starts
// at 1 because 0 belongs to the mouse.
int SdlPointer::FreeFinger() const {
  int finger = 1;
  while (std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.finger == finger; }))
    ++finger;
  return finger;
}

bool SdlPointer::IsTransition(const SDL_Event& event) const {
  std::optional<std::int64_t> source = SourceOf(event);
  if (!source) return false;
  bool held = Find(*source) != nullptr;
  bool down = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
  bool up = event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
  return (down && !held) || (up && held);
}

std::optional<PointerEvent> SdlPointer::Translate(const SDL_Event& event,
                                                  const SdlPointerLayout& layout) {
  std::optional<std::int64_t> source = SourceOf(event);
  if (!source) return std::nullopt;
  const Held* held = Find(*source);
  Vec2 position;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      position =
          layout.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      position =
          layout.FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    default:
      position = layout.FromNormalized(event.tfinger.x, event.tfinger.y);
      break;
  }
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: {
      if (held) return std::nullopt;
      int finger = *source == kMouse ? 0 : FreeFinger();
      held_.push_back({*source, finger, position});
      return PointerEvent{PointerPhase::Down, position, finger};
    }
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
      if (!held) return std::nullopt;
      // Find returns a const pointer, so the entry is written through its index. ReleaseAll later
      // reports this position.
      held_[static_cast<std::size_t>(held - held_.data())].position = position;
      return PointerEvent{PointerPhase::Move, position, held->finger};
    default: {
      if (!held) return std::nullopt;
      // Copied first, because the erase below invalidates what held points to.
      int finger = held->finger;
      std::erase_if(held_, [&](const Held& h) { return h.source == *source; });
      return PointerEvent{PointerPhase::Up, position, finger};
    }
  }
}

// No event supplies a position here, so each release uses the last one known. A real release that
// arrives later finds nothing held and is dropped.
std::vector<PointerEvent> SdlPointer::ReleaseAll() {
  std::vector<PointerEvent> ups;
  for (const Held& h : held_) ups.push_back({PointerPhase::Up, h.position, h.finger});
  held_.clear();
  return ups;
}

}  // namespace engine
