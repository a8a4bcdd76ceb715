/*
 * Keeps handlers in subscription order under a lock, and emits from a copy taken under that lock.
 */
#include "sdk_bridge/bridge/SdkEvent.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"

namespace sdk_bridge {

SdkEvent::Token SdkEvent::Add(SdkEventHandler handler) {
  std::lock_guard lock(mutex_);
  // Incremented before use, so the first token is 1 and 0 never names an entry.
  entries_.push_back({++lastToken_, std::move(handler)});
  return lastToken_;
}

void SdkEvent::Remove(Token token) {
  std::lock_guard lock(mutex_);
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [token](const Entry& entry) { return entry.token == token; });
  if (found != entries_.end()) entries_.erase(found);
}

void SdkEvent::Emit(const std::string& event, const std::string& payloadJson) const {
  std::vector<Entry> snapshot;
  {
    std::lock_guard lock(mutex_);
    // A handler removed by another thread after this copy can still be called once more for this
    // event.
    snapshot = entries_;
  }
  for (const Entry& entry : snapshot) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!entry.handler) continue;
    try {
      entry.handler(event, payloadJson);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("[OrbitSDK] handler error: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("[OrbitSDK] handler error: unknown error");
    }
  }
}

}  // namespace sdk_bridge
