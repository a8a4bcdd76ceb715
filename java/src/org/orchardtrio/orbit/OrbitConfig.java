package org.orchardtrio.orbit;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

/**
 * The stand-in SDK's configuration (orbsdk_direct_config.json), read and checked as a whole.
 * Every member is optional except "schemaVersion" (1) and "products"; unknown members are
 * refused so that a misspelt setting is reported instead of ignored. Members whose names start
 * with "_" are comments.
 *
 * <pre>
 * {
 *   "schemaVersion": 1,
 *   "authorityMode": "DIRECT_GAMECENTER",   // authority mode of verified purchases and codes
 *   "builtinUi": true,                      // installBuiltinUi() answer
 *   "eventDelayMs": 0,                      // delay before every event
 *   "cloud": {"enabled": true, "saveDelayMs": 200},
 *   "payments": {
 *     "enabled": true,                      // canUsePayments()
 *     "outcome": "approve",                 // approve | cancel | pending | fail | start_failure;
 *                                           // the environment variable
 *                                           // ORCHARD_PAYMENT_OUTCOME overrides it and every
 *                                           // product's own outcome
 *     "sheetMs": 300,                       // how long the simulated payment sheet stays up
 *     "pendingVerifyMs": -1                 // pending: verified after this delay; -1 next start
 *   },
 *   "products": [{"productId": "coins_100", "price": "$0.99", "rewardJson": {},
 *                 "outcome": "approve"}],   // outcome: per-product override
 *   "giftCodes": [{"code": "WELCOME", "rewardJson": {"1": 100}},
 *                 {"code": "OLD", "errorCode": "SERVER_REJECTED", "message": "Code expired"}],
 *   "catalog": {"answer": "ok",             // ok | server_error | network_error
 *               "delayMs": 0, "revision": 1,
 *               "iap": [{"productId": "coins_100", "icon": "coins1", "rewards": {"1": 100}}]}
 * }
 * </pre>
 */
final class OrbitConfig {
  static final List<String> OUTCOMES =
      List.of("approve", "cancel", "pending", "fail", "start_failure");
  /** Environment variable that picks the payment sheet's outcome over the configuration. */
  static final String OUTCOME_VARIABLE = "ORCHARD_PAYMENT_OUTCOME";
  static final List<String> CATALOG_ANSWERS = List.of("ok", "server_error", "network_error");

  static final class Product {
    final String productId;
    final String price; // null when not given
    final String rewardJson;
    final String outcome; // null: the payments outcome

    Product(String productId, String price, String rewardJson, String outcome) {
      this.productId = productId;
      this.price = price;
      this.rewardJson = rewardJson;
      this.outcome = outcome;
    }
  }

  static final class GiftCode {
    final String code;
    final String rewardJson; // null for a code that fails
    final String errorCode; // null for a code that succeeds
    final String message;

    GiftCode(String code, String rewardJson, String errorCode, String message) {
      this.code = code;
      this.rewardJson = rewardJson;
      this.errorCode = errorCode;
      this.message = message;
    }
  }

  String authorityMode = "DIRECT_GAMECENTER";
  boolean builtinUi = true;
  long eventDelayMs = 0;
  boolean cloudEnabled = true;
  long saveDelayMs = 200;
  boolean paymentsEnabled = true;
  String outcome = "approve";
  long sheetMs = 300;
  long pendingVerifyMs = -1;
  final Map<String, Product> products = new LinkedHashMap<>();
  final Map<String, GiftCode> giftCodes = new LinkedHashMap<>(); // by normalised code
  String catalogAnswer = "ok";
  long catalogDelayMs = 0;
  long catalogRevision = 0;
  List<Object> catalogIap = Collections.emptyList();

  /** The key a gift code is looked up and remembered by: trimmed, upper case. */
  static String normaliseCode(String code) {
    return code.trim().toUpperCase(Locale.ROOT);
  }

  /** Reads and checks a configuration text; throws IllegalArgumentException naming the fault. */
  static OrbitConfig parse(String text) {
    return parse(text, System.getenv(OUTCOME_VARIABLE));
  }

  /**
   * Reads and checks a configuration text; a non-empty {@code outcomeOverride} replaces the
   * payment outcome of the configuration and of every product.
   */
  static OrbitConfig parse(String text, String outcomeOverride) {
    OrbitConfig config = parseFile(text);
    if (outcomeOverride != null && !outcomeOverride.isEmpty()) {
      if (!OUTCOMES.contains(outcomeOverride)) {
        throw new IllegalArgumentException(OUTCOME_VARIABLE + " must be one of "
            + String.join(", ", OUTCOMES) + " (got " + outcomeOverride + ")");
      }
      config.outcome = outcomeOverride;
      config.products.replaceAll((id, p) -> new Product(id, p.price, p.rewardJson, null));
    }
    return config;
  }

  private static OrbitConfig parseFile(String text) {
    Map<String, Object> root;
    try {
      root = Json.parseObject(text);
    } catch (Json.ParseException e) {
      throw new IllegalArgumentException("orbsdk config is not a JSON object: " + e.getMessage());
    }
    OrbitConfig config = new OrbitConfig();
    Reader r = new Reader(root, "");
    r.allow("schemaVersion", "authorityMode", "builtinUi", "eventDelayMs", "cloud", "payments",
        "products", "giftCodes", "catalog");
    if (r.integer("schemaVersion", -1, Long.MIN_VALUE) != 1) {
      throw r.fault("schemaVersion", "must be 1");
    }
    config.authorityMode = r.text("authorityMode", config.authorityMode);
    config.builtinUi = r.bool("builtinUi", config.builtinUi);
    config.eventDelayMs = r.integer("eventDelayMs", config.eventDelayMs, 0);

    Reader cloud = r.child("cloud");
    cloud.allow("enabled", "saveDelayMs");
    config.cloudEnabled = cloud.bool("enabled", config.cloudEnabled);
    config.saveDelayMs = cloud.integer("saveDelayMs", config.saveDelayMs, 0);

    Reader payments = r.child("payments");
    payments.allow("enabled", "outcome", "sheetMs", "pendingVerifyMs");
    config.paymentsEnabled = payments.bool("enabled", config.paymentsEnabled);
    config.outcome = payments.choice("outcome", config.outcome, OUTCOMES);
    config.sheetMs = payments.integer("sheetMs", config.sheetMs, 0);
    config.pendingVerifyMs = payments.integer("pendingVerifyMs", config.pendingVerifyMs, -1);

    List<Reader> products = r.list("products", true);
    for (Reader p : products) {
      p.allow("productId", "price", "rewardJson", "outcome");
      String id = p.requiredText("productId");
      if (config.products.containsKey(id)) throw p.fault("productId", "repeats " + id);
      config.products.put(id, new Product(id, p.text("price", null),
          p.rewardJson("rewardJson", "{}"), p.choice("outcome", null, OUTCOMES)));
    }

    Set<String> codes = new HashSet<>();
    for (Reader g : r.list("giftCodes", false)) {
      g.allow("code", "rewardJson", "errorCode", "message");
      String code = g.requiredText("code");
      String key = normaliseCode(code);
      if (!codes.add(key)) throw g.fault("code", "repeats " + code + " (codes ignore case)");
      String errorCode = g.text("errorCode", null);
      String reward = g.rewardJson("rewardJson", null);
      if ((errorCode == null) == (reward == null)) {
        throw g.fault("rewardJson", "give either rewardJson (a code that works) or errorCode");
      }
      config.giftCodes.put(key, new GiftCode(code, reward, errorCode, g.text("message", "")));
    }

    Reader catalog = r.child("catalog");
    catalog.allow("answer", "delayMs", "revision", "iap");
    config.catalogAnswer = catalog.choice("answer", config.catalogAnswer, CATALOG_ANSWERS);
    config.catalogDelayMs = catalog.integer("delayMs", config.catalogDelayMs, 0);
    config.catalogRevision = catalog.integer("revision", config.catalogRevision, 0);
    List<Object> iap = new ArrayList<>();
    for (Reader pack : catalog.list("iap", false)) {
      pack.requiredText("productId");
      iap.add(pack.map);
    }
    config.catalogIap = iap;
    return config;
  }

  /** Typed access to one object of the configuration, with its path for messages. */
  private static final class Reader {
    final Map<String, Object> map;
    final String path;

    Reader(Map<String, Object> map, String path) {
      this.map = map;
      this.path = path;
    }

    IllegalArgumentException fault(String key, String what) {
      return new IllegalArgumentException("orbsdk config: " + path + key + " " + what);
    }

    void allow(String... keys) {
      Set<String> known = new HashSet<>(List.of(keys));
      for (String key : map.keySet()) {
        if (!key.startsWith("_") && !known.contains(key)) {
          throw fault(key, "is not a known setting (known: " + String.join(", ", keys) + ")");
        }
      }
    }

    boolean bool(String key, boolean fallback) {
      Object v = map.get(key);
      if (v == null) return fallback;
      if (!(v instanceof Boolean)) throw fault(key, "must be true or false");
      return (Boolean) v;
    }

    long integer(String key, long fallback, long minimum) {
      Object v = map.get(key);
      if (v == null) return fallback;
      if (!(v instanceof Long)) throw fault(key, "must be an integer");
      long n = (Long) v;
      if (n < minimum) throw fault(key, "must be at least " + minimum);
      return n;
    }

    String text(String key, String fallback) {
      Object v = map.get(key);
      if (v == null) return fallback;
      if (!(v instanceof String) || ((String) v).trim().isEmpty()) {
        throw fault(key, "must be a non-empty string");
      }
      return (String) v;
    }

    String requiredText(String key) {
      if (!map.containsKey(key)) throw fault(key, "is missing");
      return text(key, null);
    }

    String choice(String key, String fallback, List<String> choices) {
      String v = text(key, fallback);
      if (v != null && !choices.contains(v)) {
        throw fault(key, "must be one of " + String.join(", ", choices) + " (got " + v + ")");
      }
      return v;
    }

    String rewardJson(String key, String fallback) {
      Object v = map.get(key);
      if (v == null) return fallback;
      if (!(v instanceof Map) && !(v instanceof List)) {
        throw fault(key, "must be a JSON object or array");
      }
      return Json.write(v);
    }

    @SuppressWarnings("unchecked")
    Reader child(String key) {
      Object v = map.get(key);
      if (v == null) return new Reader(new LinkedHashMap<>(), path + key + ".");
      if (!(v instanceof Map)) throw fault(key, "must be an object");
      return new Reader((Map<String, Object>) v, path + key + ".");
    }

    @SuppressWarnings("unchecked")
    List<Reader> list(String key, boolean required) {
      Object v = map.get(key);
      if (v == null && !required) return Collections.emptyList();
      if (!(v instanceof List)) {
        throw fault(key, required && v == null ? "is missing" : "must be an array");
      }
      List<Reader> readers = new ArrayList<>();
      List<Object> items = (List<Object>) v;
      for (int i = 0; i < items.size(); ++i) {
        if (!(items.get(i) instanceof Map)) throw fault(key + "[" + i + "]", "must be an object");
        readers.add(new Reader((Map<String, Object>) items.get(i), path + key + "[" + i + "]."));
      }
      return readers;
    }
  }
}
