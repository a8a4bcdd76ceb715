#pragma once
// Private to engine/io: the state of one StreamingAssetRequest, shared by its handles and the
// StreamingAssetRequests system.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine::detail {

/// What the worker thread hands over; the worker keeps it alive after an abort or a timeout.
struct StreamingAssetMailbox {
  std::mutex mutex;
  bool finished = false;
  std::optional<std::string> text;
  std::string error;
};

struct StreamingAssetRequestState {
  std::string path;
  std::int64_t issuedFrame = 0;
  double timeoutSeconds = 0;
  std::optional<Clock::Monotonic::time_point> deadline;
  std::shared_ptr<StreamingAssetMailbox> mailbox = std::make_shared<StreamingAssetMailbox>();

  // Main thread only.
  bool done = false;
  bool succeeded = false;
  std::string text;
  std::string error;

  void Finish(bool ok, std::string textOrError) {
    done = true;
    succeeded = ok;
    (ok ? text : error) = std::move(textOrError);
  }
};

}  // namespace engine::detail
