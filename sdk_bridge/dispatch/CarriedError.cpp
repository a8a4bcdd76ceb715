/*
 * Converts a caught exception into a kind and a message, then back into a new exception object.
 * Capture and Rebuild must agree on the kinds: one added to only one of them would not survive the
 * trip.
 */
#include "sdk_bridge/dispatch/CarriedError.h"

#include <stdexcept>

#include "sdk_bridge/InvalidOperationError.h"

namespace sdk_bridge {

CarriedError CarriedError::Capture(const std::exception_ptr& error) {
  // Most derived first: each kind is caught before the base it derives from.
  try {
    // Rethrowing lets the catch clauses below find the type behind the pointer.
    std::rethrow_exception(error);
  } catch (const InvalidOperationError& e) {
    return {Kind::InvalidOperation, e.what()};
  } catch (const std::invalid_argument& e) {
    return {Kind::InvalidArgument, e.what()};
  } catch (const std::out_of_range& e) {
    return {Kind::OutOfRange, e.what()};
  } catch (const std::logic_error& e) {
    // Other subclasses lose their own type here: std::length_error comes back as a plain
    // std::logic_error.
    return {Kind::LogicError, e.what()};
  } catch (const std::exception& e) {
    return {Kind::RuntimeError, e.what()};
  } catch (...) {
    return {Kind::RuntimeError, "unknown error"};
  }
}

std::exception_ptr CarriedError::Rebuild() const {
  switch (kind_) {
    case Kind::InvalidOperation:
      return std::make_exception_ptr(InvalidOperationError(message_));
    case Kind::InvalidArgument:
      return std::make_exception_ptr(std::invalid_argument(message_));
    case Kind::OutOfRange:
      return std::make_exception_ptr(std::out_of_range(message_));
    case Kind::LogicError:
      return std::make_exception_ptr(std::logic_error(message_));
    case Kind::RuntimeError:
      // Shares the return below the switch.
      break;
  }
  return std::make_exception_ptr(std::runtime_error(message_));
}

}  // namespace sdk_bridge
