#pragma once
// Text: a UI text in its RectTransform's rectangle. The text is laid out by the UI text
// generator at fontSize × pixelsPerUnit() generator pixels (the canvas scale factor), so it is
// measured before it is drawn: preferredWidth(), preferredHeight() and the generated lines are
// available as soon as the content and settings are set. Layout and the rendered texture are
// cached and redone only when the text, a setting, the rectangle's size or the scale changes.
//
// Wrapping breaks lines at the rectangle's width; vertical truncation drops the lines whose
// bottom falls below the rectangle (the first line always stays). Rich-text markup is not
// interpreted and best fit is not offered: both flags exist for layout code that sets them off.

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITextGenerator.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  Text() { raycastTarget = false; }
  bool operator==(const Text&) const = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const std::shared_ptr<Font>& font() const { return font_; }
  /// Null: the engine's default font.
  void SetFont(std::shared_ptr<Font> font);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  /// Em size in canvas units.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool supportRichText = false;
  bool resizeTextForBestFit = false;

  /// Generator pixels per canvas unit: the canvas' scale factor (1 outside a canvas).
  float pixelsPerUnit() const;
  /// The settings the generator uses, in generator pixels, wrapping at `width` canvas units
  /// (0: no wrapping).
  UITextSettings GenerationSettings(float width) const;
  /// The layout for the current rectangle, in generator pixels (cached).
  const UITextLayout& cachedLayout();
  /// The lines shown after vertical truncation.
  int visibleLineCount();
  /// Width of the text on unwrapped lines, canvas units.
  float preferredWidth() const;
  /// Height of the text wrapped to the current width, canvas units.
  float preferredHeight();

  const UIMesh& GetMesh() override;
  const Texture* mainTexture() const override { return texture_.get(); }

 private:
  void MarkDirty() { layoutDirty_ = true; }
  /// Sets one of the text's settings, marking the layout dirty when the value changes.
  template <class T>
  void Change(T& setting, T value) {
    if (value == setting) return;
    setting = value;
    MarkDirty();
  }
  void Rebuild();

  std::string text_;
  std::shared_ptr<Font> font_;
  FontStyle fontStyle_ = FontStyle::Normal;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;

  // Cache: valid while !layoutDirty_ and the rectangle and scale are unchanged.
  Runtime<bool> layoutDirty_{true};
  Runtime<Vec2> layoutSize_;
  Runtime<float> layoutScale_;
  Runtime<UITextLayout> layout_;
  Runtime<int> visibleLines_;
  Runtime<std::shared_ptr<Texture>> texture_;
  Runtime<UIMesh> mesh_;
};

}  // namespace engine
