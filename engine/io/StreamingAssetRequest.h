#pragma once
// StreamingAssetRequest: an asynchronous read of one file, normally under the streaming-assets
// folder (Paths::StreamingAssetsPath() + "/config/…"), with a timeout in real seconds.
//
//   auto request = StreamingAssetRequest::Get(Paths::StreamingAssetsPath() + "/config/x.json", 30);
//   co_await WaitUntil([request] { return request.isDone(); });
//   if (request.succeeded()) Use(request.text()); else Debug::LogError(request.error());
//
// The file is read on a worker thread; the result is taken over on the main thread at the start
// of a frame (the StreamingAssetRequests system), never within the frame that made the
// request. A missing or unreadable file, a timeout and an abort all finish the request with an
// error text; nothing throws. Handles are cheap to copy and share one request.

#include <memory>
#include <string>

namespace engine {

namespace detail {
struct StreamingAssetRequestState;
}

class StreamingAssetRequest {
 public:
  /// No request: never done.
  StreamingAssetRequest() = default;

  /// Starts reading `path`. `timeoutSeconds` of real (monotonic) time, counted from now, after
  /// which the request fails with a timeout error; 0 waits for ever. Main thread.
  static StreamingAssetRequest Get(std::string path, double timeoutSeconds = 0);

  /// True once the request has finished, successfully or not. Stays constant within a frame.
  bool isDone() const;
  /// Done, and the file's text is in text().
  bool succeeded() const;
  /// The whole file; empty unless succeeded().
  const std::string& text() const;
  /// Why the request failed; empty unless it is done and failed.
  const std::string& error() const;
  /// The path given to Get.
  const std::string& path() const;

  /// Finishes a running request at once with the error "Request aborted"; a late result of
  /// the read is dropped. Does nothing once the request is done. Main thread.
  void Abort();

 private:
  friend class StreamingAssetRequests;
  explicit StreamingAssetRequest(std::shared_ptr<detail::StreamingAssetRequestState> state)
      : state_(std::move(state)) {}
  std::shared_ptr<detail::StreamingAssetRequestState> state_;
};

}  // namespace engine
