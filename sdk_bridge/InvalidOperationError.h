#pragma once
// The bridge's error for an operation that cannot be done in the current state (a timed-out
// main-thread call, a dispatcher that is not running). It may carry the error that caused it.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace sdk_bridge {

class InvalidOperationError : public std::runtime_error {
 public:
  explicit InvalidOperationError(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  /// The error that caused this one, or null.
  const std::exception_ptr& Inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace sdk_bridge
