#pragma once
// DrawRecording: the drawing calls of one software frame, kept so that the next frame can be
// compared with it. Two recordings are matched call by call, in order (equal calls: the same
// kind, texture and texture version, the same bits in every coordinate and colour). A pixel
// that no unmatched call of either frame covers sees the same calls in the same order in
// both, so a frame that starts by painting every pixel over leaves it exactly as it was.
// Internal to engine/render.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SoftwareRenderer;
class Texture;

class DrawRecording {
 public:
  void Clear();
  /// See RenderDevice for the calls; coordinates are viewport pixels.
  void AddFill(Rect pixels, Color color);
  void AddQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
  void AddTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                    const int* indices, int indexCount);
  std::size_t size() const { return calls_.size(); }

  /// Sends the calls to `renderer`, in order: all of them, or those that may touch `area`.
  void Replay(SoftwareRenderer& renderer, const PixelRect* area = nullptr) const;
  /// Whether the first call paints every pixel of a `width` × `height` viewport opaquely.
  bool StartsWithOpaqueFill(int width, int height) const;
  /// Most changed areas a frame is redrawn in; further ones are merged.
  static constexpr std::size_t kMaxAreas = 4;
  /// Disjoint bands of whole rows (viewport pixels) that cover every pixel the calls matched with
  /// none of `previous`'s, and `previous`'s matched with none of these, may touch; none when
  /// the two recordings draw the same.
  std::vector<PixelRect> ChangedAreas(const DrawRecording& previous) const;

  /// Whether a call samples `texture`.
  bool Uses(const Texture* texture) const;
  /// Makes the calls that sample `texture` equal to no other call: it dies, and a later
  /// texture may get its address.
  void Orphan(const Texture* texture);

 private:
  enum class Kind : std::uint32_t { Fill, Quad, Triangles };
  // What makes two calls equal, laid out without padding so that it compares as bytes.
  struct Key {
    const Texture* texture = nullptr;
    std::uint64_t version = 0;  // 0 for none, and once the texture is orphaned
    Rect rect{};                // the filled rectangle, or the quad's uv
    Vec2 corners[4]{};
    Color color{};
    Kind kind = Kind::Fill;
    std::uint32_t vertexCount = 0, indexCount = 0;
    std::uint32_t unused = 0;
  };
  static_assert(sizeof(Key) == 8 + 8 + sizeof(Rect) + 4 * sizeof(Vec2) + sizeof(Color) + 16);
  struct Call {
    Key key;
    std::uint32_t firstVertex = 0, firstIndex = 0;
    PixelRect bounds{};  // every pixel the call may touch
  };
  void Add(Call& call);
  std::uint64_t HashOf(const Call& call) const;
  bool Same(const Call& a, const DrawRecording& other, const Call& b) const;

  std::vector<Call> calls_;
  std::vector<Vertex2D> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
