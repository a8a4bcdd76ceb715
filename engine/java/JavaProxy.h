#pragma once
// A C++ object that implements Java interfaces. Java sees a java.lang.reflect.Proxy whose
// invocation handler is the engine's one native handler class; each call of an interface method
// reaches Invoke here on the calling Java thread, by method name, with the Java arguments.
//
//   class Listener : public engine::JavaProxy {
//    public:
//     Listener() : JavaProxy({"com.example.Sdk$Listener"}) {
//       On("onEvent", [](const engine::JavaArgs& args) {
//         Handle(args.at(0).As<std::string>());
//         return engine::JavaValue();
//       });
//     }
//   };
//   auto listener = std::make_shared<Listener>();
//   sdk.Call("setListener", listener->Object());
//
// Ownership: a JavaProxy must be owned by std::shared_ptr (Object() needs it). Java holds the
// proxy weakly: a call keeps the C++ object alive while it runs, so the object may be destroyed
// on a Java thread when the last shared_ptr is dropped during a call. Once C++ has released it,
// Java calls never reach freed memory: a void method returns at once (a notification for a
// receiver that is gone is dropped), any other throws java.lang.IllegalStateException.
//
// Errors: a C++ exception thrown by a handler is rethrown in Java: a JavaException as the Java
// exception it came from, anything else as org.orchardtrio.engine.NativeException (a
// RuntimeException) carrying what(). The Object methods equals, hashCode and toString are
// answered by the Java handler itself (identity semantics) and never reach C++.

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/java/JavaObject.h"

namespace engine {

class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
 public:
  /// Receives the arguments of one Java call and returns its result (ignored for void methods;
  /// converted to the method's return type: a number to int, long or double, a bool to boolean).
  using Handler = std::function<JavaValue(const JavaArgs& args)>;

  /// A proxy implementing the given interfaces (fully qualified; nested with '$' or '.').
  /// The interfaces are looked up when Object() is first called.
  explicit JavaProxy(std::vector<std::string> interfaceNames);
  JavaProxy(std::initializer_list<std::string_view> interfaceNames);
  virtual ~JavaProxy();
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  /// Sets the handler for Java method `method` (every overload of that name). Only before the
  /// first Object() call (in the constructor, typically); later calls throw std::logic_error.
  void On(std::string method, Handler handler);

  /// The Java proxy object to hand to Java; the same object on every call. Creates it on first
  /// use. Throws std::logic_error if this object is not owned by a std::shared_ptr, and
  /// JavaException when an interface cannot be found. Any thread.
  JavaObject Object();

  /// How many proxies have a Java object and are still alive on the C++ side. Any thread.
  static std::size_t LiveCount();

  /// The interface names given at construction.
  const std::vector<std::string>& InterfaceNames() const { return interfaceNames_; }

 protected:
  /// Runs one Java call on the calling Java thread. The default runs the handler set with On for
  /// `method` and throws std::logic_error naming the method when there is none. Override to
  /// dispatch differently; must be safe to call from several threads at once.
  virtual JavaValue Invoke(std::string_view method, const JavaArgs& args);

 private:
  std::vector<std::string> interfaceNames_;
  std::unordered_map<std::string, Handler> handlers_;
  std::atomic<bool> sealed_{false};  // set by the first Object(); On() is refused after
  std::once_flag created_;
  JavaObject object_;
  std::uint64_t id_ = 0;  // key in the native handler's table of live proxies; 0 until created
  friend class JavaInterop;
};

}  // namespace engine
