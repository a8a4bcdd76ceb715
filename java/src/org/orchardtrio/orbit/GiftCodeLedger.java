package org.orchardtrio.orbit;

import java.util.LinkedHashMap;
import java.util.Map;

/**
 * Which account redeemed which gift code, in redeemed.json: {userId: {CODE: transactionKey}}.
 * A code is redeemed at most once per account.
 */
final class GiftCodeLedger {
  static final String FILE = "redeemed.json";

  private final OrbitFiles files;

  GiftCodeLedger(OrbitFiles files) {
    this.files = files;
  }

  /** The transaction key of this account's redemption of the (normalised) code, or null. */
  synchronized String redemption(String userId, String code) {
    Object codes = load().get(userId);
    Object key = codes instanceof Map ? ((Map<?, ?>) codes).get(code) : null;
    return key instanceof String ? (String) key : null;
  }

  /** Records the account's redemption of the (normalised) code. */
  @SuppressWarnings("unchecked")
  synchronized void record(String userId, String code, String transactionKey) {
    Map<String, Object> all = load();
    Object codes = all.get(userId);
    Map<String, Object> mine =
        codes instanceof Map ? (Map<String, Object>) codes : new LinkedHashMap<>();
    mine.put(code, transactionKey);
    all.put(userId, mine);
    files.write(FILE, all);
  }

  private Map<String, Object> load() {
    Map<String, Object> stored = files.readRecovering(FILE);
    return stored == null ? new LinkedHashMap<>() : stored;
  }
}
