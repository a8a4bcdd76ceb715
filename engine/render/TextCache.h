#pragma once
// Rendered lines of text, kept as textures while they are drawn. A line not drawn for a
// couple of seconds' worth of frames is dropped, so changing texts (counters, timers) do not
// pile up.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Font;
class Texture;

class TextCache {
 public:
  /// Frames a line may go undrawn before it is dropped.
  static constexpr std::int64_t kKeepFrames = 120;

  /// The white texture of one line of `font` at `size`; null for empty text.
  std::shared_ptr<Texture> Line(const Font& font, int size, std::string_view text);
  /// Marks the start of a frame and drops lines unused for kKeepFrames frames.
  void NextFrame();
  std::size_t size() const { return lines_.size(); }

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::int64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> lines_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
