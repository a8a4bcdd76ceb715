#pragma once
// The fonts one engine has opened, by file: the default sans font (regular and bold) and the
// colour emoji font, found in the system's font folders on first use.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Font.h"

namespace engine {

class FontLibrary {
 public:
  /// DejaVuSans.ttf or DejaVuSans-Bold.ttf (fonts-dejavu-core). Throws FontError.
  std::shared_ptr<Font> Default(FontStyle style);
  /// NotoColorEmoji.ttf (fonts-noto-color-emoji), a bitmap font with one 109-pixel strike.
  /// Throws FontError.
  std::shared_ptr<Font> Emoji();

 private:
  std::shared_ptr<Font> Installed(const char* fileName, const char* package);
  std::unordered_map<std::string, std::shared_ptr<Font>> fonts_;
};

}  // namespace engine
