package org.orchardtrio.orbit;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * Transactions of the simulated store, in purchases.json: each with its transaction key, client
 * purchase id, product, account, reward JSON and state — PENDING (the store has not approved it
 * yet), VERIFIED (delivered to the host, not finished) or FINALIZED (finished with localHandled
 * true). PENDING and VERIFIED transactions are delivered again at the account's next bootstrap.
 */
final class PurchaseLedger {
  static final String FILE = "purchases.json";
  static final String PENDING = "PENDING";
  static final String VERIFIED = "VERIFIED";
  static final String FINALIZED = "FINALIZED";

  private final OrbitFiles files;

  PurchaseLedger(OrbitFiles files) {
    this.files = files;
  }

  /** Records a new transaction. */
  synchronized void add(Map<String, Object> transaction) {
    List<Object> all = load();
    all.add(transaction);
    store(all);
  }

  /** The transaction with this key, or null. */
  synchronized Map<String, Object> find(String transactionKey) {
    for (Object item : load()) {
      Map<String, Object> transaction = asMap(item);
      if (transactionKey.equals(transaction.get("transactionKey"))) return transaction;
    }
    return null;
  }

  /** Sets the state of the transaction with this key; answers it, or null when unknown. */
  synchronized Map<String, Object> setState(String transactionKey, String state) {
    List<Object> all = load();
    for (Object item : all) {
      Map<String, Object> transaction = asMap(item);
      if (transactionKey.equals(transaction.get("transactionKey"))) {
        transaction.put("state", state);
        store(all);
        return transaction;
      }
    }
    return null;
  }

  /** The account's transactions that are PENDING or VERIFIED, oldest first. An entry recovered
   * from a damaged ledger without its reward is not one of them. */
  synchronized List<Map<String, Object>> unfinished(String userId) {
    List<Map<String, Object>> result = new ArrayList<>();
    for (Object item : load()) {
      Map<String, Object> transaction = asMap(item);
      Object state = transaction.get("state");
      if (userId.equals(transaction.get("userId"))
          && (PENDING.equals(state) || VERIFIED.equals(state))
          && transaction.get("rewardJson") instanceof String) {
        result.add(transaction);
      }
    }
    return result;
  }

  @SuppressWarnings("unchecked")
  private static Map<String, Object> asMap(Object item) {
    return (Map<String, Object>) item;
  }

  @SuppressWarnings("unchecked")
  private List<Object> load() {
    Map<String, Object> stored = files.readRecovering(FILE);
    Object list = stored == null ? null : stored.get("transactions");
    List<Object> result = new ArrayList<>();
    if (list instanceof List) {
      for (Object item : (List<Object>) list) {
        if (item instanceof Map
            && ((Map<String, Object>) item).get("transactionKey") instanceof String) {
          result.add(item);
        }
      }
    }
    return result;
  }

  private void store(List<Object> all) {
    files.write(FILE, Json.object("transactions", all));
  }
}
