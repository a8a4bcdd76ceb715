package org.orchardtrio.orbit;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.UUID;
import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import org.orchardtrio.engine.HostActivity;

/**
 * The desktop stand-in of the services SDK: every call of the SDK contract, kept locally under
 * {@code <data dir>/orbit-sdk/} — a guest account, cloud copies of the host's snapshot, a
 * simulated payment sheet and store, gift codes from the configuration, a store catalogue and
 * telemetry lines. See {@link OrbitConfig} for the configuration.
 *
 * <p>Threads: the host calls in on any thread (its main thread, in practice). Events, snapshot
 * requests and catalogue answers go out on this SDK's own worker thread, in order, and never
 * while a lock of this class is held, because the host may block them until its main thread
 * runs. shutdown ends that thread before the host ends. Every public method is called by native
 * code through the bridge.
 */
public final class OrbitBridge {
  /** Receives every SDK event: its name and a JSON object payload. Implemented by the host. */
  public interface HostEventListener {
    void onHostEvent(String event, String payloadJson);
  }

  /** The host's profile snapshot, read and installed by the SDK. Implemented by the host. */
  public interface HostSnapshotProvider {
    String buildSnapshot();

    String migrateSnapshot(String dataJson);

    boolean tryApplySnapshot(String expectedLocalJson, String dataJson);

    void applySnapshot(String dataJson);

    boolean hasPersistableData(String dataJson);
  }

  /** Receives the answer to one store-catalogue request. Implemented by the host. */
  public interface HostStoreCatalogCallback {
    void onStoreCatalogResult(String requestId, String resultJson);
  }

  static final String NOT_READY_CATALOG =
      "{\"httpStatus\":0,\"code\":-1,\"message\":\"sdk not initialized\",\"data\":{},"
          + "\"error_code\":\"SDK_NOT_READY\"}";
  static final int MAX_GIFT_CODE_LENGTH = 128;

  private final ScheduledThreadPoolExecutor worker = new ScheduledThreadPoolExecutor(1, task -> {
    Thread thread = new Thread(task, "orbit-sdk-worker");
    thread.setDaemon(true);
    return thread;
  });

  private volatile HostEventListener listener;
  private volatile HostSnapshotProvider snapshotProvider;
  // Set by detachHost: the host has released its side, so its refusals are expected.
  private volatile boolean hostDetached;

  // Guarded by this.
  private OrbitConfig config;
  private OrbitFiles files;
  private AccountStore accounts;
  private PurchaseLedger purchases;
  private GiftCodeLedger giftCodes;
  private Telemetry telemetry;
  private CloudSync cloud;
  private final Set<String> registeredProducts = new LinkedHashSet<>();
  private String activePurchase; // client purchase id of the payment sheet in progress
  private boolean saveScheduled;
  private boolean cloudDirty;

  /** Called by native code first: where every event goes. */
  public void attachHost(HostEventListener listener) {
    this.listener = listener;
  }

  /**
   * Called by native code after attachHost: reads the configuration (the text of
   * orbsdk_direct_config.json) and the account of the activity's data directory. Throws
   * IllegalArgumentException for an invalid configuration, IllegalStateException when called
   * twice.
   */
  public synchronized void initialize(HostActivity activity, String configJson) {
    if (config != null) throw new IllegalStateException("OrbitBridge is already initialized");
    if (activity == null || activity.getFilesDir() == null) {
      throw new IllegalArgumentException("initialize needs an activity with a data directory");
    }
    OrbitConfig parsed = OrbitConfig.parse(configJson);
    files = new OrbitFiles(activity.getFilesDir().toPath());
    accounts = new AccountStore(files);
    purchases = new PurchaseLedger(files);
    giftCodes = new GiftCodeLedger(files);
    telemetry = new Telemetry(files);
    cloud = new CloudSync(files, this::deliver);
    config = parsed;
  }

  /** Called by native code: true when the SDK's own screens (the payment sheet) are ready. */
  public synchronized boolean installBuiltinUi() {
    return config().builtinUi;
  }

  /**
   * Called by native code: signs in (a new guest on first start or after sign-out), syncs the
   * cloud copy, sends "BootstrapReady", then delivers again the account's purchases that were
   * not finished.
   */
  public void bootstrap() {
    config();
    run(this::runBootstrap);
  }

  /** Called by native code: signs a guest in when nobody is. */
  public void loginInteractive() {
    config();
    run(() -> {
      AccountStore.Account account;
      synchronized (this) {
        account = accounts.currentOrNewGuest();
      }
      deliver("LoginStateChanged", signedIn(account));
    });
  }

  /** Called by native code: records that the player accepted the legal documents. */
  public synchronized void acceptLegalDocuments() {
    config();
    files.write("legal.json", Json.object("acceptedAt", System.currentTimeMillis()));
  }

  /** Called by native code: whether an account is signed in. */
  public synchronized boolean isSignedIn() {
    return accounts != null && accounts.current() != null;
  }

  /** Called by native code: the signed-in account's id, or null. */
  public synchronized String getUserId() {
    AccountStore.Account account = accounts == null ? null : accounts.current();
    return account == null ? null : account.userId;
  }

  /** Called by native code: the signed-in account's display name, or null. */
  public synchronized String getDisplayName() {
    AccountStore.Account account = accounts == null ? null : accounts.current();
    return account == null ? null : account.displayName;
  }

  /** Called by native code: a purchase without a host purchase id (one is made up). */
  public void startPurchase(String productId) {
    String clientPurchaseId = "sdk-" + newId();
    if (!startConsumablePurchase(productId, clientPurchaseId)) {
      run(() -> deliver("PurchaseStartFailed", Json.object("clientPurchaseId", clientPurchaseId,
          "productId", productId, "message", "Unable to start payment")));
    }
  }

  /**
   * Called by native code: opens the simulated payment sheet for a known product; false when
   * payments are off, nobody is signed in, another sheet is open or the product is unknown.
   * The outcome (configuration: payments.outcome or the product's own) follows as events that
   * all carry clientPurchaseId.
   */
  public boolean startConsumablePurchase(String productId, String clientPurchaseId) {
    String outcome;
    synchronized (this) {
      config();
      if (!canUsePayments() || clientPurchaseId == null || clientPurchaseId.isEmpty()
          || !isKnownProduct(productId)) {
        return false;
      }
      OrbitConfig.Product product = config.products.get(productId);
      outcome = product != null && product.outcome != null ? product.outcome : config.outcome;
      activePurchase = clientPurchaseId;
    }
    String userId = getUserId();
    Map<String, Object> ids =
        Json.object("clientPurchaseId", clientPurchaseId, "productId", productId);
    if (outcome.equals("start_failure")) {
      run(() -> endSheet("PurchaseStartFailed", ids, "Payment sheet unavailable"));
      return true;
    }
    run(() -> deliver("PaymentUiStateChanged", with(ids, "visible", true)));
    runLater(config.sheetMs, () -> {
      deliver("PaymentUiStateChanged", with(ids, "visible", false));
      switch (outcome) {
        case "approve": {
          endSheet(null, ids, null);
          Map<String, Object> transaction = newTransaction(ids, userId, PurchaseLedger.VERIFIED);
          deliver("PurchaseVerified", verified(transaction));
          break;
        }
        case "cancel":
          endSheet("PurchaseCanceled", ids, "Payment canceled");
          break;
        case "pending": {
          Map<String, Object> transaction = newTransaction(ids, userId, PurchaseLedger.PENDING);
          endSheet("PurchasePending", ids, "Payment pending");
          if (config.pendingVerifyMs >= 0) {
            runLater(config.pendingVerifyMs, () -> verifyPending(transaction));
          }
          break;
        }
        default: // fail
          endSheet("PurchaseStartFailed", ids, "Payment Error");
      }
    });
    return true;
  }

  /** Called by native code: adds products (a JSON array of {"productId": …}) that may be sold. */
  public synchronized void registerConsumableProducts(String productsJson) {
    Object parsed = Json.parse(productsJson);
    if (!(parsed instanceof List)) {
      throw new IllegalArgumentException("products must be a JSON array");
    }
    Set<String> ids = new LinkedHashSet<>();
    for (Object item : (List<?>) parsed) {
      Object id = item instanceof Map ? ((Map<?, ?>) item).get("productId") : null;
      if (!(id instanceof String) || ((String) id).isEmpty()) {
        throw new IllegalArgumentException("every product needs a productId: " + Json.write(item));
      }
      ids.add((String) id);
    }
    registeredProducts.addAll(ids);
  }

  /** Called by native code: whether a purchase may start now. */
  public synchronized boolean canUsePayments() {
    return config != null && config.paymentsEnabled && isSignedIn() && activePurchase == null;
  }

  /** Called by native code: the configured price text of a product, or null. */
  public synchronized String getLocalizedProductPrice(String productId) {
    OrbitConfig.Product product = config == null ? null : config.products.get(productId);
    return product == null ? null : product.price;
  }

  /**
   * Called by native code: acknowledges a verified transaction. localHandled true finalizes it;
   * false leaves it to be delivered again at the next bootstrap. Answered by "PurchaseFinished".
   */
  public void finishPurchase(String transactionKey, boolean localHandled) {
    config();
    run(() -> {
      Map<String, Object> transaction = localHandled
          ? purchases.setState(transactionKey, PurchaseLedger.FINALIZED)
          : purchases.find(transactionKey);
      if (transaction == null) {
        System.err.println("[orbit-sdk] finishPurchase of unknown transaction " + transactionKey);
        return;
      }
      deliver("PurchaseFinished", Json.object("transactionKey", transactionKey,
          "clientPurchaseId", transaction.get("clientPurchaseId"), "productId",
          transaction.get("productId"), "localHandled", localHandled, "finalizationState",
          localHandled ? "FINALIZED" : "DEFERRED"));
    });
  }

  /** Called by native code: the host's snapshots from now on (null: none). */
  public void setSnapshotProvider(HostSnapshotProvider provider) {
    snapshotProvider = provider;
  }

  /** Called by native code: the snapshot changed; it is uploaded at the next pause or stop. */
  public synchronized void markCloudDirty(String reason) {
    config();
    cloudDirty = true;
  }

  /** Called by native code: uploads the snapshot soon (after cloud.saveDelayMs; requests in
   * that time are merged). */
  public synchronized void saveCloudNow(String reason) {
    config();
    cloudDirty = true;
    scheduleSave(config.saveDelayMs);
  }

  /** Called by native code: uploads unsaved changes now; false when there were none. */
  public synchronized boolean checkpointCloudLocal() {
    config();
    if (!cloudDirty) return false;
    scheduleSave(0);
    return true;
  }

  /** Called by native code: the signed-in account's cloud copy, or null. */
  public synchronized String getCachedRemoteSnapshot() {
    String userId = getUserId();
    return userId == null ? null : cloud.cachedRemote(userId);
  }

  /** Called by native code: redeems a gift code; the outcome comes as "RedeemResult". */
  public void redeemCode(String code) {
    config();
    run(() -> deliver("RedeemResult", redeem(code)));
  }

  /** Called by native code: appends an event to telemetry.jsonl. */
  public synchronized void trackEvent(String name, String propertiesJson) {
    config();
    telemetry.track(name, propertiesJson);
  }

  /** Called by native code: telemetry is written as it comes, so there is nothing to flush. */
  public void flushTelemetry() {
    config();
  }

  /** Called by native code: answers the store catalogue (configuration: catalog) once, on the
   * SDK's thread, through the callback. */
  public void requestStoreCatalog(String requestId, HostStoreCatalogCallback callback) {
    OrbitConfig current;
    synchronized (this) {
      current = config;
    }
    if (current == null) {
      run(() -> callback.onStoreCatalogResult(requestId, NOT_READY_CATALOG));
      return;
    }
    runLater(current.catalogDelayMs,
        () -> callback.onStoreCatalogResult(requestId, catalogEnvelope(current)));
  }

  /** Called by native code: signs the account out (the next bootstrap makes a new guest). */
  public boolean signOut() {
    boolean signedOut;
    synchronized (this) {
      config();
      signedOut = accounts.signOut();
      if (signedOut) {
        activePurchase = null;
        cloudDirty = false;
      }
    }
    if (signedOut) {
      run(() -> deliver("LoginStateChanged", Json.object("state", "signed_out", "userId", "")));
    }
    return signedOut;
  }

  /** Called by native code: signs out; the restart is left to the host, so false. */
  public boolean signOutAndRestart() {
    signOut();
    return false;
  }

  /** Called by native code: the stand-in cannot restart the process, so false. */
  public boolean restartApplication() {
    return false;
  }

  /** Called by native code: passes the host's exit request on as "BootstrapExitRequested". */
  public void requestBootstrapExit(String reason) {
    run(() -> deliver("BootstrapExitRequested", Json.object("reason", reason)));
  }

  /** Called by native code: the application is in the foreground again. */
  public void onHostResume() {}

  /** Called by native code: the application goes to the background; unsaved changes upload. */
  public synchronized void onHostPause() {
    if (config != null && cloudDirty) scheduleSave(0);
  }

  /** Called by native code: the application is stopped; unsaved changes upload. */
  public void onHostStop() {
    onHostPause();
  }

  /** Called by native code: the application quits; unsaved changes upload. */
  public void onHostDestroy() {
    onHostPause();
  }

  /**
   * Called by native code when the host is about to end: the SDK takes no new work, uploads
   * unsaved changes at once and lets the work already due finish (awaitShutdown waits for it).
   * Work that waits for a later time is dropped: an open payment sheet wrote nothing yet, and a
   * pending verification or a catalogue answer is taken up again at the next start.
   */
  public void shutdown() {
    synchronized (this) {
      if (worker.isShutdown()) return;
      if (config != null && (cloudDirty || saveScheduled)) {
        saveScheduled = false;
        scheduleSave(0);
      }
      for (Runnable queued : worker.getQueue()) {
        ScheduledFuture<?> task = (ScheduledFuture<?>) queued;
        if (task.getDelay(TimeUnit.MILLISECONDS) > 0) task.cancel(false);
      }
      worker.shutdown();
    }
  }

  /**
   * Called by native code after shutdown: waits up to timeoutMs for the SDK's work to end;
   * true once it has, and from then on no thread of the SDK calls the host.
   */
  public boolean awaitShutdown(long timeoutMs) throws InterruptedException {
    return worker.awaitTermination(timeoutMs, TimeUnit.MILLISECONDS);
  }

  /**
   * Called by native code last, before the host releases its listener and provider: nothing is
   * sent to them from now on, and a host call already under way that fails is not reported.
   */
  public void detachHost() {
    hostDetached = true;
    listener = null;
    snapshotProvider = null;
  }

  // ---- work on the SDK thread ----------------------------------------------------------------

  private void runBootstrap() {
    AccountStore.Account account;
    synchronized (this) {
      account = accounts.currentOrNewGuest();
    }
    deliver("LoginStateChanged", signedIn(account));
    if (config.cloudEnabled) {
      cloud.initialSync(snapshotProvider, account.userId, () -> purchaseInFlight(account.userId));
    }
    deliver("BootstrapReady", Json.object("userId", account.userId, "displayName",
        account.displayName, "isGuest", true));
    for (Map<String, Object> transaction : purchases.unfinished(account.userId)) {
      if (PurchaseLedger.PENDING.equals(transaction.get("state"))) {
        verifyPending(transaction);
      } else {
        deliver("PurchaseVerified", with(verified(transaction), "redelivered", true));
      }
    }
  }

  private boolean purchaseInFlight(String userId) {
    synchronized (this) {
      if (activePurchase != null) return true;
    }
    return !purchases.unfinished(userId).isEmpty();
  }

  private void verifyPending(Map<String, Object> transaction) {
    String key = (String) transaction.get("transactionKey");
    Map<String, Object> current = purchases.find(key);
    if (current == null || !PurchaseLedger.PENDING.equals(current.get("state"))) return;
    deliver("PurchaseVerified", verified(purchases.setState(key, PurchaseLedger.VERIFIED)));
  }

  private void endSheet(String event, Map<String, Object> ids, String message) {
    synchronized (this) {
      if (ids.get("clientPurchaseId").equals(activePurchase)) activePurchase = null;
    }
    if (event != null) deliver(event, with(ids, "message", message));
  }

  private Map<String, Object> newTransaction(Map<String, Object> ids, String userId, String state) {
    OrbitConfig.Product product = config.products.get((String) ids.get("productId"));
    Map<String, Object> transaction = Json.object("transactionKey", "txn-" + newId(),
        "clientPurchaseId", ids.get("clientPurchaseId"), "productId", ids.get("productId"),
        "userId", userId, "rewardJson", product == null ? "{}" : product.rewardJson, "state", state,
        "createdAt", System.currentTimeMillis());
    purchases.add(transaction);
    return transaction;
  }

  private Map<String, Object> verified(Map<String, Object> transaction) {
    return Json.object("clientPurchaseId", transaction.get("clientPurchaseId"), "transactionKey",
        transaction.get("transactionKey"), "productId", transaction.get("productId"),
        "authorityMode", config.authorityMode, "rewardJson", transaction.get("rewardJson"),
        "source", "purchase");
  }

  private Map<String, Object> redeem(String code) {
    String userId = getUserId();
    if (userId == null) {
      return redeemFailure("UNAUTHORIZED", "Sign in before redeeming a gift code");
    }
    String trimmed = code == null ? "" : code.trim();
    if (trimmed.isEmpty()) return redeemFailure("EMPTY_INPUT", "Gift code is empty");
    if (trimmed.length() > MAX_GIFT_CODE_LENGTH) {
      return redeemFailure("EMPTY_INPUT", "Gift code is too long");
    }
    String key = OrbitConfig.normaliseCode(trimmed);
    OrbitConfig.GiftCode giftCode = config.giftCodes.get(key);
    if (giftCode == null) return redeemFailure("REDEEM_INVALID_CODE", "Gift code not found");
    if (giftCode.errorCode != null) return redeemFailure(giftCode.errorCode, giftCode.message);
    if (giftCodes.redemption(userId, key) != null) {
      return redeemFailure("SERVER_REJECTED", "Gift code already used");
    }
    String transactionKey = "redeem-" + newId();
    giftCodes.record(userId, key, transactionKey);
    return Json.object("ok", true, "code", giftCode.code, "transactionKey", transactionKey,
        "authorityMode", config.authorityMode, "rewardJson", giftCode.rewardJson, "errorCode", "",
        "message", "ok");
  }

  private static Map<String, Object> redeemFailure(String errorCode, String message) {
    return Json.object("ok", false, "transactionKey", "", "authorityMode", "", "rewardJson", "",
        "errorCode", errorCode, "message", message);
  }

  private static String catalogEnvelope(OrbitConfig config) {
    switch (config.catalogAnswer) {
      case "server_error":
        return Json.write(Json.object("httpStatus", 503L, "code", 503L, "message",
            "store unavailable", "data", Json.object(), "error_code", "SERVER_ERROR"));
      case "network_error":
        return Json.write(Json.object("httpStatus", 0L, "code", -1L, "message",
            "network unreachable", "data", Json.object(), "error_code", "NETWORK_ERROR"));
      default:
        List<Object> products = new ArrayList<>();
        for (Object pack : config.catalogIap) {
          products.add(Json.object("productId", ((Map<?, ?>) pack).get("productId"),
              "productKind", "consumable"));
        }
        return Json.write(Json.object("httpStatus", 200L, "code", 0L, "message", "ok", "data",
            Json.object("revision", config.catalogRevision, "iap", config.catalogIap, "products",
                products),
            "error_code", ""));
    }
  }

  private void scheduleSave(long delayMs) {
    // Under this.
    if (saveScheduled) return;
    saveScheduled = true;
    runLater(delayMs, () -> {
      String userId;
      synchronized (this) {
        saveScheduled = false;
        cloudDirty = false;
        userId = getUserId();
      }
      if (userId != null && config.cloudEnabled) cloud.save(snapshotProvider, userId);
    });
  }

  // ---- helpers --------------------------------------------------------------------------------

  private synchronized OrbitConfig config() {
    if (config == null) throw new IllegalStateException("OrbitBridge.initialize was not called");
    return config;
  }

  private synchronized boolean isKnownProduct(String productId) {
    if (productId == null) return false;
    if (config.products.containsKey(productId) || registeredProducts.contains(productId)) {
      return true;
    }
    for (Object pack : config.catalogIap) {
      if (productId.equals(((Map<?, ?>) pack).get("productId"))) return true;
    }
    return false;
  }

  private static Map<String, Object> signedIn(AccountStore.Account account) {
    return Json.object("state", "signed_in", "userId", account.userId, "isGuest", true);
  }

  private static Map<String, Object> with(Map<String, Object> base, String key, Object value) {
    Map<String, Object> copy = new LinkedHashMap<>(base);
    copy.put(key, value);
    return copy;
  }

  private static String newId() {
    return UUID.randomUUID().toString().replace("-", "");
  }

  private void run(Runnable task) {
    runLater(0, task);
  }

  private void runLater(long delayMs, Runnable task) {
    try {
      worker.schedule(() -> {
        try {
          task.run();
        } catch (RuntimeException e) {
          if (!hostDetached) System.err.println("[orbit-sdk] " + e);
        }
      }, delayMs, TimeUnit.MILLISECONDS);
    } catch (RejectedExecutionException stopped) {
      // Nothing runs once the SDK has shut down.
    }
  }

  /** Sends one event to the host (after configuration eventDelayMs); host errors are logged. */
  private void deliver(String event, Map<String, Object> payload) {
    HostEventListener target = listener;
    if (target == null) return;
    long delay;
    synchronized (this) {
      delay = config == null ? 0 : config.eventDelayMs;
    }
    if (delay > 0) {
      try {
        Thread.sleep(delay);
      } catch (InterruptedException e) {
        Thread.currentThread().interrupt();
      }
    }
    try {
      target.onHostEvent(event, Json.write(payload));
    } catch (RuntimeException e) {
      if (!hostDetached) System.err.println("[orbit-sdk] host failed on " + event + ": " + e);
    }
  }
}
