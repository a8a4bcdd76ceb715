#pragma once
// PartialRedraw: a software device's frames drawn only where they change. From BeginFrame on,
// the calls are recorded instead of drawn; when the frame is resolved (presented, read, or a
// texture it uses dies) they are compared with the previous frame's and replayed only in the
// bands of rows where the two differ — nothing at all when they are the same. The image ends up
// with the same bytes as drawing every call: this needs a frame that starts by painting every pixel
// opaquely (a camera's clear), and is otherwise drawn whole. After the resolve, further calls
// of the frame are drawn at once. When it draws only what is read, a frame is resolved only when
// its image is read or a texture it uses changes or dies. A frame nobody read is kept until the
// next one shows whether it is needed: never drawn when that one starts by painting every pixel
// opaquely, drawn first otherwise. The frame read later is compared with the last one drawn, by
// the same rule. Internal to engine/render.

#include "engine/core/Math.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SoftwareRenderer;
class Texture;

class PartialRedraw {
 public:
  /// Draws through `renderer`, which must outlive it.
  explicit PartialRedraw(SoftwareRenderer& renderer) : renderer_(renderer) {}

  /// Resolves the frame in progress (or drops it, when only what is read is drawn and nobody
  /// read it) and starts recording the next.
  void BeginFrame();
  /// Resolves the frame, unless only what is read is drawn.
  void Present();
  /// Whether frames are drawn only when their image is read (off: each frame at its Present).
  void SetDrawsOnlyWhenRead(bool on) { onlyWhenRead_ = on; }
  /// See RenderDevice: recorded, and drawn at once outside a recording.
  void FillRect(Rect pixels, Color color);
  void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
  void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                     const int* indices, int indexCount);
  /// Brings the image up to date with the calls made so far.
  void Resolve();
  /// The image is about to change under it (resize, viewport): the next frame is drawn whole.
  void Invalidate();
  /// Call before `texture`'s pixels or filter change: the calls that sample it draw the old ones.
  void BeforeTextureChange(const Texture* texture);
  /// Call while `texture` is still alive, before it dies.
  void Forget(const Texture* texture);

  /// How the resolved frames were drawn.
  RenderDevice::RedrawCounts counts() const { return counts_; }

 private:
  /// Drops the frame nobody read, or draws it when the frame in progress needs its pixels.
  void SettleUnread();

  SoftwareRenderer& renderer_;
  DrawRecording frame_, previous_;
  DrawRecording unread_;        // the last frame, when nobody read it
  bool recording_ = false;      // frame_ holds every call since BeginFrame
  bool deferring_ = false;      // and none of them is drawn yet
  bool previousShown_ = false;  // the image holds exactly what previous_ draws
  bool onlyWhenRead_ = false;
  bool hasUnread_ = false;  // unread_ holds a frame not yet dropped or drawn
  PixelRect previousViewport_;
  RenderDevice::RedrawCounts counts_;
};

}  // namespace engine
