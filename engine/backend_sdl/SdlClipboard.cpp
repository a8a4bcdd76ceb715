/*
 * Passes text to and from SDL's clipboard, checking on each call that video is running.
 */
#include "engine/backend_sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine {

std::string SdlClipboard::GetText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocated the text, so SDL must free it.
  SDL_free(text);
  return out;
}

void SdlClipboard::SetText(const std::string& utf8) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(utf8.c_str());
}

}  // namespace engine
