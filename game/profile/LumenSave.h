#pragma once
// The store of player progress: one save file per signed-in player under
// "<data directory>/profiles/<owner digest>.json", and the bound player's document in memory.
//
// The document in memory is never changed in place: a change copies it, commits the copy to
// disk (FileSystem::ReplaceAtomically: temporary file, sync, rename, directory sync) and only
// then makes the copy current, so a document read earlier stays valid for whoever holds it.
// A document is checked against the save-file rules (ProfileDocument) before it is written,
// so the store never writes a file it would refuse to load.
//
// Unbound at process start and after Unbind: reads give defaults (GetString and HasKey fall
// back to the device preferences, where older versions kept these values) and Set drops the
// value. All calls on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/Json.h"

namespace game {

class LumenSave {
 public:
  /// Lowercase hexadecimal SHA-256 (64 digits) of the bytes of `text`.
  static std::string Digest(std::string_view text);
  /// A new document for the owner digest `owner`.
  static Json Empty(const std::string& owner);

  /// Loads (or starts, without writing) the document of platform user `user` and makes it
  /// current; nothing happens when that user is already bound. Retires the old device
  /// preference keys once per device. Throws InvalidDataError ("Missing profile owner" for an
  /// empty user; the validation error for a bad file) or IoError (also for a save file that is
  /// a link, not a regular file, over FileSystem::kMaxReadBytes, or whose stale "<file>.tmp" is
  /// a folder with files in it); the previous binding then stays as it was.
  static void Bind(const std::string& user);
  /// Forgets the current document; the file stays on disk.
  static void Unbind();

  /// Parses and checks `json` as a document of `owner` (see ProfileDocument::Parse).
  static Json Parse(std::string_view json, const std::string& owner, bool allowEmpty);
  /// Whether `data` holds anything beyond a new player's state.
  static bool HasProgress(const Json& data);

  /// Checks `next`, writes it to the bound file and makes it current. Throws InvalidDataError
  /// (nothing written) or IoError; `Data` then stays the previous document, and the file holds
  /// the complete old or the complete new one. Throws std::logic_error while unbound.
  static void Commit(Json next);
  /// Commits a checked document that came from the cloud and reloads the profile caches from
  /// it, with cloud-save requests suppressed meanwhile. Throws as Commit.
  static void Apply(Json next);
  /// The next "walletAt" stamp for `data`: now in UTC milliseconds, but at least one more than
  /// the stamp it holds. Throws InvalidDataError when that stamp is already INT64_MAX.
  static std::int64_t WalletTime(const Json& data);

  /// "progress"[key] as an integer; `fallback` while unbound, when absent or not an integer.
  static int GetInt(const std::string& key, int fallback);
  /// "progress"[key] as text (nullopt when absent); while unbound, the preference string.
  static std::optional<std::string> GetString(const std::string& key);
  /// Whether "progress" holds `key`; while unbound, whether the preferences do.
  static bool HasKey(const std::string& key);
  /// Stores one progress value and requests a cloud save ("level_complete" for "CURR_LEVEL",
  /// else "progress"); a "coin" change also stamps "walletAt". Does nothing while unbound,
  /// while applying a cloud document, or when the stored value is already equal. Throws
  /// InvalidDataError for a value the save file may not hold (negative, above 2147483647, not
  /// an integer, a bad "levelStar" text) whether bound or not, or for a "coin" change when
  /// "walletAt" is already INT64_MAX, and IoError as Commit.
  static void Set(const std::string& key, const Json& value);

  /// Owner digest of the bound player; nullopt while unbound.
  static std::optional<std::string> Owner();
  /// The bound player's document; null while unbound.
  static std::shared_ptr<const Json> Data();
  /// Data()["progress"]; null while unbound.
  static std::shared_ptr<const Json> Progress();
  /// Full path of the bound player's save file; nullopt while unbound.
  static std::optional<std::string> Path();
  /// True while Apply runs.
  static bool Projecting();
};

}  // namespace game
