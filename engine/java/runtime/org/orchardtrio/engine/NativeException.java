package org.orchardtrio.engine;

/** A C++ exception thrown by a JavaProxy handler, rethrown to the Java caller. */
public final class NativeException extends RuntimeException {
  /** Called by native code (ThrowNew) with the C++ exception's message. */
  public NativeException(String message) {
    super(message);
  }
}
