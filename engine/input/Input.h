#pragma once
// Input state for the current frame, and the queue the back ends (and tests, and the script
// driver) feed. The mouse acts as one finger: the pointer exists only while the left button
// is held. Positions are screen pixels with the origin at the bottom left and y up.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  Vec2 position;
  int finger = 0;
};

/// Key names follow SDL's key names in lower case ("escape", "return", "backspace", "a").
struct KeyEvent {
  std::string key;
  bool down = true;
};

class Input {
 public:
  /// Fingers down now (updated before the frame's pointer dispatch).
  static int touchCount();
  /// The pointer's last position; meaningful while touchCount() > 0.
  static Vec2 mousePosition();
  /// True in the frame a key went down (key names in any case).
  static bool GetKeyDown(const std::string& key);
  /// True while a key is held: from its down event until its up event.
  static bool GetKey(const std::string& key);
  /// Text typed this frame (UTF-8), for text inputs.
  static const std::string& inputString();

  // Feeding: events are queued and consumed at the start of the next frame, in order (see
  // InputSystem.h). Main thread only; throw std::logic_error if the engine has no InputSystem.
  static void QueuePointer(PointerEvent e);
  static void QueueKey(KeyEvent e);
  static void QueueText(std::string utf8);
};

}  // namespace engine
