/*
 * Passes each static call to the current engine's GuiSystem, taking the style from its skin when
 * the caller gives none. A box is drawn as a label in the box style, whose background supplies the
 * fill, so it takes no clicks.
 */
#include "engine/render/GUI.h"

#include "engine/render/GuiSystem.h"

namespace engine {

void GUI::Label(Rect rect, std::string_view text) {
  GuiSystem& gui = GuiSystem::Require();
  gui.Label(rect, text, gui.skin().label);
}
void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiSystem::Require().Label(rect, text, style);
}
bool GUI::Button(Rect rect, std::string_view text) {
  GuiSystem& gui = GuiSystem::Require();
  return gui.Button(rect, text, gui.skin().button);
}
bool GUI::Button(Rect rect, std::string_view text, const GUIStyle& style) {
  return GuiSystem::Require().Button(rect, text, style);
}
void GUI::Box(Rect rect, std::string_view text) {
  GuiSystem& gui = GuiSystem::Require();
  gui.Label(rect, text, gui.skin().box);
}
GUISkin& GUI::skin() { return GuiSystem::Require().skin(); }

}  // namespace engine
