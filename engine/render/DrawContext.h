#pragma once
// DrawContext: draws textured rectangles of a model's local space through a projection onto
// the render device. A camera's context maps world units; a screen context maps screen
// pixels (origin bottom left, y up). Renderers receive one per camera; UI canvases build their
// own. Local rectangles have y up; texture coordinates have v = 0 at the top.

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
class Sprite;
class Texture;

class DrawContext {
 public:
  /// World units seen through `camera` onto the device's viewport.
  static DrawContext ForCamera(RenderDevice& device, const Camera& camera);
  /// Screen pixels (bottom-left origin, y up) onto the device's viewport.
  static DrawContext ForScreen(RenderDevice& device);

  RenderDevice& device() const { return *device_; }
  /// The camera being drawn, or null for a screen context.
  const Camera* camera() const { return camera_; }
  /// A world (or screen) point in viewport pixels, y down.
  Vec2 Project(Vec3 point) const { return {scaleX_ * point.x + offsetX_, scaleY_ * point.y + offsetY_}; }

  /// Draws `local` (in the model's space) with the part `uv` of `texture` (null: solid colour).
  void DrawQuad(const Texture* texture, const Mat4& model, Rect local, Rect uv, Color color);
  /// Draws a sprite stretched over `local`, optionally mirrored.
  void DrawSprite(const Sprite& sprite, const Mat4& model, Rect local, Color color,
                  bool flipX = false, bool flipY = false);
  /// Draws a sprite over `local` as nine slices: corners keep their size (border pixels ×
  /// `unitsPerBorderPixel`), edges stretch one way, the centre both. Borders that do not fit
  /// shrink in proportion.
  void DrawSliced(const Sprite& sprite, const Mat4& model, Rect local, Color color,
                  float unitsPerBorderPixel);

  /// Quads sent to the device through this context (culled ones excluded).
  int quadCount() const { return quads_; }

 private:
  DrawContext(RenderDevice& device, const Camera* camera, float scaleX, float scaleY,
              float offsetX, float offsetY)
      : device_(&device), camera_(camera), scaleX_(scaleX), scaleY_(scaleY), offsetX_(offsetX),
        offsetY_(offsetY) {}
  bool Visible(const Vec2* points, int count) const;

  RenderDevice* device_;
  const Camera* camera_;
  float scaleX_, scaleY_, offsetX_, offsetY_;
  int quads_ = 0;
};

}  // namespace engine
