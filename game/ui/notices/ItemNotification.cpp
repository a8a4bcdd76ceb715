/*
 * Fits a notice's text and panel into the space it is given, and generates the rounded picture
 * behind it. Initialize must run first: it records the template's font size and colours, which
 * Layout falls back to when the options leave them out. Layout cuts the text, sizes the panel and
 * returns the total size, from which the caller works out the centre it passes to Draw.
 */
#include "game/ui/notices/ItemNotification.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITextGenerator.h"

namespace game {

namespace {
// Two 12-texel corners plus a 2-texel middle, the part a 9-slice stretches.
constexpr int kBackgroundSize = 2 * ItemNotification::SpriteCorner + 2;  // 26 texels
}

void ItemNotification::Initialize(std::shared_ptr<engine::Sprite> background) {
  // The view must sit on a RectTransform, as the result is used unchecked.
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  rectTransform = rt;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({0, 0});

  engine::CanvasGroup* group = gameObject().AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  group->alpha = 0;
  canvasGroup = group;

  roundedBackground = std::move(background);
  // Taken before the first Layout, which overwrites these values on the text and the panel.
  defaultFontSize = txtContent->fontSize();
  defaultBackgroundColor = bg->color;
  defaultTextColor = txtContent->color;

  bg->rectTransform().StretchToParent();
  txtContent->rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  txtContent->rectTransform().SetAnchoredPosition({0, 0});
  txtContent->supportRichText = false;
  txtContent->resizeTextForBestFit = false;
  txtContent->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
  txtContent->SetVerticalOverflow(engine::Text::VerticalWrapMode::Truncate);
  for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
    g->raycastTarget = false;
}

engine::Vec2 ItemNotification::Layout(const std::string& content, const NoticeOptions& options,
                                      float safeWidth, float maxHeight) {
  engine::Text& text = *txtContent;
  // Padding takes at most a quarter of the height on each side, so the text keeps at least half.
  // With maxHeight 60 and Padding.y 20, each side gets 15 and heightLimit is 30.
  float padY = 2 * std::clamp(options.Padding.y, 0.0f, std::max(maxHeight / 4, 0.0f));
  float heightLimit = maxHeight - padY;
  // A notice is never wider than 80% of the safe width, whatever ratio is asked for.
  float widest = std::clamp(options.MaxWidthRatio, 0.01f, 0.8f) * safeWidth;
  float padX = 2 * std::clamp(options.Padding.x, 0.0f, std::max(widest / 4, 0.0f));
  float widthLimit = widest - padX;

  // A size of zero or less becomes 1; a larger one is capped at the smaller text limit, so that
  // one line has a chance to fit.
  int requested = options.FontSize.value_or(defaultFontSize);
  int fontSize =
      requested <= 0
          ? 1
          : std::min(requested,
                     std::max(1, static_cast<int>(std::floor(std::min(widthLimit, heightLimit)))));
  text.SetFontSize(fontSize);
  text.SetLineSpacing(std::max(options.LineSpacing, 0.1f));
  // Views are reused, so an unset option must restore the template's colour rather than keep the
  // previous notice's.
  text.color = options.TextColor.value_or(defaultTextColor);

  float ppu = text.pixelsPerUnit();
  float preferred = engine::UITextGenerator::PreferredWidth(content, text.GenerationSettings(0));
  // The generator measures in pixels, hence the division by ppu. Rounding up and adding 1 leaves
  // slack so the text does not wrap at its own measured width: 120.3 becomes 122.
  float w = std::min(widthLimit, std::ceil(preferred / ppu) + 1);
  engine::UITextLayout layout =
      engine::UITextGenerator::Layout(content, text.GenerationSettings(w));

  // Accept lines while they fit the line count and the height; the first always stays.
  std::size_t maxLines = static_cast<std::size_t>(std::max(options.MaxLines, 1));
  float h = 0;
  std::optional<std::size_t> firstDropped;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const engine::UILineInfo& line = layout.lines[i];
    // Distance from the top of the first line to the bottom of this one. With 20-unit lines and a
    // heightLimit of 50 the depths are 20, 40 and 60, so the third line is dropped and h ends at
    // 41.
    float depth = (layout.lines[0].topY - line.topY + line.height) / ppu;
    if (i >= maxLines || (i > 0 && depth > heightLimit)) {
      firstDropped = i;
      break;
    }
    h = std::min(heightLimit, std::ceil(depth) + 1);
  }
  std::string shown = content;
  if (firstDropped) {
    // The text is cut where the first dropped line starts; the min keeps substr within the string.
    // Trailing line breaks go too, as they would add an empty line.
    shown = content.substr(0, std::min(layout.lines[*firstDropped].startCharIdx, content.size()));
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
  }
  text.SetText(shown);
  text.rectTransform().SetSizeDelta({w, h});
  engine::Vec2 total{w + padX, h + padY};
  rectTransform->SetSizeDelta(total);

  engine::Image& background = *bg;
  background.color = options.BackgroundColor.value_or(defaultBackgroundColor);
  // The radius stops at half the shorter side, where the ends become semicircles: a 200 × 40 panel
  // asked for 30 gets 20.
  float radius = options.CornerRadius >= 0
                     ? std::min(options.CornerRadius, std::min(total.x, total.y) / 2)
                     : 0;
  if (radius > 0 && roundedBackground) {
    background.sprite = roundedBackground;
    background.type = engine::Image::Type::Sliced;
    float imagePixelsPerUnit =
        roundedBackground->pixelsPerUnit() / engine::Image::kReferencePixelsPerUnit;
    // Scales the 12-texel corner to the wanted radius: with imagePixelsPerUnit 1 and radius 6 the
    // multiplier is 2, which halves the corner.
    background.pixelsPerUnitMultiplier = SpriteCorner / (radius * imagePixelsPerUnit);
  } else {
    // A reused view may still carry the rounded picture from its previous notice.
    background.sprite = nullptr;
    background.type = engine::Image::Type::Simple;
  }
  return total;
}

// The position is the panel's centre relative to the parent's centre, because Initialize centres
// both pivot and anchors.
void ItemNotification::Draw(engine::Vec2 position, float alpha) {
  rectTransform->SetAnchoredPosition(position);
  canvasGroup->alpha = alpha;
}

void ItemNotification::SetShown(bool shown) { gameObject().SetActive(shown); }

std::vector<std::uint8_t> ItemNotification::RoundedBackgroundPixels() {
  std::vector<std::uint8_t> rgba(kBackgroundSize * kBackgroundSize * 4);
  const float centre = kBackgroundSize / 2.0f;  // 13
  for (int y = 0; y < kBackgroundSize; ++y)
    for (int x = 0; x < kBackgroundSize; ++x) {
      // Distances are measured from the edge of the 2-texel middle, so the straight sides stay
      // solid. In a middle row the outermost texel has dx = 11.5 and dy = 0, giving coverage 1;
      // the corner texel is about 16.3 away and gets 0. Texel (3, 3) is about 12.02 away, which
      // gives 0.48 and alpha 122, a soft edge.
      float dy = std::max(std::abs(y + 0.5f - centre) - 1, 0.0f);
      float dx = std::max(std::abs(x + 0.5f - centre) - 1, 0.0f);
      float coverage = std::clamp(SpriteCorner + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      std::uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * kBackgroundSize + x) * 4];
      // White, so that the panel's own colour tints it unchanged.
      texel[0] = texel[1] = texel[2] = 255;
      // nearbyint rounds half to even in the default rounding mode.
      texel[3] = static_cast<std::uint8_t>(std::nearbyint(coverage * 255));
    }
  return rgba;
}

std::shared_ptr<engine::Sprite> ItemNotification::CreateRoundedBackground() {
  std::vector<std::uint8_t> pixels = RoundedBackgroundPixels();
  auto texture = engine::Texture::FromPixels(kBackgroundSize, kBackgroundSize, pixels);
  float border = SpriteCorner;
  auto sprite =
      engine::Sprite::Create(texture, {0.5f, 0.5f}, 100, {border, border, border, border});
  sprite->SetName("Notification Rounded Background");
  return sprite;
}

}  // namespace game
