#pragma once
// The system clipboard's text, for text inputs. With an SDL video back end it is the desktop's
// clipboard; otherwise (headless) a clipboard of the current engine's own, which tests set.

#include <string>

namespace engine {

class Clipboard {
 public:
  /// UTF-8 text; empty when the clipboard holds none. Main thread.
  static std::string GetText();
  static void SetText(const std::string& utf8);
};

}  // namespace engine
