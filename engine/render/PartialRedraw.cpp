/*
 * Puts off drawing by recording calls, then paints the changed areas when the image is needed.
 * Recordings change roles by swapping: frame_ is in progress, previous_ is the one to compare
 * with, and unread_ waits to be dropped or drawn. The flags must move with them, since they say
 * whether a recording matches the image.
 */
#include "engine/render/PartialRedraw.h"

#include <utility>
#include <vector>

#include "engine/render/SoftwareRenderer.h"

namespace engine {

void PartialRedraw::BeginFrame() {
  if (onlyWhenRead_ && deferring_) {
    // Nobody read the last frame: it waits until the next one shows whether it is needed.
    SettleUnread();
    std::swap(frame_, unread_);
    frame_.Clear();
    hasUnread_ = true;
    // recording_ and deferring_ are still true, and previous_ remains the last frame drawn.
    return;
  }
  Resolve();
  // Tested after Resolve, when the finished frame is in the image; a frame recorded only in part,
  // or for another viewport, cannot serve for comparison.
  bool shown = recording_ && renderer_.viewport() == previousViewport_;
  std::swap(frame_, previous_);
  frame_.Clear();
  previousShown_ = shown;
  previousViewport_ = renderer_.viewport();
  recording_ = deferring_ = true;
}

void PartialRedraw::FillRect(Rect pixels, Color color) {
  // Recording goes on after a resolve, with calls also drawn at once, so frame_ stays complete for
  // the next comparison.
  if (recording_) frame_.AddFill(pixels, color);
  if (!deferring_) renderer_.FillRect(pixels, color);
}

void PartialRedraw::DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color) {
  if (recording_) frame_.AddQuad(texture, corners, uv, color);
  if (!deferring_) renderer_.DrawQuad(texture, corners, uv, color);
}

void PartialRedraw::DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
  if (recording_) frame_.AddTriangles(texture, vertices, vertexCount, indices, indexCount);
  if (!deferring_) renderer_.DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
}

void PartialRedraw::Present() {
  if (!onlyWhenRead_) Resolve();
}

void PartialRedraw::SettleUnread() {
  if (!hasUnread_) return;
  // Cleared first, because the Resolve below calls back here and must return at once.
  hasUnread_ = false;
  PixelRect viewport = renderer_.viewport();
  if (frame_.StartsWithOpaqueFill(viewport.width(), viewport.height())) {
    ++counts_.unread;  // painted over whole: never drawn
    return;
  }
  // The frame after it draws over its pixels, so the image shows it first; it becomes the
  // frame that image holds, and the frame in progress goes on recording.
  std::swap(frame_, unread_);
  deferring_ = true;
  Resolve();
  std::swap(frame_, previous_);
  previousShown_ = true;
  std::swap(frame_, unread_);
  // The nested Resolve cleared this, but the frame in progress is still undrawn.
  deferring_ = true;
}

void PartialRedraw::Resolve() {
  SettleUnread();
  if (!deferring_) return;
  deferring_ = false;
  renderer_.BeginFrame();
  PixelRect viewport = renderer_.viewport();
  if (!previousShown_ || !frame_.StartsWithOpaqueFill(viewport.width(), viewport.height())) {
    ++counts_.whole;
    return frame_.Replay(renderer_);
  }
  std::vector<PixelRect> changed = frame_.ChangedAreas(previous_);
  if (changed.empty()) {
    ++counts_.unchanged;
    return;
  }
  ++counts_.partial;
  for (const PixelRect& area : changed) {
    renderer_.ClipTo(area);
    frame_.Replay(renderer_, &area);
  }
  renderer_.SetViewport(viewport);
}

void PartialRedraw::Invalidate() {
  // Pending calls are drawn before the image changes; later ones go straight to the renderer until
  // the next BeginFrame.
  Resolve();
  recording_ = false;
  previousShown_ = false;
  frame_.Clear();
}

void PartialRedraw::BeforeTextureChange(const Texture* texture) {
  if (!deferring_) return;
  // Settling the waiting frame leaves frame_ deferred unless it samples the texture too.
  if (hasUnread_ && unread_.Uses(texture)) SettleUnread();
  if (frame_.Uses(texture)) Resolve();
}

void PartialRedraw::Forget(const Texture* texture) {
  // Pending calls that need the texture are dealt with while it is alive, before the recordings
  // orphan it.
  BeforeTextureChange(texture);
  frame_.Orphan(texture);
  previous_.Orphan(texture);
  unread_.Orphan(texture);
}

}  // namespace engine
