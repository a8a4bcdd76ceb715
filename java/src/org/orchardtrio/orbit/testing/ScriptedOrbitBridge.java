package org.orchardtrio.orbit.testing;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicLong;
import org.orchardtrio.engine.HostActivity;
import org.orchardtrio.orbit.Json;
import org.orchardtrio.orbit.OrbitBridge;
import org.orchardtrio.testing.JavaThreads;

/**
 * A bridge class for tests with the method table of {@link OrbitBridge}: it records every call
 * with its arguments, answers from a table the test can change, and lets the test send any
 * event, snapshot request or catalogue answer, from any Java thread, at any moment. Every public
 * method is called by native code (the bridge under test, or the test itself).
 */
public final class ScriptedOrbitBridge {
  /** The host's event listener, as the bridge under test implements it. */
  public interface HostEventListener extends OrbitBridge.HostEventListener {}

  /** The host's snapshot provider, as the bridge under test implements it. */
  public interface HostSnapshotProvider extends OrbitBridge.HostSnapshotProvider {}

  /** The host's catalogue callback, as the bridge under test implements it. */
  public interface HostStoreCatalogCallback extends OrbitBridge.HostStoreCatalogCallback {}

  private static final class CatalogRequest {
    final String requestId;
    final OrbitBridge.HostStoreCatalogCallback callback;

    CatalogRequest(String requestId, OrbitBridge.HostStoreCatalogCallback callback) {
      this.requestId = requestId;
      this.callback = callback;
    }
  }

  private static final class SnapshotCall {
    final CountDownLatch done = new CountDownLatch(1);
    volatile Map<String, Object> outcome;
  }

  // Guarded by this.
  private final List<Map<String, Object>> calls = new ArrayList<>();
  private final Map<String, Object> results = new HashMap<>();
  private final Map<String, String> failures = new HashMap<>();
  private final List<CatalogRequest> catalogRequests = new ArrayList<>();
  private final List<SnapshotCall> snapshotCalls = new ArrayList<>();
  private OrbitBridge.HostEventListener listener;
  private OrbitBridge.HostSnapshotProvider provider;
  private final AtomicLong hammerRounds = new AtomicLong();
  private final List<Thread> hammers = new ArrayList<>();
  private volatile boolean stopping;

  public ScriptedOrbitBridge() {
    results.put("installBuiltinUi", true);
    results.put("isSignedIn", true);
    results.put("getUserId", "scripted-user");
    results.put("getDisplayName", "Scripted User");
    results.put("startConsumablePurchase", true);
    results.put("canUsePayments", true);
    results.put("getLocalizedProductPrice", "$0.99");
    results.put("checkpointCloudLocal", true);
    results.put("getCachedRemoteSnapshot", "{}");
    results.put("signOut", true);
    results.put("signOutAndRestart", false);
    results.put("restartApplication", false);
  }

  // ---- the bridge's method table ------------------------------------------------------------

  /** Called by native code: recorded; stores the listener. */
  public void attachHost(OrbitBridge.HostEventListener listener) {
    record("attachHost", listener);
    synchronized (this) {
      this.listener = listener;
    }
  }

  /** Called by native code: recorded with the activity's data directory and the text. */
  public void initialize(HostActivity activity, String configJson) {
    record("initialize", activity == null ? null : activity.getFilesDir().getPath(), configJson);
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean installBuiltinUi() {
    return bool("installBuiltinUi");
  }

  /** Called by native code: recorded. */
  public void bootstrap() {
    record("bootstrap");
  }

  /** Called by native code: recorded. */
  public void loginInteractive() {
    record("loginInteractive");
  }

  /** Called by native code: recorded. */
  public void acceptLegalDocuments() {
    record("acceptLegalDocuments");
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean isSignedIn() {
    return bool("isSignedIn");
  }

  /** Called by native code: recorded; answers the table's string (may be null). */
  public String getUserId() {
    return text("getUserId");
  }

  /** Called by native code: recorded; answers the table's string (may be null). */
  public String getDisplayName() {
    return text("getDisplayName");
  }

  /** Called by native code: recorded. */
  public void startPurchase(String productId) {
    record("startPurchase", productId);
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean startConsumablePurchase(String productId, String clientPurchaseId) {
    return bool("startConsumablePurchase", productId, clientPurchaseId);
  }

  /** Called by native code: recorded. */
  public void registerConsumableProducts(String productsJson) {
    record("registerConsumableProducts", productsJson);
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean canUsePayments() {
    return bool("canUsePayments");
  }

  /** Called by native code: recorded; answers the table's string (may be null). */
  public String getLocalizedProductPrice(String productId) {
    return text("getLocalizedProductPrice", productId);
  }

  /** Called by native code: recorded. */
  public void finishPurchase(String transactionKey, boolean localHandled) {
    record("finishPurchase", transactionKey, localHandled);
  }

  /** Called by native code: recorded; stores the provider. */
  public void setSnapshotProvider(OrbitBridge.HostSnapshotProvider provider) {
    record("setSnapshotProvider", provider);
    synchronized (this) {
      this.provider = provider;
    }
  }

  /** Called by native code: recorded. */
  public void markCloudDirty(String reason) {
    record("markCloudDirty", reason);
  }

  /** Called by native code: recorded. */
  public void saveCloudNow(String reason) {
    record("saveCloudNow", reason);
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean checkpointCloudLocal() {
    return bool("checkpointCloudLocal");
  }

  /** Called by native code: recorded; answers the table's string (may be null). */
  public String getCachedRemoteSnapshot() {
    return text("getCachedRemoteSnapshot");
  }

  /** Called by native code: recorded. */
  public void redeemCode(String code) {
    record("redeemCode", code);
  }

  /** Called by native code: recorded. */
  public void trackEvent(String name, String propertiesJson) {
    record("trackEvent", name, propertiesJson);
  }

  /** Called by native code: recorded. */
  public void flushTelemetry() {
    record("flushTelemetry");
  }

  /** Called by native code: recorded; the request waits for answerCatalog. */
  public void requestStoreCatalog(String requestId, OrbitBridge.HostStoreCatalogCallback callback) {
    record("requestStoreCatalog", requestId, callback);
    synchronized (this) {
      catalogRequests.add(new CatalogRequest(requestId, callback));
    }
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean signOut() {
    return bool("signOut");
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean signOutAndRestart() {
    return bool("signOutAndRestart");
  }

  /** Called by native code: recorded; answers the table's boolean. */
  public boolean restartApplication() {
    return bool("restartApplication");
  }

  /** Called by native code: recorded. */
  public void requestBootstrapExit(String reason) {
    record("requestBootstrapExit", reason);
  }

  /** Called by native code: recorded. */
  public void onHostResume() {
    record("onHostResume");
  }

  /** Called by native code: recorded. */
  public void onHostPause() {
    record("onHostPause");
  }

  /** Called by native code: recorded. */
  public void onHostStop() {
    record("onHostStop");
  }

  /** Called by native code: recorded. */
  public void onHostDestroy() {
    record("onHostDestroy");
  }

  /** Called by native code: recorded; the hammer threads and late events stop. */
  public void shutdown() {
    record("shutdown");
    stopping = true;
  }

  /** Called by native code: recorded; waits up to timeoutMs for the hammer threads to end. */
  public boolean awaitShutdown(long timeoutMs) throws InterruptedException {
    record("awaitShutdown");
    long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeoutMs);
    for (Thread thread : hammerThreads()) {
      long left = TimeUnit.NANOSECONDS.toMillis(deadline - System.nanoTime());
      if (left > 0) thread.join(left);
      if (thread.isAlive()) return false;
    }
    return true;
  }

  /** Called by native code: recorded. */
  public void detachHost() {
    record("detachHost");
  }

  // ---- what tests read and set ---------------------------------------------------------------

  /** Called by native tests: every call so far, as a JSON array of {"method", "args"}. */
  public synchronized String calls() {
    return Json.write(new ArrayList<Object>(calls));
  }

  /** Called by native tests: how often the method was called. */
  public synchronized int callCount(String method) {
    int count = 0;
    for (Map<String, Object> call : calls) {
      if (method.equals(call.get("method"))) ++count;
    }
    return count;
  }

  /** Called by native tests: the arguments of the method's last call as a JSON array, or null
   * when it was not called. Listeners, providers and callbacks read as "<object>". */
  public synchronized String lastArgs(String method) {
    for (int i = calls.size() - 1; i >= 0; --i) {
      if (method.equals(calls.get(i).get("method"))) return Json.write(calls.get(i).get("args"));
    }
    return null;
  }

  /** Called by native tests: forgets the calls recorded so far. */
  public synchronized void clearCalls() {
    calls.clear();
  }

  /** Called by native tests: what the method answers from now on, as JSON (true, "text", null). */
  public synchronized void setResult(String method, String valueJson) {
    results.put(method, Json.parse(valueJson));
  }

  /** Called by native tests: the method throws IllegalStateException(message) from now on;
   * null makes it answer normally again. The call is still recorded. */
  public synchronized void setFailure(String method, String message) {
    if (message == null) failures.remove(method);
    else failures.put(method, message);
  }

  /** Called by native tests: whether attachHost / setSnapshotProvider gave an object. */
  public synchronized boolean hasListener() {
    return listener != null;
  }

  /** Called by native tests: whether setSnapshotProvider gave an object. */
  public synchronized boolean hasSnapshotProvider() {
    return provider != null;
  }

  // ---- what tests send -----------------------------------------------------------------------

  /** Called by native tests: sends one event on the calling thread. */
  public void sendEvent(String event, String payloadJson) {
    listener().onHostEvent(event, payloadJson);
  }

  /** Called by native tests: sends one event from a new Java thread and waits for it; answers
   * what the listener threw ("class: message"), or null. */
  public String sendEventOnNewThread(String event, String payloadJson) throws InterruptedException {
    return JavaThreads.runOnNewThread(() -> sendEvent(event, payloadJson));
  }

  /** Called by native tests: sends one event from a new Java thread after delayMs, without
   * waiting. */
  public void sendEventLater(String event, String payloadJson, long delayMs) {
    Thread thread = new Thread(() -> {
      try {
        Thread.sleep(delayMs);
        if (!stopping) sendEvent(event, payloadJson);
      } catch (InterruptedException | RuntimeException e) {
        System.err.println("[scripted-bridge] late event " + event + " failed: " + e);
      }
    }, "scripted-event");
    thread.setDaemon(true);
    thread.start();
  }

  /** Called by native tests: `threads` Java threads each send `perThread` events named `event`
   * with the payload {"thread": t, "seq": i}, in order per thread; waits for all and answers the
   * first failure, or null. */
  public String sendEventsFromThreads(String event, int threads, int perThread)
      throws InterruptedException {
    OrbitBridge.HostEventListener target = listener();
    return JavaThreads.hammer(
        (thread, index) -> target.onHostEvent(event,
            "{\"thread\":" + thread + ",\"seq\":" + index + "}"),
        threads, perThread);
  }

  /** Called by native tests: starts one snapshot call on a new Java thread and returns its
   * ticket for awaitSnapshotCall. `method` is a HostSnapshotProvider method; arguments it does
   * not take are ignored. */
  public int startSnapshotCall(String method, String first, String second) {
    OrbitBridge.HostSnapshotProvider target;
    SnapshotCall call = new SnapshotCall();
    int ticket;
    synchronized (this) {
      target = provider;
      snapshotCalls.add(call);
      ticket = snapshotCalls.size() - 1;
    }
    if (target == null) throw new IllegalStateException("setSnapshotProvider was not called");
    Thread thread = new Thread(() -> {
      try {
        Object value = callProvider(target, method, first, second);
        call.outcome = Json.object("done", true, "ok", true, "value", value);
      } catch (RuntimeException e) {
        call.outcome = Json.object("done", true, "ok", false, "errorClass",
            e.getClass().getName(), "error", String.valueOf(e.getMessage()));
      } finally {
        call.done.countDown();
      }
    }, "scripted-snapshot-" + ticket);
    thread.setDaemon(true);
    thread.start();
    return ticket;
  }

  /** Called by native tests: waits up to timeoutMs for a snapshot call; answers
   * {"done": false} or {"done": true, "ok": true, "value": …} or
   * {"done": true, "ok": false, "errorClass": …, "error": …}. */
  public String awaitSnapshotCall(int ticket, long timeoutMs) throws InterruptedException {
    SnapshotCall call;
    synchronized (this) {
      call = snapshotCalls.get(ticket);
    }
    if (!call.done.await(timeoutMs, TimeUnit.MILLISECONDS)) return "{\"done\":false}";
    return Json.write(call.outcome);
  }

  /** Called by native tests: starts `threads` daemon threads that call the host until the
   * process ends or shutdown is called, each round sending the event `event` with the payload
   * {"thread": t, "seq": i} and, when a provider was set, asking it for a snapshot. What the
   * host throws (it refuses calls while it shuts down) is ignored and the rounds go on. */
  public void startHostHammer(String event, int threads) {
    OrbitBridge.HostEventListener target = listener();
    OrbitBridge.HostSnapshotProvider snapshots;
    synchronized (this) {
      snapshots = provider;
    }
    for (int t = 0; t < threads; ++t) {
      final int thread = t;
      Thread worker = new Thread(() -> {
        for (long i = 0; !stopping; ++i) {
          try {
            target.onHostEvent(event, "{\"thread\":" + thread + ",\"seq\":" + i + "}");
            if (snapshots != null) snapshots.buildSnapshot();
          } catch (RuntimeException refused) {
            // The host is shutting down; keep calling, as an SDK thread would.
          }
          hammerRounds.incrementAndGet();
        }
      }, "scripted-hammer-" + t);
      worker.setDaemon(true);
      synchronized (this) {
        hammers.add(worker);
      }
      worker.start();
    }
  }

  /** Called by native tests: the rounds the hammer threads have finished so far. */
  public long hostHammerRounds() {
    return hammerRounds.get();
  }

  /** Called by native tests: how many catalogue requests arrived. */
  public synchronized int catalogRequestCount() {
    return catalogRequests.size();
  }

  /** Called by native tests: the request id of the index-th catalogue request. */
  public synchronized String catalogRequestId(int index) {
    return catalogRequests.get(index).requestId;
  }

  /** Called by native tests: answers the index-th catalogue request's callback with `requestId`
   * (it may differ from the request's own) from a new Java thread; waits and answers what the
   * callback threw, or null. */
  public String answerCatalog(int index, String requestId, String resultJson)
      throws InterruptedException {
    OrbitBridge.HostStoreCatalogCallback callback = catalogCallback(index);
    return JavaThreads.runOnNewThread(() -> callback.onStoreCatalogResult(requestId, resultJson));
  }

  /** Called by native tests: answerCatalog on the calling thread; what the callback throws
   * reaches the caller. */
  public void answerCatalogHere(int index, String requestId, String resultJson) {
    catalogCallback(index).onStoreCatalogResult(requestId, resultJson);
  }

  // ---- helpers -------------------------------------------------------------------------------

  private static Object callProvider(OrbitBridge.HostSnapshotProvider target, String method,
      String first, String second) {
    switch (method) {
      case "buildSnapshot":
        return target.buildSnapshot();
      case "migrateSnapshot":
        return target.migrateSnapshot(first);
      case "tryApplySnapshot":
        return target.tryApplySnapshot(first, second);
      case "applySnapshot":
        target.applySnapshot(first);
        return null;
      case "hasPersistableData":
        return target.hasPersistableData(first);
      default:
        throw new IllegalArgumentException("no snapshot method " + method);
    }
  }

  private synchronized OrbitBridge.HostStoreCatalogCallback catalogCallback(int index) {
    return catalogRequests.get(index).callback;
  }

  private synchronized List<Thread> hammerThreads() {
    return new ArrayList<>(hammers);
  }

  private synchronized OrbitBridge.HostEventListener listener() {
    if (listener == null) throw new IllegalStateException("attachHost was not called");
    return listener;
  }

  private void record(String method, Object... args) {
    String failure;
    synchronized (this) {
      List<Object> values = new ArrayList<>();
      for (Object arg : Arrays.asList(args)) {
        boolean plain = arg == null || arg instanceof String || arg instanceof Boolean;
        values.add(plain ? arg : "<object>");
      }
      calls.add(Json.object("method", method, "args", values));
      failure = failures.get(method);
    }
    if (failure != null) throw new IllegalStateException(failure);
  }

  private boolean bool(String method, Object... args) {
    record(method, args);
    synchronized (this) {
      return Boolean.TRUE.equals(results.get(method));
    }
  }

  private String text(String method, Object... args) {
    record(method, args);
    synchronized (this) {
      Object value = results.get(method);
      return value == null ? null : String.valueOf(value);
    }
  }
}
