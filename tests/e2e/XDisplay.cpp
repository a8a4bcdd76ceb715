#include "XDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace e2e {

bool XDisplay::Available() {
  return access("/usr/bin/Xvfb", X_OK) == 0 && access("/usr/bin/xdotool", X_OK) == 0;
}

XDisplay::XDisplay() {
  // A display number of our own, so that parallel runs do not meet.
  display_ = ":" + std::to_string(100 + getpid() % 800);
  server_ = fork();
  if (server_ == 0) {
    execl("/usr/bin/Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
          "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  x_.env = {{"DISPLAY", display_}};
  x_.timeout = std::chrono::seconds(5);
  for (int i = 0; i < 50 && !started_; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    started_ = RunProcess({"/usr/bin/xdotool", "getmouselocation"}, x_).exitCode == 0;
  }
}

XDisplay::~XDisplay() {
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
