#pragma once
// A multicast event: handlers are added and removed by the token Add returns, or by an owner
// key. Emit calls a snapshot of the handlers, so handlers may add or remove others (or
// themselves) while it runs; a handler removed during Emit is not called afterwards.
// Handlers are independent: an exception that escapes one is logged (naming where the handler
// was written) and ends that handler only; the others still run and Emit returns normally.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
/// Logs an exception that escaped an event handler whose callable has type `handler`.
void LogHandlerError(const std::type_info& handler, const char* what);
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  /// Adds a handler; the optional key lets RemoveAll(key) drop every handler of one owner.
  Token Add(Handler handler, const void* key = nullptr) {
    auto entry = std::make_shared<Entry>(Entry{++lastToken_, key, std::move(handler), true});
    entries_.push_back(entry);
    return entry->token;
  }
  /// Removes one handler; an unknown token is ignored.
  void Remove(Token token) {
    Erase([token](const Entry& e) { return e.token == token; });
  }
  /// Removes every handler added with this key.
  void RemoveAll(const void* key) {
    Erase([key](const Entry& e) { return e.key == key; });
  }
  void Clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }

  /// Calls every handler in the order they were added; exceptions are contained (see above).
  void Emit(Args... args) const {
    auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (!e->live) continue;
      try {
        e->handler(args...);
      } catch (const std::exception& error) {
        detail::LogHandlerError(e->handler.target_type(), error.what());
      } catch (...) {
        detail::LogHandlerError(e->handler.target_type(), "unknown exception");
      }
    }
  }

 private:
  struct Entry {
    Token token;
    const void* key;
    Handler handler;
    bool live;
  };
  template <class Pred>
  void Erase(Pred pred) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
      if (!pred(*e)) return false;
      e->live = false;
      return true;
    });
  }
  std::vector<std::shared_ptr<Entry>> entries_;
  Token lastToken_ = 0;
};

}  // namespace engine
