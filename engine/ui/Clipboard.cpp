#include "engine/ui/Clipboard.h"

#include <SDL.h>

#include "engine/ui/UISystem.h"

namespace engine {

std::string Clipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }
  UISystem* ui = UISystem::Current();
  return ui ? ui->clipboard : std::string();
}

void Clipboard::SetText(const std::string& utf8) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetClipboardText(utf8.c_str());
    return;
  }
  if (UISystem* ui = UISystem::Current()) ui->clipboard = utf8;
}

}  // namespace engine
