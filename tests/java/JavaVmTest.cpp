// The JVM's start: options from the build and the environment, starts from several threads at
// once, and the main thread's stack once the JVM runs.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/JavaException.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaVm.h"

namespace {

constexpr std::uintptr_t kMiB = 1 << 20;

void ClearOverrides() {
  for (const char* name : {"ORCHARD_JAVA_CLASSPATH", "ORCHARD_JVM_OPTIONS", "ORCHARD_JVM_ARCHIVE",
                           "ORCHARD_ENGINE_JAR"})
    ::unsetenv(name);
}

TEST(JavaVm, DefaultOptionsFollowTheEnvironment) {
  ClearOverrides();
  engine::JavaVmOptions built = engine::JavaVm::DefaultOptions();
  ASSERT_EQ(built.classPath.size(), 1u);
  EXPECT_NE(built.classPath[0].find("orbit-sdk.jar"), std::string::npos);
  EXPECT_TRUE(built.options.empty());

  ::setenv("ORCHARD_JAVA_CLASSPATH", "/opt/a.jar::/opt/b", 1);
  ::setenv("ORCHARD_JVM_OPTIONS", "-Xint  -Xmx64m", 1);
  engine::JavaVmOptions overridden = engine::JavaVm::DefaultOptions();
  EXPECT_EQ(overridden.classPath, (std::vector<std::string>{"/opt/a.jar", "/opt/b"}));
  EXPECT_EQ(overridden.options, (std::vector<std::string>{"-Xint", "-Xmx64m"}));
  EXPECT_EQ(overridden.classDataArchive, "") << "the build's archive is for the build's jars";
  ClearOverrides();
}

TEST(JavaVm, TheClassDataArchiveFollowsTheEnvironment) {
  struct Case {
    const char* variable;
    const char* value;
    std::string archive;
  };
  const Case cases[] = {
      {"ORCHARD_JVM_ARCHIVE", "/opt/app.jsa", "/opt/app.jsa"},
      {"ORCHARD_JVM_ARCHIVE", "", ""},
      {"ORCHARD_ENGINE_JAR", "/opt/engine.jar", ""},
      {"ORCHARD_JAVA_CLASSPATH", "/opt/a.jar", ""},
  };
  for (const Case& c : cases) {
    ClearOverrides();
    ::setenv(c.variable, c.value, 1);
    EXPECT_EQ(engine::JavaVm::DefaultOptions().classDataArchive, c.archive)
        << c.variable << "=" << c.value;
  }
  ClearOverrides();
}

class Task : public engine::JavaProxy {
 public:
  Task() : JavaProxy({"java.util.concurrent.Callable"}) {
    On("call", [](const engine::JavaArgs&) { return engine::JavaValue("done"); });
  }
};

// Callers on several threads wait for the one background start and use the classes it is
// preparing meanwhile; a class that cannot be prepared is skipped.
TEST(JavaVm, ThreadsStartingTogetherShareOneStart) {
  engine::JavaVmOptions options = engine::JavaVm::DefaultOptions();
  options.prepare = {"java.util.concurrent.Callable", "org.example.NoSuchClass",
                     "java.util.ArrayList"};
  engine::JavaVm::StartInBackground(options);
  std::atomic<int> started{0};
  std::atomic<int> served{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      started += engine::JavaVm::Start() ? 1 : 0;
      auto task = std::make_shared<Task>();
      engine::JavaObject list("java.util.ArrayList");
      list.Call("add", task->Object().Call<std::string>("call"));
      served += list.Call<int>("size");
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(started.load(), 0) << "the background start was the one start";
  EXPECT_EQ(served.load(), 8);
  EXPECT_FALSE(engine::JavaVm::Start());
}

// The end of the mapping just below the one holding `address`, from /proc/self/maps.
std::uintptr_t EndOfMappingBelow(std::uintptr_t address) {
  std::ifstream maps("/proc/self/maps");
  std::uintptr_t previousEnd = 0;
  for (std::string line; std::getline(maps, line);) {
    std::istringstream range(line);
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    range >> std::hex >> start >> dash >> end;
    if (start <= address && address < end) return previousEnd;
    previousEnd = end;
  }
  return 0;
}

// Uses `chunks` × 64 KiB of stack, writing to every page of it.
__attribute__((noinline)) int UseStack(int chunks) {
  volatile char room[64 * 1024];
  for (std::size_t i = 0; i < sizeof room; i += 4096) room[i] = 1;
  return chunks == 0 ? room[0] : UseStack(chunks - 1) + room[4096];
}

// HotSpot fences its "primordial" thread at the Java thread stack size (1 MiB by default) with
// guard pages; the engine's main thread must keep the stack the system gives it.
TEST(JavaVm, TheMainThreadKeepsItsWholeStack) {
  ASSERT_EQ(::gettid(), ::getpid()) << "this test must run on the process's main thread";
  engine::JavaObject list("java.util.ArrayList");  // the JVM runs and this thread is attached
  ASSERT_EQ(list.Call<int>("size"), 0);

  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_STACK, &limit), 0);
  std::uintptr_t system = limit.rlim_cur == RLIM_INFINITY ? 8 * kMiB : limit.rlim_cur;
  std::uintptr_t wanted = system - kMiB;  // what runs above this test keeps the rest
  if (wanted < 4 * kMiB) GTEST_SKIP() << "ulimit -s is below 5 MiB";

  auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  std::uintptr_t room = here - EndOfMappingBelow(here);
  ASSERT_GE(room, wanted) << "only " << room / 1024 << " KiB of stack left below this frame";
  EXPECT_EQ(UseStack(static_cast<int>(wanted / (64 * 1024))), static_cast<int>(wanted / 65536) + 1);

  // Java code on this thread still ends a runaway recursion with StackOverflowError. (Not under
  // ThreadSanitizer, which reports the allocation in HotSpot's overflow handler as a
  // signal-unsafe call.)
#if !defined(__SANITIZE_THREAD__)
  try {
    engine::JavaObject::CallStatic<bool>("java.util.regex.Pattern", "matches", "(a|b)*",
                                         std::string(1 << 20, 'a'));
    ADD_FAILURE() << "the regular expression should have overflowed Java's stack";
  } catch (const engine::JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.StackOverflowError") << e.what();
  }
#endif
}

}  // namespace
