#pragma once
// An orthographic camera looking along +z from its transform's position. orthographicSize is
// half the view height in world units; the aspect comes from the screen (or the camera's pixel
// rect). Screen coordinates are pixels with the origin at the bottom left and y up.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  bool operator==(const Camera&) const = default;
  float orthographicSize = 5;
  float nearClipPlane = -1000;  ///< relative to the camera's z; sprites nearer are not drawn
  float farClipPlane = 1000;
  /// Cameras draw in ascending depth; the main camera is the enabled camera tagged
  /// "MainCamera" (or, failing that, the first enabled camera).
  float depth = 0;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  /// False: this camera draws over what cameras of lower depth drew, without clearing.
  bool clearsBackground = true;
  /// Bit n set: draws renderers on objects of GameObject layer n (all layers by default), so
  /// that a background camera and the main camera can split the scene between them.
  std::uint32_t cullingMask = ~0u;

  static Camera* main();
  /// Every enabled camera on an active object, by ascending depth.
  static std::vector<Camera*> allCameras();

  /// Width ÷ height of the screen.
  float aspect() const;
  /// Half the view width in world units.
  float orthographicHalfWidth() const { return orthographicSize * aspect(); }

  /// Screen pixels (bottom-left origin) to a world point at the camera's plane z = 0.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  /// World point to screen pixels (bottom-left origin); z is the world z.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// World units per screen pixel.
  float WorldUnitsPerPixel() const;

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
};

}  // namespace engine
