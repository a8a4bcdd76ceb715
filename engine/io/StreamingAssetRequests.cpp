/*
 * Runs each file read on its own detached thread and turns the outcome into a finished request on
 * the main thread. Start creates the shared state, sets the deadline and launches the thread,
 * which writes its result to the mailbox; DispatchInput later moves that result into the state and
 * drops finished requests from pending_. The mailbox mutex guards the hand-over between the two
 * threads.
 */
#include "engine/io/StreamingAssetRequests.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/StreamingAssetRequestState.h"

namespace engine {
namespace {

StreamingAssetRequests::ReadResult ReadWholeFile(const std::string& path) {
  FileSystem files;  // the real file layer; it keeps no state, so a private one is thread-safe
  try {
    if (auto text = files.ReadFile(path)) return {std::move(text), {}};
    return {std::nullopt, "Cannot read " + path + ": no such file"};
  } catch (const FileError& e) {
    return {std::nullopt, std::string("Cannot read ") + path + ": " + e.code().message()};
  }
}

// Streams the number to avoid trailing zeros in the timeout message: 30.0 gives "30", 2.5 gives
// "2.5".
std::string Seconds(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

}  // namespace

StreamingAssetRequests::StreamingAssetRequests()
    : reader_(ReadWholeFile), clock_(Clock::MonotonicNow) {}

StreamingAssetRequests& StreamingAssetRequests::Current() {
  auto* system = Engine::Current().GetSystem<StreamingAssetRequests>();
  if (!system) {
    std::fprintf(stderr,
                 "engine: StreamingAssetRequest needs a StreamingAssetRequests system. Add one "
                 "with engine.AddSystem(std::make_unique<StreamingAssetRequests>()) "
                 "(HeadlessApp does).\n");
    std::abort();
  }
  return *system;
}

void StreamingAssetRequests::SetReader(Reader reader) {
  reader_ = reader ? std::move(reader) : Reader(ReadWholeFile);
}

void StreamingAssetRequests::SetClock(MonotonicClock clock) {
  clock_ = clock ? std::move(clock) : MonotonicClock(Clock::MonotonicNow);
}

StreamingAssetRequest StreamingAssetRequests::Start(std::string path, double timeoutSeconds) {
  auto state = std::make_shared<detail::StreamingAssetRequestState>();
  state->path = std::move(path);
  state->issuedFrame = Time::frameCount();
  state->timeoutSeconds = timeoutSeconds;
  // Zero or a negative value leaves the deadline empty, so DispatchInput never times the request
  // out.
  if (timeoutSeconds > 0)
    state->deadline = clock_() + std::chrono::duration_cast<Clock::Monotonic::duration>(
                                     std::chrono::duration<double>(timeoutSeconds));
  try {
    // The thread owns copies of the reader and path and shares the mailbox, so it can end after
    // the request is dropped, and a later SetReader does not affect it.
    std::thread([mailbox = state->mailbox, reader = reader_, path = state->path] {
      ReadResult result;
      try {
        result = reader(path);
      } catch (const std::exception& e) {
        result = {std::nullopt, "Cannot read " + path + ": " + e.what()};
      }
      std::lock_guard lock(mailbox->mutex);
      mailbox->finished = true;
      mailbox->text = std::move(result.text);
      mailbox->error = std::move(result.error);
    }).detach();
  } catch (const std::system_error& e) {
    // A thread that cannot start is reported like a failed read, so the caller sees the error in a
    // later frame and not inside Get.
    std::lock_guard lock(state->mailbox->mutex);
    state->mailbox->finished = true;
    state->mailbox->error = "Cannot start reading " + state->path + ": " + e.what();
  }
  pending_.push_back(state);
  return StreamingAssetRequest(std::move(state));
}

void StreamingAssetRequests::DispatchInput() {
  const std::int64_t frame = Time::frameCount();
  const auto now = clock_();
  for (auto& state : pending_) {
    // A request issued in frame 10 is first looked at in frame 11, however fast its read was.
    if (state->done || state->issuedFrame >= frame) continue;
    detail::StreamingAssetMailbox& mailbox = *state->mailbox;
    std::unique_lock lock(mailbox.mutex);
    // Tested before the deadline: a result that is already there wins over a timeout noticed in
    // the same frame.
    if (mailbox.finished) {
      if (mailbox.text)
        state->Finish(true, std::move(*mailbox.text));
      else
        state->Finish(
            false, mailbox.error.empty() ? "Cannot read " + state->path : std::move(mailbox.error));
    } else if (state->deadline && now >= *state->deadline) {
      state->Finish(false, "Request timed out after " + Seconds(state->timeoutSeconds) +
                               " s: " + state->path);
    }
  }
  std::erase_if(pending_, [](const auto& state) { return state->done; });
}

}  // namespace engine
