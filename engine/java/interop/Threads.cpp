// Thread environments: the JVM this process is bound to, each thread's JNIEnv (attached on
// demand, detached when a thread this module attached ends), and local-reference frames.

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/java/JavaInterop.h"
#include "engine/java/JavaVm.h"
#include "engine/java/interop/KnownClasses.h"

namespace engine {
namespace {

JavaVM* g_vm = nullptr;
std::atomic<bool> g_bound{false};

thread_local JNIEnv* t_env = nullptr;

// Detaches a thread that this module attached, when the thread ends.
struct ThreadAttachment {
  bool attached = false;
  ~ThreadAttachment() {
    if (attached && g_vm) g_vm->DetachCurrentThread();
    t_env = nullptr;
  }
};
thread_local ThreadAttachment t_attachment;

// Keeps the thread's environment. The process's main thread stays attached for good (its
// thread-local objects die before the static ones that still release Java references); any
// other thread that `attachedHere` is detached when it ends.
JNIEnv* Remember(JNIEnv* env, bool attachedHere) {
  t_env = env;
  if (attachedHere && gettid() != getpid()) t_attachment.attached = true;
  return env;
}

}  // namespace

JNIEnv* JavaInterop::Env() {
  if (t_env) return t_env;
  if (!g_bound.load(std::memory_order_acquire)) JavaVm::Start();
  JNIEnv* env = nullptr;
  jint status = g_vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (status == JNI_EDETACHED) {
    JavaVMAttachArgs args{kJniVersion, nullptr, nullptr};
    if (g_vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK)
      throw JavaException("java.lang.InternalError", "cannot attach this thread to the JVM");
    return Remember(env, true);
  } else if (status != JNI_OK) {
    throw JavaException(
        "java.lang.InternalError",
        "the JVM does not offer JNI version 1.8 (GetEnv: " + std::to_string(status) + ")");
  }
  return Remember(env, false);
}

void JavaInterop::Bind(JavaVM* vm, JNIEnv* env, bool detachAtExit) {
  g_vm = vm;
  KnownClasses::Load(env);
  RegisterNatives(env);
  Remember(env, detachAtExit);
  g_bound.store(true, std::memory_order_release);
}

bool JavaInterop::IsBound() { return g_bound.load(std::memory_order_acquire); }

JavaLocalFrame::JavaLocalFrame(JNIEnv* env, jint capacity) : env_(env) {
  if (env_->PushLocalFrame(capacity) != 0) throw JavaInterop::TakeException(env_);
}

JavaLocalFrame::~JavaLocalFrame() { env_->PopLocalFrame(nullptr); }

JavaObject::Ref::~Ref() {
  if (!global || !JavaInterop::IsBound()) return;
  try {
    JavaInterop::Env()->DeleteGlobalRef(global);
  } catch (...) {
    // The thread cannot be attached any more (process exit): the reference dies with the JVM.
  }
}

}  // namespace engine
