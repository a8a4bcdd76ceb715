#pragma once
// The desktop's clipboard through SDL. Reads as empty and ignores writes while SDL's video is
// not running (before the window opens and after it closes).

#include "engine/platform/SystemClipboard.h"

namespace engine {

class SdlClipboard final : public SystemClipboard {
 public:
  std::string GetText() override;
  void SetText(const std::string& utf8) override;
};

}  // namespace engine
