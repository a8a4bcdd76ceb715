package org.orchardtrio.testing;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicReference;

/** Test support: calls native-implemented interfaces from many Java threads at once. */
public final class JavaThreads {
  /** What each thread calls; C++ tests implement it with a JavaProxy. */
  public interface Sink {
    void accept(int thread, int index);
  }

  private JavaThreads() {}

  /**
   * Called by native tests: starts `threads` Java threads that wait for one another and then
   * each call sink.accept(thread, i) for i = 0 … calls - 1 in order. Returns when all are done:
   * null, or the first failure as "class: message".
   */
  public static String hammer(Sink sink, int threads, int calls) throws InterruptedException {
    CountDownLatch start = new CountDownLatch(1);
    AtomicReference<Throwable> failure = new AtomicReference<>();
    List<Thread> workers = new ArrayList<>();
    for (int t = 0; t < threads; ++t) {
      final int thread = t;
      Thread worker = new Thread(() -> {
        try {
          start.await();
          for (int i = 0; i < calls; ++i) sink.accept(thread, i);
        } catch (Throwable e) {
          failure.compareAndSet(null, e);
        }
      }, "hammer-" + t);
      workers.add(worker);
      worker.start();
    }
    start.countDown();
    for (Thread worker : workers) worker.join();
    Throwable first = failure.get();
    return first == null ? null : first.toString();
  }

  /**
   * Called by native tests: runs `task` on a new Java thread and returns what it threw, as
   * "class: message", or null when it returned normally.
   */
  public static String runOnNewThread(Runnable task) throws InterruptedException {
    AtomicReference<Throwable> failure = new AtomicReference<>();
    Thread thread = new Thread(() -> {
      try {
        task.run();
      } catch (Throwable e) {
        failure.set(e);
      }
    }, "native-test");
    thread.start();
    thread.join();
    Throwable thrown = failure.get();
    return thrown == null ? null : thrown.toString();
  }
}
