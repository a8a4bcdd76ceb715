#pragma once
// Private to engine/audio: while one exists, the ALSA library (when SDL uses it) prints none of
// its own error lines. Probing for a device on a machine without one makes ALSA print several
// lines of configuration errors to standard error; the audio system reports the outcome itself
// in one line. Reaches ALSA through the dynamic loader, so nothing links against it; without
// ALSA installed it does nothing.

namespace engine {

class QuietAlsaScope {
 public:
  QuietAlsaScope();
  ~QuietAlsaScope();  ///< puts ALSA's own error printing back
  QuietAlsaScope(const QuietAlsaScope&) = delete;
  QuietAlsaScope& operator=(const QuietAlsaScope&) = delete;

 private:
  void* library_ = nullptr;
  void* setHandler_ = nullptr;
};

}  // namespace engine
