#pragma once
// The per-engine runner of StreamingAssetRequests: starts each read on a worker thread and, at
// the start of every frame, finishes the requests whose read has ended or whose deadline has
// passed. Install one per engine (HeadlessApp does). Tests may replace the file reader (to
// block or fail a read) and the monotonic clock (to pass a deadline without waiting).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/io/StreamingAssetRequest.h"

namespace engine {

class StreamingAssetRequests : public EngineSystem {
 public:
  /// The outcome of one read: the text, or (when text is empty) an error message.
  struct ReadResult {
    std::optional<std::string> text;
    std::string error;
  };
  /// Reads a whole file. Runs on a worker thread, so it must not touch the engine.
  using Reader = std::function<ReadResult(const std::string& path)>;
  using MonotonicClock = std::function<Clock::Monotonic::time_point()>;

  StreamingAssetRequests();

  /// The current engine's runner; aborts with a hint when none is installed.
  static StreamingAssetRequests& Current();

  /// Uses `reader` for requests started from now on; an empty one restores the file reader.
  void SetReader(Reader reader);
  /// Uses `clock` for deadlines from now on; an empty one restores Clock::MonotonicNow.
  void SetClock(MonotonicClock clock);

  /// Starts a request (StreamingAssetRequest::Get calls this). Main thread.
  StreamingAssetRequest Start(std::string path, double timeoutSeconds);

  /// Frame phase 2, the first system phase of a frame: finishes requests whose read has ended
  /// or whose deadline has passed, so every hook of the frame sees the same state.
  void DispatchInput() override;

 private:
  Reader reader_;
  MonotonicClock clock_;
  std::vector<std::shared_ptr<detail::StreamingAssetRequestState>> pending_;
};

}  // namespace engine
