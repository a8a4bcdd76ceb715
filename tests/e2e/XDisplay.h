#pragma once
// A private X server (Xvfb) for real-click tests: starts it on a display it finds free, finds the
// game's window and clicks at a point of its client area with xdotool.

#include <sys/types.h>

#include <string>

#include "Process.h"

namespace e2e {

class XDisplay {
 public:
  /// Whether Xvfb and xdotool are installed; the tests skip without them.
  static bool Available();

  /// Starts the server and waits until it serves its display; `started()` tells whether it did.
  XDisplay();
  /// Stops the server.
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool started() const { return started_; }
  /// ":N", for the game's DISPLAY (empty when the server did not start).
  const std::string& display() const { return display_; }
  /// Clicks the left button at (x, y) of the client area of the window named "Orchard Trio";
  /// false when there is no such window or xdotool failed.
  bool Click(int x, int y) const;

 private:
  std::string display_;
  pid_t server_ = -1;
  bool started_ = false;
  ProcessOptions x_;
};

}  // namespace e2e
