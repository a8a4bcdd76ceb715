#pragma once
// The clipboard's text, for text inputs: the platform's clipboard when the app installed one
// (UISystem::SetSystemClipboard; the SDL back end's is the desktop's), otherwise (headless) a
// clipboard of the current engine's own, which tests set.

#include <string>

namespace engine {

class Clipboard {
 public:
  /// UTF-8 text; empty when the clipboard holds none or there is no UI. Main thread.
  static std::string GetText();
  /// Replaces the clipboard's text; ignored when there is no UI. Main thread.
  static void SetText(const std::string& utf8);
};

}  // namespace engine
