/*
 * Picks the store on each call through the current UISystem, so reading and writing follow the
 * same choice and a clipboard installed later is used from then on.
 */
#include "engine/ui/Clipboard.h"

#include "engine/platform/SystemClipboard.h"
#include "engine/ui/UISystem.h"

namespace engine {

std::string Clipboard::GetText() {
  UISystem* ui = UISystem::Current();
  if (!ui) return {};
  if (SystemClipboard* system = ui->systemClipboard()) return system->GetText();
  return ui->clipboard;
}

void Clipboard::SetText(const std::string& utf8) {
  UISystem* ui = UISystem::Current();
  if (!ui) return;
  if (SystemClipboard* system = ui->systemClipboard())
    system->SetText(utf8);
  else
    ui->clipboard = utf8;
}

}  // namespace engine
