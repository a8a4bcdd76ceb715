/*
 * Forks a child that becomes Xvfb, reads the display number it writes to a pipe, and from then on
 * runs xdotool with that DISPLAY from x_; the destructor ends the same child.
 */
#include "XDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace e2e {

bool XDisplay::Available() {
  return access("/usr/bin/Xvfb", X_OK) == 0 && access("/usr/bin/xdotool", X_OK) == 0;
}

XDisplay::XDisplay() {
  // The server picks a free display itself and writes its number to the pipe, so that parallel
  // runs never meet on one display.
  int ready[2];
  if (pipe(ready) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24",
          "-nolisten", "tcp", static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit leaves without running the test process's exit handlers
    // in the child.
    _exit(127);
  }
  // The parent must close its own write end, or the read below would never see end of file when
  // Xvfb exits without a number.
  close(ready[1]);
  std::string number;
  char c = 0;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (server_ < 0 || number.empty()) return;
  display_ = ":" + number;
  x_.env = {{"DISPLAY", display_}};
  x_.timeout = std::chrono::seconds(5);
  started_ = RunProcess({"/usr/bin/xdotool", "getmouselocation"}, x_).exitCode == 0;
}

XDisplay::~XDisplay() {
  // After a failed pipe or fork server_ is -1, and kill(-1) would signal every process this user
  // may signal.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

bool XDisplay::Click(int x, int y) const {
  auto found = RunProcess({"/usr/bin/xdotool", "search", "--name", "Orchard Trio"}, x_);
  if (found.exitCode != 0 || found.out.empty()) return false;
  std::string window = found.out.substr(0, found.out.find('\n'));
  return RunProcess({"/usr/bin/xdotool", "mousemove", "--window", window, std::to_string(x),
                     std::to_string(y), "click", "1"},
                    x_)
             .exitCode == 0;
}

}  // namespace e2e
