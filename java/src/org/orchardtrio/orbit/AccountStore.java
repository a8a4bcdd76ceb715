package org.orchardtrio.orbit;

import java.util.Map;
import java.util.UUID;
import java.util.regex.Pattern;

/**
 * The signed-in account, kept in account.json
 * ({"userId": …, "displayName": …, "createdAt": …}).
 * There is only one kind: a guest, created on first start and forgotten at sign-out.
 */
final class AccountStore {
  static final String FILE = "account.json";
  // User ids name files under cloud/, so only plain names are accepted from disk.
  private static final Pattern USER_ID = Pattern.compile("[A-Za-z0-9_-]{1,64}");

  static final class Account {
    final String userId;
    final String displayName;

    Account(String userId, String displayName) {
      this.userId = userId;
      this.displayName = displayName;
    }
  }

  private final OrbitFiles files;
  private Account current;

  /**
   * Reads account.json. A damaged file is kept aside; the account it names stays signed in when
   * its userId was still whole (the file is written again), else a new guest signs in at the next
   * bootstrap — only now that the old file is out of the way and can be restored by hand.
   */
  AccountStore(OrbitFiles files) {
    this.files = files;
    OrbitFiles.Contents stored = files.read(FILE);
    current = stored.value == null ? null : accountOf(stored.value);
    String damage = stored.damage;
    if (damage == null && stored.value != null && current == null) {
      damage = files.setAside(FILE, "holds no valid userId");
    }
    if (damage == null) return;
    if (current != null) {
      files.write(FILE, stored.value);
      System.err.println("[orbit-sdk] " + damage + "; its account " + current.userId
          + " stays signed in");
    } else {
      System.err.println("[orbit-sdk] " + damage + "; a new guest will sign in, and the old "
          + "account comes back if that file is restored as " + FILE);
    }
  }

  private static Account accountOf(Map<String, Object> stored) {
    Object id = stored.get("userId");
    if (!(id instanceof String) || !USER_ID.matcher((String) id).matches()) return null;
    Object name = stored.get("displayName");
    return new Account((String) id, name instanceof String ? (String) name : (String) id);
  }

  /** The signed-in account, or null. */
  synchronized Account current() {
    return current;
  }

  /** The signed-in account; a new guest is created and stored when there is none. */
  synchronized Account currentOrNewGuest() {
    if (current == null) {
      String hex = UUID.randomUUID().toString().replace("-", "");
      Account guest = new Account("guest-" + hex, "Guest " + hex.substring(0, 4));
      files.write(FILE, Json.object("userId", guest.userId, "displayName", guest.displayName,
          "createdAt", System.currentTimeMillis()));
      current = guest;
    }
    return current;
  }

  /** Forgets the signed-in account; answers false when there was none. */
  synchronized boolean signOut() {
    if (current == null) return false;
    files.delete(FILE);
    current = null;
    return true;
  }
}
