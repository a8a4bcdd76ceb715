/*
 * Draws rectangles, triangles and quads either through a window's SDL renderer or with the
 * software renderer into a surface; exactly one of the two exists for the device's lifetime. In
 * software mode an optional partial-redraw layer takes the drawing calls first, so reads resolve
 * it before they look at pixels. The window path keeps an SDL copy of each texture and refreshes
 * it when the texture's version changes. Device and texture refer to each other, and both sides
 * must be unlinked before either goes away. While frames are discarded, drawing calls return at
 * once and reads throw.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "engine/render/PartialRedraw.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Window textures use the format SDL's renderers take without converting.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// DrawTriangles passes Vertex2D arrays to SDL by reinterpret_cast, so size and member offsets have
// to agree with SDL_Vertex.
static_assert(sizeof(Vertex2D) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex2D, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex2D, uv) == offsetof(SDL_Vertex, tex_coord));

// Rounds to the nearest byte rather than truncating: 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

void SetDrawColor(SDL_Renderer* renderer, Color c) {
  SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

// The casts truncate, so this relies on SetViewport having rounded the rectangle to whole numbers
// already.
PixelRect Rounded(Rect r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.xMax()),
          static_cast<int>(r.yMax())};
}

}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer) {
  // The two negations are equal when both pointers are null or both are set, the two cases
  // refused.
  if (!renderer == !target)
    throw std::invalid_argument(
        "RenderDevice draws either through a window's renderer or into a surface: pass "
        "exactly one of them.");
  if (target) software_ = std::make_unique<SoftwareRenderer>(target);
  // Comes after software_ is created, because outputWidth and outputHeight ask it for the size
  // when there is no SDL renderer.
  viewport_ = {0, 0, static_cast<float>(outputWidth()), static_cast<float>(outputHeight())};
}

// The partial redraw holds a reference to *software_, so it goes first. ForgetAll then takes this
// device off the textures' lists, which would otherwise keep a dangling pointer.
RenderDevice::~RenderDevice() {
  partial_.reset();
  ForgetAll();
}

// The insertion succeeds only the first time, so a texture lists this device once however often it
// is drawn.
void RenderDevice::Track(const Texture& texture) {
  if (known_.insert(&texture).second) const_cast<Texture&>(texture).devices_.push_back(this);
}

void RenderDevice::ForgetAll() {
  for (const Texture* texture : known_) {
    std::erase(const_cast<Texture*>(texture)->devices_, this);
    if (software_) software_->Forget(texture);
  }
  known_.clear();
  for (auto& [texture, uploaded] : textures_) SDL_DestroyTexture(uploaded.handle);
  textures_.clear();
}

std::unique_ptr<RenderDevice> RenderDevice::CreateSoftware(int width, int height) {
  return std::make_unique<RenderDevice>(nullptr, SoftwareRenderer::CreateImage(width, height));
}

// Does nothing in window mode, for an empty size or when the size is unchanged. A real change
// replaces any earlier viewport with the whole new output; the next BeginFrame hands it to the
// software renderer.
void RenderDevice::MatchScreen(int width, int height) {
  if (!software_ || width <= 0 || height <= 0 ||
      (width == software_->width() && height == software_->height()))
    return;
  if (partial_) partial_->Invalidate();
  software_->Resize(width, height);
  viewport_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

int RenderDevice::outputWidth() const {
  if (software_) return software_->width();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderDevice::outputHeight() const {
  if (software_) return software_->height();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// Rounds position and size separately, so x = 10.6 with width 99.5 becomes 11 and 100. viewport_
// keeps this unclipped rectangle, while the software renderer gets only the part inside its image.
void RenderDevice::SetViewport(Rect outputPixels) {
  viewport_ = {std::round(outputPixels.x), std::round(outputPixels.y),
               std::round(outputPixels.width), std::round(outputPixels.height)};
  if (software_) {
    PixelRect before = software_->viewport();
    PixelRect after = Rounded(viewport_).Intersect({0, 0, software_->width(), software_->height()});
    // Calls still recorded were made in the old viewport's coordinates.
    if (partial_ && after != before) partial_->Invalidate();
    software_->SetViewport(after);
    return;
  }
  SDL_Rect r{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y),
             static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
  SDL_RenderSetViewport(renderer_, &r);
}

// The viewport is applied again for every frame, which also carries over one that MatchScreen has
// just set. In window mode the output is cleared to black only when the viewport leaves part of it
// uncovered.
void RenderDevice::BeginFrame() {
  if (discardsFrames_) return;
  SetViewport(viewport_);
  if (partial_) return partial_->BeginFrame();
  if (software_) return software_->BeginFrame();
  if (viewport_.x == 0 && viewport_.y == 0 && viewport_.width == outputWidth() &&
      viewport_.height == outputHeight())
    return;  // no bars; the cameras clear what they show
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the whole output, ignoring the viewport
}

void RenderDevice::FillRect(Rect pixels, Color color) {
  if (discardsFrames_) return;
  if (partial_) return partial_->FillRect(pixels, color);
  if (software_) return software_->FillRect(pixels, color);
  // An opaque colour overwrites what is there; blending is switched on only for alpha below 1.
  SDL_SetRenderDrawBlendMode(renderer_, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SetDrawColor(renderer_, color);
  SDL_FRect r{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderFillRectF(renderer_, &r);
}

// Alpha is forced to 1 so that the fill replaces the old pixels instead of mixing with them. The
// rectangle starts at 0, 0 because drawing coordinates count from the viewport's corner.
void RenderDevice::Clear(Color color) {
  color.a = 1;
  FillRect({0, 0, viewport_.width, viewport_.height}, color);
}

void RenderDevice::DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  if (discardsFrames_) return;
  if (software_) {
    if (texture) Track(*texture);
    if (partial_)
      return partial_->DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    return software_->DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
  }
  SDL_Texture* handle = texture ? Upload(*texture) : nullptr;
  // A null handle would make SDL draw the triangles untextured, so a failed upload draws nothing
  // instead.
  if (texture && !handle) return;
  SDL_RenderGeometry(renderer_, handle, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                     indices, indexCount);
}

// Corner 0 to 1 is the picture's width and corner 0 to 3 its height; corner 0 takes the left end
// of `uv` and its largest v. On the window path, right-angled textured quads become a rotated SDL
// copy, upright untextured ones a fill, and the rest two triangles.
void RenderDevice::DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color) {
  if (discardsFrames_) return;
  if (software_) {
    if (texture) Track(*texture);
    if (partial_) return partial_->DrawQuad(texture, corners, uv, color);
    return software_->DrawQuad(texture, corners, uv, color);
  }
  Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
  float width = e1.Length(), height = e2.Length();
  if (width < 1e-6f || height < 1e-6f || color.a <= 0) return;
  auto triangles = [&] {
    std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    Vertex2D v[4] = {{corners[0], r, g, b, a, {uv.x, uv.yMax()}},
                     {corners[1], r, g, b, a, {uv.xMax(), uv.yMax()}},
                     {corners[2], r, g, b, a, {uv.xMax(), uv.y}},
                     {corners[3], r, g, b, a, {uv.x, uv.y}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, v, 4, kIndices, 6);
  };
  // SDL's triangle rasteriser samples textures imprecisely; rectangles go through the copy
  // path instead, which is exact.
  if (std::abs(e1.x * e2.x + e1.y * e2.y) > 1e-4f * width * height) return triangles();
  double angle = std::atan2(e1.y, e1.x) * 180.0 / 3.14159265358979323846;
  // Snaps angles within a thousandth of a degree of a quarter turn, so float error does not tilt
  // an upright picture: 89.9996 becomes 90. The next step maps the range to [0, 360), turning −90
  // into 270.
  double quarter = std::round(angle / 90.0) * 90.0;
  if (std::abs(angle - quarter) < 1e-3) angle = quarter;
  angle = std::fmod(angle + 360.0, 360.0);
  Vec2 center = (corners[0] + corners[2]) * 0.5f;
  // SDL turns the copy about the centre of `dst` when given no pivot, so this is the unrotated
  // rectangle placed around the quad's centre.
  SDL_FRect dst{center.x - width / 2, center.y - height / 2, width, height};
  if (!texture) {
    if (angle != 0) return triangles();
    return FillRect({dst.x, dst.y, dst.w, dst.h}, color);
  }
  // Each mirroring toggles its bit, so a vertical flip from `uv` and one from the corners cancel
  // out. Swapping reversed ends keeps the source size positive, as SDL's rectangle needs.
  int flip = SDL_FLIP_NONE;
  float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
  if (u1 < u0) {
    std::swap(u0, u1);
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (v1 < v0) {
    std::swap(v0, v1);
    flip ^= SDL_FLIP_VERTICAL;
  }
  // With y down, an unmirrored picture has its top edge counter-clockwise from its bottom edge.
  if (e1.x * e2.y - e1.y * e2.x > 0) flip ^= SDL_FLIP_VERTICAL;
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  // The source is snapped to whole texels: u from 0.25 to 0.75 of a 64-texel width gives x = 16
  // and w = 32. An area that rounds to no texels is not drawn.
  SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
               static_cast<int>(std::lround((u1 - u0) * tw)),
               static_cast<int>(std::lround((v1 - v0) * th))};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_Texture* handle = Upload(*texture);
  if (!handle) return;
  // The modulation stays on the shared SDL texture, so it is set before every copy, even for
  // white. Triangles are unaffected, as SDL_RenderGeometry takes its colours from the vertices.
  SDL_SetTextureColorMod(handle, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(handle, ToByte(color.a));
  SDL_RenderCopyExF(renderer_, handle, &src, &dst, angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::Flush() {
  if (partial_ && !discardsFrames_) partial_->Present();
  if (renderer_) SDL_RenderFlush(renderer_);
}

void RenderDevice::SetRedrawsOnlyChanges(bool on) {
  if (!software_ || on == (partial_ != nullptr)) return;
  if (on) {
    partial_ = std::make_unique<PartialRedraw>(*software_);
  } else {
    // Resolved before it is dropped, so the software image is up to date when drawing goes
    // straight to it.
    partial_->Resolve();
    partial_.reset();
  }
}

// Has an effect only while partial redraw is on, so call it after SetRedrawsOnlyChanges(true).
void RenderDevice::SetDrawsOnlyWhenRead(bool on) {
  if (partial_) partial_->SetDrawsOnlyWhenRead(on);
}

RenderDevice::RedrawCounts RenderDevice::redrawCounts() const {
  return partial_ ? partial_->counts() : RedrawCounts{};
}

// Creates the SDL texture on first use and converts the pixels whenever the versions differ. A new
// entry is filled by that same test, so its starting version must differ from the texture's. A
// failed creation removes the entry, so the next draw tries again.
SDL_Texture* RenderDevice::Upload(const Texture& texture) {
  auto [it, inserted] = textures_.try_emplace(&texture);
  Uploaded& up = it->second;
  if (inserted) {
    up.handle = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                  texture.width(), texture.height());
    if (!up.handle) {
      SDL_Log("Couldn't upload a %d×%d texture: %s", texture.width(), texture.height(),
              SDL_GetError());
      textures_.erase(it);
      return nullptr;
    }
    SDL_SetTextureBlendMode(up.handle, SDL_BLENDMODE_BLEND);
    Track(texture);
  }
  if (up.version != texture.version()) {
    int pitch = texture.width() * 4;
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(pitch) * texture.height());
    SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, texture.data(),
                      pitch, kPixelFormat, converted.data(), pitch);
    SDL_UpdateTexture(up.handle, nullptr, converted.data(), pitch);
    // Set only along with the pixels, so a new filter mode reaches SDL together with a new
    // version.
    SDL_SetTextureScaleMode(up.handle, texture.filterMode() == FilterMode::Point
                                           ? SDL_ScaleModeNearest
                                           : SDL_ScaleModeLinear);
    up.version = texture.version();
  }
  return up.handle;
}

// Only partial redraw needs to hear of a change beforehand; the window path notices it afterwards
// from the version in Upload.
void RenderDevice::BeforeTextureChange(const Texture* texture) {
  if (partial_) partial_->BeforeTextureChange(texture);
}

void RenderDevice::RefuseReadWhenDiscarding() const {
  if (discardsFrames_)
    throw std::logic_error(
        "The render device discards its frames (SetDiscardsFrames), so it has no image to read: "
        "turn discarding off for runs that read pixels or take screenshots.");
}

// Drops everything held for one texture. Unlike ForgetAll, it leaves the texture's own device list
// alone.
void RenderDevice::Forget(const Texture* texture) {
  known_.erase(texture);
  if (partial_) partial_->Forget(texture);
  if (software_) software_->Forget(texture);
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.handle);
  textures_.erase(it);
}

std::vector<Pixel> RenderDevice::ReadPixels() {
  RefuseReadWhenDiscarding();
  if (partial_) partial_->Resolve();
  if (software_) return software_->ReadPixels();
  // Without a rectangle SDL reads the current viewport, so the buffer is sized from it at four
  // bytes per pixel.
  int w = static_cast<int>(viewport_.width), h = static_cast<int>(viewport_.height);
  std::vector<Pixel> pixels(static_cast<std::size_t>(w) * h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
    throw std::runtime_error(std::string("Couldn't read the rendered pixels: ") + SDL_GetError());
  return pixels;
}

Pixel RenderDevice::ReadPixel(int x, int y) {
  RefuseReadWhenDiscarding();
  if (partial_) partial_->Resolve();
  if (software_) return software_->ReadPixel(x, y);
  Pixel p;
  // x and y count from the viewport's corner but SDL expects output pixels: with the viewport at x
  // = 100, column 5 is read at 105.
  SDL_Rect r{static_cast<int>(viewport_.x) + x, static_cast<int>(viewport_.y) + y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, &p, 4);
  return p;
}

void RenderDevice::SavePng(const std::string& path) {
  std::vector<Pixel> pixels = ReadPixels();
  int w = software_ ? software_->viewport().width() : static_cast<int>(viewport_.width);
  int h = software_ ? software_->viewport().height() : static_cast<int>(viewport_.height);
  // The surface borrows the memory of `pixels` rather than copying it, so the vector must outlive
  // it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* file = surface ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
  // The 0 leaves the file open after writing, so that the close below can be checked separately. A
  // missing surface or file counts as failure too.
  int result = file ? IMG_SavePNG_RW(surface, file, 0) : -1;
  // Closing flushes the last bytes: a full disk shows only here.
  if (file && SDL_RWclose(file) != 0) result = -1;
  SDL_FreeSurface(surface);
  if (result != 0)
    throw std::runtime_error("Couldn't write the screenshot '" + path + "': " + IMG_GetError());
}

}  // namespace engine
