#pragma once
// AudioClip: a sound loaded from "<assets>/audio/<name>.wav" (or .ogg), else from the same path
// under the generated assets folder (Paths::GeneratedAssetsPath). Clips are shared:
// sources hold them by shared_ptr, and loading the same name again in one engine gives the
// same clip. The decoded samples belong to the engine's AudioSystem and are released with it.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::string path, double length)
      : name_(std::move(name)), path_(std::move(path)), length_(length) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Loads the clip `name` (a path under assets/audio without extension, e.g. "click2" or
  /// "music/bg1") through the current engine's AudioSystem. Returns nullptr and logs an error
  /// naming the files looked for when there is none. Main thread.
  static std::shared_ptr<const AudioClip> Load(std::string_view name);

  /// The name it was loaded by.
  const std::string& name() const { return name_; }
  /// The file it was read from.
  const std::string& path() const { return path_; }
  /// Duration in seconds; 0 when the device cannot tell (an OGG file without an audio device).
  double length() const { return length_; }

 private:
  friend class AudioSystem;
  std::string name_;
  std::string path_;
  double length_;
  void* samples_ = nullptr;  // the output's decoded data, owned by the AudioSystem
};

}  // namespace engine
