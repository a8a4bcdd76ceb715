/*
 * Opens the engine's standard fonts on first request and hands out the same shared Font
 * afterwards, keyed by file name.
 */
#include "engine/render/FontLibrary.h"

namespace engine {

std::shared_ptr<Font> FontLibrary::Default(FontStyle style) {
  return style == FontStyle::Bold ? Installed("DejaVuSans-Bold.ttf", "fonts-dejavu-core")
                                  : Installed("DejaVuSans.ttf", "fonts-dejavu-core");
}

std::shared_ptr<Font> FontLibrary::Emoji() {
  return Installed("NotoColorEmoji.ttf", "fonts-noto-color-emoji");
}

std::shared_ptr<Font> FontLibrary::Installed(const char* fileName, const char* package) {
  auto& slot = fonts_[fileName];
  // If Find or Load throws, the slot stays null and the next call tries again.
  if (!slot) slot = Font::Load(FontLocator::Find(fileName, package).string());
  return slot;
}

}  // namespace engine
