#pragma once
// RenderDevice: the one drawing interface of the engine. The headless back end gives it an
// image in memory, drawn by the engine's own software rasteriser (SoftwareRenderer); the SDL
// back end gives it the window's SDL renderer. Render modules draw through it; game code never
// sees it.
//
// Coordinates are target pixels relative to the viewport, origin at the top left, y down.
// The viewport is the part of the output that shows the game (the letterboxed area).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class PartialRedraw;
class SoftwareRenderer;
class Texture;

/// One corner of a triangle: a position in target pixels, a colour that multiplies the texture,
/// and texture coordinates in [0, 1] with v = 0 at the top row. Laid out like SDL_Vertex.
struct Vertex2D {
  Vec2 position;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  Vec2 uv;
};

/// An 8-bit RGBA pixel.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

class RenderDevice {
 public:
  /// Exactly one of the two is set. With `renderer`, draws through it (a window's; the caller
  /// owns it). With `target`, the device owns that surface and renders into it in software.
  /// Throws std::invalid_argument otherwise.
  RenderDevice(SDL_Renderer* renderer, SDL_Surface* target);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  /// A device that renders in software into a width × height RGBA image. Deterministic: the
  /// same calls give the same bytes. Throws std::runtime_error if SDL cannot create it.
  static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);

  /// The whole output in pixels (the window's drawable size, or the image's size).
  int outputWidth() const;
  int outputHeight() const;
  /// The area that shows the game, in output pixels. Drawing is relative to it.
  Rect viewport() const { return viewport_; }
  void SetViewport(Rect outputPixels);

  /// For software devices: resizes the image to the screen size when they differ (tests and
  /// display fitting change the screen size). Window devices follow their window instead.
  void MatchScreen(int width, int height);

  /// Starts a frame: fills the letterbox bars (if any) with black.
  void BeginFrame();
  /// Fills a rectangle of the viewport with a colour (blended when alpha < 1).
  void FillRect(Rect pixels, Color color);
  /// Fills the whole viewport with an opaque colour, replacing what was there.
  void Clear(Color color);
  /// Draws the part `uv` of `texture` (null: a solid colour) over a quadrilateral given by the
  /// target positions of the picture's bottom-left, bottom-right, top-right and top-left
  /// corners, tinted by `color`. Unscaled rectangles at quarter turns show their texels exactly
  /// (mirrored when the corners say so); other shapes are drawn as two triangles.
  void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
  /// Draws indexed triangles; `texture` may be null for solid colours. Blends by alpha.
  void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                     const int* indices, int indexCount);
  /// Sends queued drawing to the target (SDL batches calls; software drawing is immediate,
  /// or at the end of the frame while it redraws only changes, or when read).
  void Flush();

  /// Software devices: from the next frame on, draw each frame only where its drawing calls
  /// differ from the previous frame's; the image keeps the same bytes as drawing everything.
  /// Off by default, so that benchmarks of drawing draw.
  void SetRedrawsOnlyChanges(bool on);
  /// How many frames were drawn whole, partly, or not at all (all zero while it is off).
  struct RedrawCounts {
    int whole = 0;      ///< every call drawn
    int partial = 0;    ///< drawn in the changed rows only
    int unchanged = 0;  ///< nothing drawn: the same calls as the previous frame
    int unread = 0;     ///< never drawn: nothing read it (see SetDrawsOnlyWhenRead)
  };
  RedrawCounts redrawCounts() const;
  /// Software devices that redraw only changes: draws a frame only when its image is read
  /// (ReadPixels, ReadPixel, SavePng) instead of at each Flush; a frame nobody read is never
  /// drawn. The image read has the same bytes as drawing every frame. For headless runs, whose
  /// frames are seen only in screenshots.
  void SetDrawsOnlyWhenRead(bool on);
  /// Headless runs that never read an image (no screenshot): from now on drawing calls are
  /// dropped and renderers are not even visited; reading the image throws std::logic_error.
  void SetDiscardsFrames(bool on) { discardsFrames_ = on; }
  /// Whether drawing calls are dropped (see SetDiscardsFrames).
  bool discardsFrames() const { return discardsFrames_; }

  /// The viewport's pixels, rows from the top. Valid between BeginFrame and the back end's
  /// present (always valid for software devices).
  std::vector<Pixel> ReadPixels();
  /// One pixel of the viewport, (0, 0) at the top left.
  Pixel ReadPixel(int x, int y);
  /// Writes the viewport as a PNG file. Throws std::runtime_error naming the path on failure.
  void SavePng(const std::string& path);

  /// Called by a Texture that dies while uploaded here.
  void Forget(const Texture* texture);
  /// Called by a Texture whose pixels or filter are about to change while uploaded here.
  void BeforeTextureChange(const Texture* texture);

 private:
  SDL_Texture* Upload(const Texture& texture);
  /// Makes the texture tell this device when it dies.
  void Track(const Texture& texture);
  void ForgetAll();
  void RefuseReadWhenDiscarding() const;

  struct Uploaded {
    SDL_Texture* handle = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Renderer* renderer_;                      // a window's, or null
  std::unique_ptr<SoftwareRenderer> software_;  // an image's, or null
  std::unique_ptr<PartialRedraw> partial_;      // when a software device redraws only changes
  Rect viewport_;
  bool discardsFrames_ = false;
  std::unordered_set<const Texture*> known_;  // every texture that knows this device
  std::unordered_map<const Texture*, Uploaded> textures_;
};

}  // namespace engine
