/*
 * Places elements by measuring their height at the area's width, claiming the next rectangle,
 * which moves the area's cursor, and drawing there through GuiSystem.
 */
#include "engine/render/GUILayout.h"

#include "engine/render/GUI.h"
#include "engine/render/GuiSystem.h"

namespace engine {

void GUILayout::BeginArea(Rect screenRect) { GuiSystem::Require().BeginArea(screenRect); }
void GUILayout::EndArea() { GuiSystem::Require().EndArea(); }
void GUILayout::Label(std::string_view text) { Label(text, GUI::skin().label); }
void GUILayout::Label(std::string_view text, const GUIStyle& style) {
  GuiSystem& gui = GuiSystem::Require();
  float height = gui.TextHeight(text, style, gui.LayoutWidth());
  gui.Label(gui.NextLayoutRect(height), text, style);
}
bool GUILayout::Button(std::string_view text, float height) {
  return Button(text, GUI::skin().button, height);
}
bool GUILayout::Button(std::string_view text, const GUIStyle& style, float height) {
  GuiSystem& gui = GuiSystem::Require();
  if (height <= 0) height = gui.TextHeight(text, style, gui.LayoutWidth());
  return gui.Button(gui.NextLayoutRect(height), text, style);
}
void GUILayout::Space(float pixels) {
  GuiSystem& gui = GuiSystem::Require();
  // NextLayoutRect adds the skin's spacing to the height it gets, so that is taken off first: with
  // spacing 4, Space(10) passes 6 and moves the cursor by 10.
  gui.NextLayoutRect(pixels - gui.skin().spacing);
}

}  // namespace engine
