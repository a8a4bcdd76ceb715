/*
 * Forwards Get to the current engine's StreamingAssetRequests and answers the getters from the
 * state that copies of a handle share. Nothing here looks into the worker's mailbox, so no lock is
 * taken.
 */
#include "engine/io/StreamingAssetRequest.h"

#include "engine/io/StreamingAssetRequestState.h"
#include "engine/io/StreamingAssetRequests.h"

namespace engine {
namespace {

// Lets the reference-returning getters answer for a handle without a state.
const std::string kEmpty;

}  // namespace

StreamingAssetRequest StreamingAssetRequest::Get(std::string path, double timeoutSeconds) {
  return StreamingAssetRequests::Current().Start(std::move(path), timeoutSeconds);
}

bool StreamingAssetRequest::isDone() const { return state_ && state_->done; }
bool StreamingAssetRequest::succeeded() const { return state_ && state_->succeeded; }

const std::string& StreamingAssetRequest::text() const { return state_ ? state_->text : kEmpty; }

const std::string& StreamingAssetRequest::error() const { return state_ ? state_->error : kEmpty; }

const std::string& StreamingAssetRequest::path() const { return state_ ? state_->path : kEmpty; }

// Finish sets done, so the next DispatchInput skips and erases this request.
void StreamingAssetRequest::Abort() {
  if (state_ && !state_->done) state_->Finish(false, "Request aborted");
}

}  // namespace engine
