package org.orchardtrio.orbit;

import java.util.Map;
import java.util.function.BiConsumer;
import java.util.function.BooleanSupplier;

/**
 * The cloud copy of each account's snapshot, in cloud/&lt;userId&gt;.json
 * ({"userId", "revision", "savedAt", "data"}), and the revision this device last synchronised
 * with, in sync.json. Another device's save shows up as a cloud revision above the synchronised
 * one: at bootstrap such a copy replaces the local snapshot through the host's guarded apply,
 * but never while a purchase of the account is unfinished (the copy could lack its order, and
 * the redelivered purchase would then not be paid): the sync is skipped until a later start.
 * Runs on the SDK's worker thread only; every step reports "CloudSyncStateChanged".
 */
final class CloudSync {
  static final String SYNC_FILE = "sync.json";
  static final String INITIAL_SYNC = "initial_sync";
  static final String SAVE = "save";

  private final OrbitFiles files;
  private final BiConsumer<String, Map<String, Object>> events;

  CloudSync(OrbitFiles files, BiConsumer<String, Map<String, Object>> events) {
    this.files = files;
    this.events = events;
  }

  /** The data of the account's cloud copy, or null when there is none. */
  String cachedRemote(String userId) {
    Map<String, Object> remote = files.readRecovering(cloudFile(userId));
    Object data = remote == null ? null : remote.get("data");
    return data instanceof String ? (String) data : null;
  }

  /** Bootstrap: takes a newer cloud copy (when it holds data and the local snapshot did not
   * change meanwhile), otherwise uploads the local snapshot; nothing while a purchase is in
   * flight. */
  void initialSync(OrbitBridge.HostSnapshotProvider provider, String userId,
      BooleanSupplier purchaseInFlight) {
    report(INITIAL_SYNC, "started", "");
    if (provider == null) {
      report(INITIAL_SYNC, "skipped", "NO_SNAPSHOT_PROVIDER");
      return;
    }
    if (purchaseInFlight.getAsBoolean()) {
      report(INITIAL_SYNC, "skipped", "PURCHASE_IN_FLIGHT");
      return;
    }
    try {
      Map<String, Object> remote = files.readRecovering(cloudFile(userId));
      long remoteRevision = revisionOf(remote);
      if (remote != null && remoteRevision > syncedRevision(userId)) {
        Object stored = remote.get("data");
        String data = provider.migrateSnapshot(stored instanceof String ? (String) stored : "{}");
        if (provider.hasPersistableData(data)) {
          String local = provider.buildSnapshot();
          if (provider.tryApplySnapshot(local, data)) {
            setSyncedRevision(userId, remoteRevision);
            report(INITIAL_SYNC, "applied", "");
            return;
          }
        }
      }
      report(INITIAL_SYNC, upload(provider.buildSnapshot(), userId), "");
    } catch (RuntimeException e) {
      failed(INITIAL_SYNC, e);
    }
  }

  /** Uploads the host's current snapshot. */
  void save(OrbitBridge.HostSnapshotProvider provider, String userId) {
    if (provider == null) {
      report(SAVE, "skipped", "NO_SNAPSHOT_PROVIDER");
      return;
    }
    try {
      report(SAVE, upload(provider.buildSnapshot(), userId), "");
    } catch (RuntimeException e) {
      failed(SAVE, e);
    }
  }

  private String upload(String snapshot, String userId) {
    Map<String, Object> remote = files.readRecovering(cloudFile(userId));
    if (remote != null && snapshot.equals(remote.get("data"))) {
      setSyncedRevision(userId, revisionOf(remote));
      return "up_to_date";
    }
    long last = Math.max(revisionOf(remote), syncedRevision(userId));
    if (last == Long.MAX_VALUE) {
      throw new IllegalStateException("the cloud copy " + cloudFile(userId) + " is at revision "
          + last + ", the largest there is, so it cannot be saved again; nothing was uploaded");
    }
    long revision = last + 1;
    // The revision is recorded as this device's before the copy is written: a process killed
    // between the two writes must not find its own upload at the next start and take it for
    // another device's newer save, which would replace the local profile with an older snapshot
    // (one built before the last grant, say) and lose what was committed since.
    setSyncedRevision(userId, revision);
    files.write(cloudFile(userId), Json.object("userId", userId, "revision", revision, "savedAt",
        System.currentTimeMillis(), "data", snapshot));
    return "uploaded";
  }

  private void report(String phase, String state, String errorCode) {
    events.accept("CloudSyncStateChanged",
        Json.object("phase", phase, "state", state, "errorCode", errorCode));
  }

  private void failed(String phase, RuntimeException e) {
    events.accept("CloudSyncStateChanged", Json.object("phase", phase, "state", "failed",
        "errorCode", "SNAPSHOT_FAILED", "message", String.valueOf(e.getMessage())));
  }

  private static String cloudFile(String userId) {
    return "cloud/" + userId + ".json";
  }

  private static long revisionOf(Map<String, Object> copy) {
    Object revision = copy == null ? null : copy.get("revision");
    return revision instanceof Long ? (Long) revision : 0;
  }

  private long syncedRevision(String userId) {
    Map<String, Object> sync = files.readRecovering(SYNC_FILE);
    Object mine = sync == null ? null : sync.get(userId);
    return mine instanceof Map ? revisionOf(castMap(mine)) : 0;
  }

  private void setSyncedRevision(String userId, long revision) {
    Map<String, Object> sync = files.readRecovering(SYNC_FILE);
    if (sync == null) sync = Json.object();
    sync.put(userId, Json.object("revision", revision));
    files.write(SYNC_FILE, sync);
  }

  @SuppressWarnings("unchecked")
  private static Map<String, Object> castMap(Object value) {
    return (Map<String, Object>) value;
  }
}
