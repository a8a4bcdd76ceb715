/*
 * Stores the parts of a Java error and builds the what() text from its class and message.
 */
#include "engine/java/JavaException.h"

namespace engine {
namespace {

// An empty message leaves the class name alone, without a dangling colon.
std::string Describe(const std::string& javaClass, const std::string& message) {
  return message.empty() ? javaClass : javaClass + ": " + message;
}

}  // namespace

JavaException::JavaException(std::string javaClass, std::string message, std::string stackTrace)
    : JavaException(std::move(javaClass), std::move(message), std::move(stackTrace), {}) {}

// The base is initialised before the members, so Describe reads both strings before they are moved
// from.
JavaException::JavaException(std::string javaClass, std::string message, std::string stackTrace,
                             JavaObject throwable)
    : std::runtime_error(Describe(javaClass, message)),
      javaClass_(std::move(javaClass)),
      javaMessage_(std::move(message)),
      stackTrace_(std::move(stackTrace)),
      throwable_(std::move(throwable)) {}

}  // namespace engine
