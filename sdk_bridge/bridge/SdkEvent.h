#pragma once
// The bridge's event: every SDK event reaches its handlers as (event name, payload JSON).
// Thread-safe: one lock guards the handler list, and handlers run outside it on a snapshot, so
// a handler may add or remove handlers while it runs (the change applies from the next event).
// A handler's exception is logged and the next handler still runs.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sdk_bridge {

using SdkEventHandler = std::function<void(const std::string& event, const std::string& payloadJson)>;

class SdkEvent {
 public:
  using Token = std::uint64_t;

  /// Subscribes `handler`; the same callable may be added twice. Returns the token that
  /// removes this one entry. Any thread.
  Token Add(SdkEventHandler handler);
  /// Unsubscribes the entry of `token`; unknown tokens are ignored. Any thread.
  void Remove(Token token);
  /// Calls every handler in subscription order on the calling thread, logging "[OrbitSDK]
  /// handler error: " with the message of any handler that throws.
  void Emit(const std::string& event, const std::string& payloadJson) const;

 private:
  struct Entry {
    Token token;
    SdkEventHandler handler;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

}  // namespace sdk_bridge
