// JavaProxy against a real JVM: Java calling C++ on its own threads, arguments and results
// converted both ways, exceptions crossing in both directions, a proxy that C++ released, and
// many Java threads calling at once with each thread's order kept (this suite also runs under
// ThreadSanitizer).

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "JavaTestSupport.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaProxy.h"

namespace {

using engine::JavaArgs;
using engine::JavaException;
using engine::JavaObject;
using engine::JavaProxy;
using engine::JavaValue;
using javatest::kThreadsClass;

// A proxy whose handlers the test sets from outside.
class TestProxy : public JavaProxy {
 public:
  using JavaProxy::JavaProxy;
  using JavaProxy::On;
};

// The handler holds its own copy of `body`, so the closure lives as long as the proxy; whatever
// `body` captures by reference must outlive every run. The proxy is built with make_shared because
// Object() throws std::logic_error for one that no shared_ptr owns.
std::shared_ptr<TestProxy> Runnable(std::function<void()> body) {
  auto proxy =
      std::make_shared<TestProxy>(std::initializer_list<std::string_view>{"java.lang.Runnable"});
  proxy->On("run", [body](const JavaArgs&) {
    body();
    return JavaValue();
  });
  return proxy;
}

// What Java saw when it ran the Runnable on a Java thread: "class: message", or empty.
std::string RunOnJavaThreadObject(const JavaObject& runnable) {
  return JavaObject::CallStatic<std::string>(kThreadsClass, "runOnNewThread", runnable);
}
std::string RunOnJavaThread(JavaProxy& proxy) { return RunOnJavaThreadObject(proxy.Object()); }

TEST(JavaProxy, JavaCallsItOnJavaThreads) {
  // Written on the Java thread and read here without a lock, which relies on runOnNewThread
  // returning only after the Runnable has ended. A default-constructed id stands for no thread, so
  // the first EXPECT_NE below proves that the handler ran at all, and the second that it ran
  // elsewhere.
  std::thread::id ranOn;
  auto proxy = Runnable([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(RunOnJavaThread(*proxy), "");
  EXPECT_NE(ranOn, std::thread::id());
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(proxy->Object().IsInstanceOf("java.lang.Runnable"));
  EXPECT_TRUE(proxy->Object().SameObject(proxy->Object()));
}

TEST(JavaProxy, ConvertsArgumentsAndResults) {
  auto sum = std::make_shared<TestProxy>(
      std::initializer_list<std::string_view>{"java.util.function.IntBinaryOperator"});
  sum->On("applyAsInt", [](const JavaArgs& args) {
    return JavaValue(args.at(0).As<int>() + args.at(1).As<int>());
  });
  EXPECT_EQ(sum->Object().Call<int>("applyAsInt", 3, 4), 7);

  // Java sorts with a C++ comparator: Java calls it, with boxed objects it unboxes.
  auto byLength =
      std::make_shared<TestProxy>(std::initializer_list<std::string_view>{"java.util.Comparator"});
  byLength->On("compare", [](const JavaArgs& args) {
    // The sizes are unsigned, so both are cast before the subtraction: "fig" against "pear" gives
    // 3 - 4 = -1, which tells sort to put "fig" first. The three words have the different lengths
    // 3, 4 and 6, so just one order is correct.
    return JavaValue(static_cast<int>(args.at(0).As<std::string>().size()) -
                     static_cast<int>(args.at(1).As<std::string>().size()));
  });
  JavaObject list("java.util.ArrayList");
  for (const char* word : {"pear", "fig", "banana"}) list.Call("add", word);
  JavaObject::CallStatic("java.util.Collections", "sort", list, byLength->Object());
  EXPECT_EQ(list.ToString(), "[fig, pear, banana]");

  // Results follow the Java return type: an int answers a long or double method.
  auto widen = std::make_shared<TestProxy>(std::initializer_list<std::string_view>{
      "java.util.function.LongSupplier", "java.util.function.DoubleSupplier"});
  widen->On("getAsLong", [](const JavaArgs&) { return JavaValue(40); });
  widen->On("getAsDouble", [](const JavaArgs&) { return JavaValue(2); });
  EXPECT_EQ(widen->Object().Call<std::int64_t>("getAsLong"), 40);
  EXPECT_DOUBLE_EQ(widen->Object().Call<double>("getAsDouble"), 2.0);

  // Objects and null pass through as they are.
  auto identity = std::make_shared<TestProxy>(
      std::initializer_list<std::string_view>{"java.util.function.Function"});
  identity->On("apply", [](const JavaArgs& args) { return args.at(0); });
  EXPECT_TRUE(identity->Object().Call<JavaObject>("apply", list).SameObject(list));
  EXPECT_TRUE(identity->Object().Call<JavaValue>("apply", nullptr).IsNull());
  // These four UTF-8 bytes are one code point beyond U+FFFF, which a Java string holds as a
  // surrogate pair. JNI's modified UTF-8 would spell it with six bytes, so equality here shows
  // that the text crosses as standard UTF-8 both ways.
  EXPECT_EQ(identity->Object().Call<std::string>("apply", "\xF0\x9F\x8D\x8E"), "\xF0\x9F\x8D\x8E");
}

TEST(JavaProxy, ObjectMethodsAreAnsweredInJava) {
  auto proxy = Runnable([] {});  // no handler for equals, hashCode or toString
  JavaObject object = proxy->Object();
  EXPECT_TRUE(object.Call<bool>("equals", object));
  EXPECT_FALSE(object.Call<bool>("equals", JavaObject("java.lang.Object")));
  // identityHashCode is what java.lang.Object itself would answer, so the proxy behaves in hash
  // maps like an ordinary object without a handler for it.
  EXPECT_EQ(object.Call<int>("hashCode"),
            JavaObject::CallStatic<int>("java.lang.System", "identityHashCode", object));
  EXPECT_NE(object.ToString().find("java.lang.Runnable"), std::string::npos);
}

TEST(JavaProxy, CppExceptionsReachJavaWithTheirMessage) {
  struct Case {
    const char* name;
    std::function<JavaValue(const JavaArgs&)> handler;
    std::string seenByJava;
  };
  const Case cases[] = {
      {"std::exception", [](const JavaArgs&) -> JavaValue { throw std::runtime_error("boom"); },
       "org.orchardtrio.engine.NativeException: boom"},
      {"anything else", [](const JavaArgs&) -> JavaValue { throw 42; },
       "org.orchardtrio.engine.NativeException: unknown C++ exception"},
      {"Java exception passing through C++ keeps its class",
       [](const JavaArgs&) -> JavaValue {
         // parseInt throws in Java, CallStatic turns that into a C++ exception, and it leaves the
         // handler before the return is reached. The expected text names NumberFormatException
         // directly, so no NativeException is wrapped around it on the way back.
         JavaObject::CallStatic("java.lang.Integer", "parseInt", "x");
         return {};
       },
       "java.lang.NumberFormatException: For input string: \"x\""},
      {"interop error raised in C++ uses the named Java class",
       [](const JavaArgs&) -> JavaValue { return JavaValue(JavaValue(1.5).As<int>()); },
       "java.lang.ClassCastException: double cannot be read as int"},
  };
  for (const Case& c : cases) {
    auto proxy =
        std::make_shared<TestProxy>(std::initializer_list<std::string_view>{"java.lang.Runnable"});
    proxy->On("run", c.handler);
    EXPECT_EQ(RunOnJavaThread(*proxy), c.seenByJava) << c.name;
  }

  // A round trip C++ → Java → C++ → Java → C++ comes back as a JavaException.
  auto failing = Runnable([] { throw std::runtime_error("from the handler"); });
  // Here the proxy's method is called straight from C++, so the Java exception comes back as a C++
  // one, and its class and message can be checked separately instead of as one "class: message"
  // string.
  try {
    failing->Object().Call("run");
    FAIL();
  } catch (const JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "org.orchardtrio.engine.NativeException");
    EXPECT_EQ(e.JavaMessage(), "from the handler");
  }
}

TEST(JavaProxy, ResultsOfTheWrongTypeFailInJava) {
  auto predicate = std::make_shared<TestProxy>(std::initializer_list<std::string_view>{
      "java.util.function.Predicate", "java.util.function.IntSupplier"});
  // One proxy implements both interfaces, and each handler breaks its return type in its own way:
  // "test" gives an object where Java wants a primitive boolean, "getAsInt" gives the empty
  // JavaValue, which counts as null and cannot become an int.
  predicate->On("test", [](const JavaArgs&) { return JavaValue("yes"); });
  predicate->On("getAsInt", [](const JavaArgs&) { return JavaValue(); });
  struct Case {
    const char* method;
    std::vector<JavaValue> args;
    const char* message;
  };
  const Case cases[] = {
      {"test",
       {JavaValue(1)},
       "the handler of test returned java.lang.String; Java expects boolean"},
      {"getAsInt", {}, "the handler of getAsInt returned null; Java expects int"},
  };
  for (const Case& c : cases) {
    try {
      predicate->Object().CallValue(c.method, c.args);
      ADD_FAILURE() << c.method;
    } catch (const JavaException& e) {
      EXPECT_EQ(e.JavaClass(), "java.lang.ClassCastException") << c.method;
      EXPECT_EQ(e.JavaMessage(), c.message);
    }
  }
  // With no handler set, building the proxy object still succeeds; the error appears only when
  // Java calls run.
  auto silent =
      std::make_shared<TestProxy>(std::initializer_list<std::string_view>{"java.lang.Runnable"});
  EXPECT_NE(RunOnJavaThread(*silent).find("has no handler for run"), std::string::npos);
}

TEST(JavaProxy, AReleasedProxyDropsNotificationsAndRefusesCallsThatAnswer) {
  // Both handlers own a share of the counter, so it can still be read at the end, after the
  // proxies and their handlers are gone.
  auto ran = std::make_shared<std::atomic<int>>(0);
  auto runnable = Runnable([ran] { ++*ran; });
  auto supplier = std::make_shared<TestProxy>(
      std::initializer_list<std::string_view>{"java.util.function.IntSupplier"});
  supplier->On("getAsInt", [ran](const JavaArgs&) { return JavaValue(++*ran); });
  // The list keeps the Java proxy objects reachable after the C++ side lets go, which is the state
  // this test needs.
  JavaObject held("java.util.ArrayList");
  held.Call("add", runnable->Object());
  held.Call("add", supplier->Object());
  // Taken while both proxies are alive and compared as a difference, so proxies that exist outside
  // this test do not matter.
  std::size_t live = JavaProxy::LiveCount();
  runnable.reset();  // C++ lets go; Java still holds the proxy objects
  supplier.reset();
  EXPECT_EQ(JavaProxy::LiveCount(), live - 2);

  JavaObject staleRunnable = held.Call<JavaObject>("get", 0);
  EXPECT_EQ(RunOnJavaThreadObject(staleRunnable), "") << "a void method is dropped quietly";
  try {
    held.Call<JavaObject>("get", 1).Call<int>("getAsInt");
    ADD_FAILURE() << "a released proxy answered";
  } catch (const JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.IllegalStateException");
    // rfind with position 0 matches at the start only, so this is a prefix test; whatever follows
    // the # is left unchecked.
    EXPECT_EQ(e.JavaMessage().rfind("JavaProxy#", 0), 0u) << e.JavaMessage();
    EXPECT_NE(e.JavaMessage().find("was released on the C++ side; getAsInt was not run"),
              std::string::npos);
  }
  EXPECT_EQ(*ran, 0);
  EXPECT_TRUE(staleRunnable.Call<bool>("equals", staleRunnable));  // Object methods still work
}

TEST(JavaProxy, ReleaseDuringACallWaitsForTheCallToEnd) {
  // The running call keeps the object alive; it is destroyed on the Java thread afterwards.
  struct Watched : TestProxy {
    // The flag belongs to the test and is held by reference, because it must still be readable
    // once this object has been destroyed.
    Watched(std::atomic<bool>& destroyed)
        : TestProxy({"java.lang.Runnable"}), destroyed(destroyed) {}
    ~Watched() override { destroyed = true; }
    std::atomic<bool>& destroyed;
  };
  std::atomic<bool> destroyed{false};
  // The two promises fix the order: `entered` tells the test that the handler is running, and
  // `released` holds the handler there until the test has dropped its pointer. Without them the
  // reset could come before or after the call and the test would prove nothing.
  std::promise<void> entered, released;
  auto proxy = std::make_shared<Watched>(destroyed);
  proxy->On("run", [&](const JavaArgs&) {
    entered.set_value();
    released.get_future().wait();
    EXPECT_FALSE(destroyed);
    return JavaValue();
  });
  JavaObject object = proxy->Object();
  JavaObject thread = JavaObject::New("java.lang.Thread", object);
  thread.Call("start");
  entered.get_future().wait();
  // This was the test's only owning pointer, so the destructor would run right here if the running
  // call did not keep the proxy alive.
  proxy.reset();
  EXPECT_FALSE(destroyed);
  released.set_value();
  // The last reference goes away on the Java thread, so `destroyed` can be relied on only after
  // the join.
  thread.Call("join");
  EXPECT_TRUE(destroyed);
}

TEST(JavaProxy, MisuseIsReported) {
  auto proxy = Runnable([] {});
  // Creating the Java object closes the set of handlers: a later On throws, so handlers have to be
  // set first.
  proxy->Object();
  EXPECT_THROW(proxy->On("run", [](const JavaArgs&) { return JavaValue(); }), std::logic_error);

  TestProxy unshared({"java.lang.Runnable"});
  EXPECT_THROW(unshared.Object(), std::logic_error);

  auto missing =
      std::make_shared<TestProxy>(std::initializer_list<std::string_view>{"org.example.Nope"});
  // The constructor accepts any name; the interface is looked up only when Object() is called, so
  // that is where an unknown class or a non-interface is reported.
  EXPECT_THROW(missing->Object(), JavaException);
  auto notInterface =
      std::make_shared<TestProxy>(std::initializer_list<std::string_view>{"java.lang.String"});
  try {
    notInterface->Object();
    FAIL();
  } catch (const JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.IllegalArgumentException");
  }
}

TEST(JavaProxy, ManyJavaThreadsKeepTheirOrder) {
  constexpr int kThreads = 8;
  constexpr int kCalls = 10000;
  // The handler runs on eight Java threads at once, so `mutex` guards the three results below. The
  // handler is set in the constructor, before Object() can hand the proxy to Java.
  struct Sink : TestProxy {
    Sink() : TestProxy({"org.orchardtrio.testing.JavaThreads$Sink"}) {
      On("accept", [this](const JavaArgs& args) {
        int thread = args.at(0).As<int>();
        int index = args.at(1).As<int>();
        std::lock_guard lock(mutex);
        // `next` holds the index each thread should send now. If 4 is expected and 5 arrives, one
        // fault is counted and 6 is expected next, so a single gap is not counted again for every
        // later call. at() also checks the thread number before the unchecked access that follows.
        if (next.at(thread) != index) ++outOfOrder;
        next[thread] = index + 1;
        threads.insert(std::this_thread::get_id());
        return JavaValue();
      });
    }
    std::mutex mutex;
    std::vector<int> next = std::vector<int>(kThreads, 0);
    int outOfOrder = 0;
    std::set<std::thread::id> threads;
  };
  auto sink = std::make_shared<Sink>();
  // A Java null arrives as nullopt, which is the answer expected when no call failed.
  auto failure = JavaObject::CallStatic<std::optional<std::string>>(
      kThreadsClass, "hammer", sink->Object(), kThreads, kCalls);
  EXPECT_EQ(failure, std::nullopt);
  std::lock_guard lock(sink->mutex);
  EXPECT_EQ(sink->outOfOrder, 0);
  EXPECT_EQ(sink->next, std::vector<int>(kThreads, kCalls));
  EXPECT_EQ(sink->threads.size(), static_cast<std::size_t>(kThreads));
}

TEST(JavaThreadAttachment, NativeThreadsAreAttachedOnDemandAndDetachedAtExit) {
  // Declared outside the thread so that the reference to the Java Thread object outlives the
  // native thread it describes. An attached thread counts as alive until it is detached, so
  // isAlive turning false after the join shows that the detachment happened.
  JavaObject javaThread;
  std::thread([&] {
    javaThread = JavaObject::CallStatic<JavaObject>("java.lang.Thread", "currentThread");
    EXPECT_TRUE(javaThread.Call<bool>("isAlive"));
  }).join();
  EXPECT_FALSE(javaThread.Call<bool>("isAlive"));
}

}  // namespace
