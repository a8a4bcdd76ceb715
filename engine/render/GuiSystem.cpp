/*
 * Runs the overlay: DrawOverlay reads the pointer, then OnGUI code calls back into the label,
 * button and area methods, which draw at once. Rectangles arrive relative to the innermost area
 * and become screen rectangles before drawing or hit testing. The pointer state stays fixed during
 * the pass, while pressedButton_ lasts across frames to join a press to its release. Areas last
 * for one pass only.
 */
#include "engine/render/GuiSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextPainter.h"

namespace engine {
namespace {

TextSettings SettingsOf(const GUIStyle& style, float width) {
  TextSettings settings;
  settings.fontSize = style.resolvedFontSize();
  settings.fontStyle = style.fontStyle;
  // Zero stands for no wrapping, so a wrapping style gets at least 1: width 10 with padding 6
  // would otherwise give -2.
  settings.wrapWidth = style.wordWrap ? std::max(width - 2 * style.padding, 1.0f) : 0;
  return settings;
}

}  // namespace

GUISkin GUISkin::Default() {
  GUISkin skin;
  skin.label.wordWrap = true;
  skin.label.normal.textColor = {0.9f, 0.9f, 0.9f, 1};
  skin.button.alignment = TextAnchor::MiddleCenter;
  skin.button.padding = 6;
  // The inner braces are the text colour, then the background.
  skin.button.normal = {{0.95f, 0.95f, 0.95f, 1}, {0.22f, 0.22f, 0.24f, 0.92f}};
  skin.button.active = {{1, 1, 1, 1}, {0.38f, 0.38f, 0.42f, 0.95f}};
  skin.box.alignment = TextAnchor::UpperCenter;
  skin.box.padding = 4;
  skin.box.normal = {{0.9f, 0.9f, 0.9f, 1}, {0, 0, 0, 0.5f}};
  return skin;
}

GuiSystem::GuiSystem() : skin_(GUISkin::Default()) {}

GuiSystem& GuiSystem::Require() {
  Engine& engine = Engine::Current();
  if (auto* system = engine.GetSystem<GuiSystem>()) return *system;
  return *engine.AddSystem(std::make_unique<GuiSystem>());
}

// Only changes between no touch and some touch count: going from 1 finger to 2, or back to 1, is
// neither a press nor a release.
void GuiSystem::ReadPointer() {
  int count = source_ ? source_->touchCount() : 0;
  pointer_.pressed = count > 0 && previousTouchCount_ == 0;
  pointer_.released = count == 0 && previousTouchCount_ > 0;
  pointer_.down = count > 0;
  // The position is read on release too, since Button tests where the pointer went up; otherwise
  // the last one is kept. The y axis is flipped: on a 600-pixel screen, 150 becomes 450.
  if (source_ && (pointer_.down || pointer_.released)) {
    Vec2 p = source_->position();
    pointer_.position = {p.x, static_cast<float>(Screen::height()) - p.y};
  }
  previousTouchCount_ = count;
}

void GuiSystem::DrawOverlay() {
  ReadPointer();
  areas_.clear();
  screenArea_ = {};
  Engine::Current().RunOnGUI();
  if (!areas_.empty()) {
    Debug::LogError("GUILayout::BeginArea was called " + std::to_string(areas_.size()) +
                    " more time(s) than GUILayout::EndArea in OnGUI; close every area.");
    areas_.clear();
  }
  // Cleared only after OnGUI, so buttons could still see the release; a press whose button was not
  // called this time must not live on.
  if (pointer_.released) pressedButton_.reset();
}

// Stored areas are already in screen pixels, because BeginArea converts them as they are pushed,
// so adding the innermost origin is enough even when nested.
Rect GuiSystem::ToScreen(Rect relative) const {
  if (areas_.empty()) return relative;
  Rect area = areas_.back().screenRect;
  return {area.x + relative.x, area.y + relative.y, relative.width, relative.height};
}

void GuiSystem::DrawContent(Rect screenRect, std::string_view text, const GUIStyle& style,
                            const GUIStyleState& state) {
  RenderDevice* device = RenderSystem::Require().device();
  if (!device) return;
  if (state.background.a > 0) device->FillRect(screenRect, state.background);
  if (text.empty() || state.textColor.a <= 0) return;
  float pad = style.padding;
  Rect inner{screenRect.x + pad, screenRect.y + pad, std::max(screenRect.width - 2 * pad, 0.0f),
             std::max(screenRect.height - 2 * pad, 0.0f)};
  // The overlay's rectangles are y-down; the screen context is y-up.
  Rect box{inner.x, static_cast<float>(Screen::height()) - inner.yMax(), inner.width, inner.height};
  DrawContext context = DrawContext::ForScreen(*device);
  TextPainter::Draw(context, Mat4{}, box, 1, text, SettingsOf(style, screenRect.width),
                    style.alignment, state.textColor);
}

void GuiSystem::Label(Rect rect, std::string_view text, const GUIStyle& style) {
  DrawContent(ToScreen(rect), text, style, style.normal);
}

bool GuiSystem::Button(Rect rect, std::string_view text, const GUIStyle& style) {
  // A button has no identity beyond its screen rectangle and text, so both must stay the same from
  // press to release.
  ButtonKey key{ToScreen(rect), std::string(text)};
  bool inside = key.rect.Contains(pointer_.position);
  // The first button called under the pointer takes the press; a later one overlapping it finds
  // pressedButton_ set.
  if (pointer_.pressed && !pressedButton_ && inside) pressedButton_ = key;
  bool held = pressedButton_ && *pressedButton_ == key;
  bool clicked = false;
  if (held && pointer_.released) {
    // Letting go outside ends the press without a click.
    clicked = inside;
    pressedButton_.reset();  // later calls this frame see no press
  }
  DrawContent(key.rect, text, style, held && pointer_.down ? style.active : style.normal);
  return clicked;
}

void GuiSystem::BeginArea(Rect rect) { areas_.push_back({ToScreen(rect), 0}); }

void GuiSystem::EndArea() {
  if (areas_.empty()) {
    Debug::LogError("GUILayout::EndArea was called without a matching GUILayout::BeginArea.");
    return;
  }
  areas_.pop_back();
}

float GuiSystem::LayoutWidth() const {
  return areas_.empty() ? static_cast<float>(Screen::width()) : areas_.back().screenRect.width;
}

// Returns a rectangle relative to the area, as Label and Button expect, and moves the cursor past
// it: with spacing 4, two elements 20 tall start at 0 and 24.
Rect GuiSystem::NextLayoutRect(float height) {
  Area& area = areas_.empty() ? screenArea_ : areas_.back();
  Rect rect{0, area.cursor, area.screenRect.width, height};
  area.cursor += height + skin_.spacing;
  return rect;
}

float GuiSystem::TextHeight(std::string_view text, const GUIStyle& style, float width) const {
  TextSettings settings = SettingsOf(style, width);
  // Empty text still counts as one line, so a blank element keeps its height.
  float height =
      text.empty()
          ? static_cast<float>(TextGenerator::FontOf(settings)->LineHeight(settings.fontSize))
          : TextGenerator::Layout(text, settings).height;
  return height + 2 * style.padding;
}

}  // namespace engine
