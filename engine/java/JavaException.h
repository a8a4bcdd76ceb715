#pragma once
// The C++ side of a Java error. Every Java exception that reaches native code is checked,
// cleared and rethrown as a JavaException; failures of the interop layer itself (no class, no
// method matching the arguments, a result of another type) are JavaExceptions too, named after
// the Java error they stand for.

#include <stdexcept>
#include <string>

#include "engine/java/JavaObject.h"

namespace engine {

class JavaException : public std::runtime_error {
 public:
  /// An error of Java class `javaClass` (e.g. "java.lang.IllegalStateException") with its message
  /// (empty when Java gave none). what() reads "javaClass: message", like Throwable.toString().
  JavaException(std::string javaClass, std::string message, std::string stackTrace = {});
  /// The same, keeping the Java Throwable it came from (see Throwable()).
  JavaException(std::string javaClass, std::string message, std::string stackTrace,
                JavaObject throwable);

  /// Fully qualified Java class name of the exception.
  const std::string& JavaClass() const { return javaClass_; }
  /// The exception's getMessage(), empty when null.
  const std::string& JavaMessage() const { return javaMessage_; }
  /// The Java stack trace as printed by printStackTrace(), empty when not known.
  const std::string& StackTrace() const { return stackTrace_; }
  /// The Java Throwable this error came from; null when it was raised on the C++ side.
  const JavaObject& Throwable() const { return throwable_; }

 private:
  std::string javaClass_;
  std::string javaMessage_;
  std::string stackTrace_;
  JavaObject throwable_;
};

}  // namespace engine
