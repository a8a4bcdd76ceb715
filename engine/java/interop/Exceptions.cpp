// Exceptions both ways: a pending Java exception becomes a JavaException carrying its class,
// message, stack trace and Throwable; a C++ exception is raised in Java.

#include "engine/java/JavaInterop.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {
namespace {

// Prints the trace into a StringWriter and reads it back. It runs while an exception is being
// converted, so it must not call Check: that would lead back into TakeException. A failure leaves
// the trace empty or partial.
std::string StackTraceOf(JNIEnv* env, jthrowable error) {
  const KnownClasses& k = Known();
  jobject writer = env->NewObject(k.stringWriter, k.stringWriterInit);
  jobject printer = writer ? env->NewObject(k.printWriter, k.printWriterInit, writer) : nullptr;
  if (printer) env->CallVoidMethod(error, k.throwablePrintStackTrace, printer);
  // Must precede CallString, which calls into Java and needs no exception pending.
  if (env->ExceptionCheck()) env->ExceptionClear();
  std::string trace = JavaInterop::CallString(env, writer, k.objectToString);
  env->DeleteLocalRef(printer);
  env->DeleteLocalRef(writer);
  return trace;
}

}  // namespace

// Returns an empty string for a null target, a null result or a call that throws. TakeException
// depends on this, as a failing getMessage must not replace the error being reported.
std::string JavaInterop::CallString(JNIEnv* env, jobject target, jmethodID method) {
  if (!target) return {};
  auto text = static_cast<jstring>(env->CallObjectMethod(target, method));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return {};
  }
  std::string result = text ? ToUtf8(env, text) : std::string();
  env->DeleteLocalRef(text);
  return result;
}

void JavaInterop::Check(JNIEnv* env) {
  if (env->ExceptionCheck()) throw TakeException(env);
}

// Clears the pending exception before anything else, because the calls that read its class,
// message and trace are not allowed while it is pending.
JavaException JavaInterop::TakeException(JNIEnv* env) {
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  if (!error) return JavaException("java.lang.InternalError", "no Java exception was pending");
  jobject cls = env->CallObjectMethod(error, Known().objectGetClass);
  if (env->ExceptionCheck()) env->ExceptionClear();
  std::string name = ClassName(env, static_cast<jclass>(cls));
  env->DeleteLocalRef(cls);
  std::string message = CallString(env, error, Known().throwableGetMessage);
  std::string trace = StackTraceOf(env, error);
  // The global reference is taken before the local one is deleted, and lets ThrowInJava raise the
  // same object later.
  JavaObject throwable = Adopt(env, error);
  env->DeleteLocalRef(error);
  return JavaException(std::move(name), std::move(message), std::move(trace), std::move(throwable));
}

// Leaves an exception pending, which takes effect once the native method returns to Java.
// Rethrowing the pointer is how its C++ type is found.
void JavaInterop::ThrowInJava(JNIEnv* env, std::exception_ptr error) {
  const KnownClasses& k = Known();
  std::string message;
  jclass cls = k.nativeException;
  jclass found = nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const JavaException& e) {
    if (e.Throwable()) {
      // An exception that came from Java goes back as the same object, with its own stack trace
      // and cause.
      env->Throw(static_cast<jthrowable>(e.Throwable().Jni()));
      return;
    }
    // Raised on the C++ side under a Java class name: throw that class when it can carry text.
    message = e.JavaMessage();
    found = FindClass(env, e.JavaClass());
    // A name that is not found, or is not a Throwable, falls back to the engine's own exception
    // class.
    if (found && env->IsAssignableFrom(found, k.throwable)) cls = found;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown C++ exception";
  }
  jmethodID init = env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
  if (!init) {
    // The chosen class has no constructor taking a String; the resulting NoSuchMethodError is
    // cleared and the engine's class carries the message instead.
    env->ExceptionClear();
    cls = k.nativeException;
    init = k.nativeExceptionInit;
  }
  jstring text = NewString(env, message);
  auto throwable = static_cast<jthrowable>(env->NewObject(cls, init, text));
  // If creating the object failed, the exception from that attempt is still pending and reaches
  // Java in its place.
  if (throwable) env->Throw(throwable);
  env->DeleteLocalRef(throwable);
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(found);
}

}  // namespace engine
