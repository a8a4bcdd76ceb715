#pragma once
// The platform's clipboard as a back end offers it (the desktop's, under SDL). The app hands it
// to the UI, whose Clipboard uses it for text inputs.

#include <string>

namespace engine {

class SystemClipboard {
 public:
  virtual ~SystemClipboard() = default;
  /// UTF-8 text; empty when the clipboard holds none. Main thread.
  virtual std::string GetText() = 0;
  /// Replaces the clipboard's text with `utf8`. Main thread.
  virtual void SetText(const std::string& utf8) = 0;
};

}  // namespace engine
