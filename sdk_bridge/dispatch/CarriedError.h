#pragma once
// An exception reduced to plain data (its kind and message) so that it can cross threads. The
// standard library's exception objects share state through reference counts kept in the
// uninstrumented runtime (std::exception_ptr, the message buffer of std::runtime_error and its
// copies), so handing one object to another thread looks like a data race to ThreadSanitizer.
// The thread that caught the error captures it; the receiving thread makes a fresh exception of
// the same kind from the copy. Rebuilt as themselves: InvalidOperationError,
// std::invalid_argument, std::out_of_range and std::logic_error; any other std::exception becomes
// a std::runtime_error with its what(), anything else a std::runtime_error("unknown error").

#include <exception>
#include <string>

namespace sdk_bridge {

class CarriedError {
 public:
  /// Captures `error` (not null) on the thread that caught it.
  static CarriedError Capture(const std::exception_ptr& error);

  /// what() of the captured exception.
  const std::string& message() const { return message_; }

  /// A new exception of the captured kind and message, owned by the calling thread.
  std::exception_ptr Rebuild() const;

 private:
  enum class Kind { RuntimeError, LogicError, InvalidArgument, OutOfRange, InvalidOperation };

  CarriedError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

  Kind kind_;
  std::string message_;
};

}  // namespace sdk_bridge
