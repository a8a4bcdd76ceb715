#pragma once
// Image: draws a sprite (or a plain colour when it has none) over its rectangle.
//   Simple  the sprite stretched over the rectangle (or fitted inside with preserveAspect)
//   Sliced  nine slices: the sprite's border keeps its size, the middle stretches
//   Filled  only the fillAmount part, growing from fillOrigin (horizontal, vertical or radial)
// One sprite pixel covers 1 / pixelsPerUnit() canvas units: the sprite's pixels per unit over
// the reference 100, times pixelsPerUnitMultiplier.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
  /// top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  /// Canvas units per sprite pixel are 1 / (sprite pixels per unit / this × multiplier).
  static constexpr float kReferencePixelsPerUnit = 100;

  bool operator==(const Image&) const = default;

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  /// 0..1, the shown part in Filled mode.
  float fillAmount = 1;
  /// Scales the border of Sliced images: larger values make the corners smaller.
  float pixelsPerUnitMultiplier = 1;
  /// Simple mode: keep the sprite's aspect, centred in the rectangle.
  bool preserveAspect = false;

  /// Sprite pixels per canvas unit, multiplier included.
  float pixelsPerUnit() const;
  /// Sizes the rectangle to the sprite's pixels at pixelsPerUnit().
  void SetNativeSize();

  const UIMesh& GetMesh() override;
  const Texture* mainTexture() const override;

 private:
  void AddSimple(Rect r);
  void AddSliced(Rect r);
  void AddFilled(Rect r);
  void AddRadial(Rect r, Rect uv);

  Runtime<UIMesh> mesh_;
};

}  // namespace engine
