/*
 * Connects Java interface calls to C++ handlers through a table of numeric ids. Object() registers
 * the proxy under a new id and has the Java object made with that id; NativeInvoke later receives
 * the id, finds the proxy, unboxes the arguments and runs Invoke. Handlers must be set before the
 * first Object(), because Java threads read them without a lock. The table and the id counter
 * share g_liveMutex.
 */
#include "engine/java/JavaProxy.h"

#include <shared_mutex>
#include <stdexcept>

#include "engine/java/JavaClassInfo.h"
#include "engine/java/JavaInterop.h"

namespace engine {
namespace {

// The live proxies by id. Java holds only the id, so a call after the C++ object is gone finds
// nothing here and is refused instead of touching freed memory. Never destroyed: JVM threads
// may still call in while the process runs its exit handlers.
std::shared_mutex& g_liveMutex = *new std::shared_mutex;
auto& g_live = *new std::unordered_map<std::uint64_t, std::weak_ptr<JavaProxy>>;
// Starts at 1 because an id_ of 0 means that no Java object was created.
std::uint64_t g_nextId = 1;

// The weak pointer is locked under the mutex, and the returned owner keeps the proxy alive
// afterwards. Null also covers a proxy whose last owner is gone but whose destructor has not yet
// erased the entry.
std::shared_ptr<JavaProxy> FindLive(std::uint64_t id) {
  std::shared_lock lock(g_liveMutex);
  auto it = g_live.find(id);
  return it == g_live.end() ? nullptr : it->second.lock();
}

}  // namespace

JavaProxy::JavaProxy(std::vector<std::string> interfaceNames)
    : interfaceNames_(std::move(interfaceNames)) {}

JavaProxy::JavaProxy(std::initializer_list<std::string_view> interfaceNames)
    : interfaceNames_(interfaceNames.begin(), interfaceNames.end()) {}

JavaProxy::~JavaProxy() {
  if (id_ == 0) return;
  std::unique_lock lock(g_liveMutex);
  g_live.erase(id_);
}

void JavaProxy::On(std::string method, Handler handler) {
  if (sealed_.load(std::memory_order_acquire))
    throw std::logic_error("JavaProxy::On(\"" + method +
                           "\") after Object(): set every handler before handing the proxy to "
                           "Java, e.g. in the constructor");
  handlers_[std::move(method)] = std::move(handler);
}

JavaObject JavaProxy::Object() {
  // An exception leaves created_ unset, so a later Object() tries again with a new id.
  std::call_once(created_, [this] {
    std::weak_ptr<JavaProxy> self = weak_from_this();
    if (self.expired())
      throw std::logic_error(
          "JavaProxy::Object() on an object not owned by std::shared_ptr: create proxies with "
          "std::make_shared so that Java calls can keep them alive");
    sealed_.store(true, std::memory_order_release);
    std::uint64_t id;
    {
      std::unique_lock lock(g_liveMutex);
      id = g_nextId++;
      // Registered before the Java object exists, so that its first call already finds the entry.
      g_live.emplace(id, self);
    }
    try {
      object_ = JavaInterop::NewProxy(JavaInterop::Env(), id, interfaceNames_);
    } catch (...) {
      std::unique_lock lock(g_liveMutex);
      // id_ is still 0 here, so the destructor would not remove this entry.
      g_live.erase(id);
      throw;
    }
    id_ = id;
  });
  return object_;
}

std::size_t JavaProxy::LiveCount() {
  std::shared_lock lock(g_liveMutex);
  return g_live.size();
}

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArgs& args) {
  auto it = handlers_.find(std::string(method));
  if (it == handlers_.end()) {
    std::string names;
    for (const std::string& name : interfaceNames_) names += (names.empty() ? "" : ", ") + name;
    throw std::logic_error("JavaProxy for " + names + " has no handler for " + std::string(method));
  }
  return it->second(args);
}

jobject JNICALL JavaInterop::NativeInvoke(JNIEnv* env, jclass, jlong id, jstring method,
                                          jclass returnType, jobjectArray args) {
  try {
    std::string name = ToUtf8(env, method);
    std::shared_ptr<JavaProxy> proxy = FindLive(static_cast<std::uint64_t>(id));
    if (!proxy && KindOf(env, returnType) == JavaKind::Void) return nullptr;
    if (!proxy)
      throw JavaException("java.lang.IllegalStateException", "JavaProxy#" + std::to_string(id) +
                                                                 " was released on the C++ side; " +
                                                                 name + " was not run");
    JavaArgs values;
    jsize count = args ? env->GetArrayLength(args) : 0;
    values.reserve(static_cast<std::size_t>(count));
    for (jsize i = 0; i < count; ++i) {
      jobject arg = env->GetObjectArrayElement(args, i);
      values.push_back(Unbox(env, arg));
      // Freed on each pass so that a long argument list does not pile up local references.
      env->DeleteLocalRef(arg);
    }
    JavaValue result = proxy->Invoke(name, values);
    return ToReturn(env, result, returnType, name);
  } catch (...) {
    // A C++ exception must not unwind into the JVM's frames, so it is handed over as a Java
    // exception.
    ThrowInJava(env, std::current_exception());
    return nullptr;
  }
}

}  // namespace engine
