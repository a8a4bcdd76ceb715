/*
 * Holds the preferences as one process-wide JSON object and writes it to a file on request. The
 * accessors lock the store's mutex and load the file on first use; the helpers taking a Store
 * expect that lock to be held already. Both setters go through Put, which checks encoding and size
 * before it changes anything, so a refused value leaves the store as it was. Sets and deletes mark
 * the store dirty, and Save writes only a dirty store.
 */
#include "engine/io/PlayerPrefs.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "playerprefs.json";

struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  // Fixed by Load, so after a change of data directory Save still writes to the file that was
  // loaded, until Reload.
  std::string path;
  Json values = Json::object();
  std::size_t bytes = 2;  // the file's size once written: braces plus every entry
  // Why Save must not write: a damaged file that could not be moved aside would be lost.
  std::string saveBlocked;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Bytes that `"key":value,` takes in the file. Throws type_error 316 on invalid UTF-8.
std::size_t EntryBytes(const std::string& key, const Json& value) {
  // The 2 is the colon and the comma. "a":1 takes 3 + 1 + 2 = 6, so a store with that one entry
  // counts 2 + 6 = 8, one more than its text {"a":1}, where the last entry has no comma.
  return Json(key).dump().size() + value.dump().size() + 2;
}

bool IsInt32(const Json& value) {
  // The parser stores non-negative integers as unsigned, so they are compared unsigned first; a
  // value above the int64 range would otherwise turn negative and could pass. 3000000000 is
  // refused here, and 1.0 below, as it is not an integer type.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
  if (!value.is_number_integer()) return false;
  std::int64_t v = value.get<std::int64_t>();
  return v >= INT_MIN && v <= INT_MAX;
}

// A file that cannot be read is kept under another name before the store starts empty, so
// that the next save cannot overwrite it. If it cannot be moved, saving stays off instead.
void SetAside(Store& store, const std::string& problem) {
  try {
    std::string aside = FileSystem::Current().MoveAside(store.path);
    Debug::LogWarning("Preferences file " + store.path + " " + problem + "; kept as " + aside +
                      ", starting with empty preferences");
  } catch (const FileError& e) {
    // Keeps the message as well as the state: a non-empty saveBlocked is what Save throws, until
    // Load clears it.
    store.saveBlocked = "Preferences file " + store.path + " " + problem +
                        " and could not be moved aside (" + e.what() +
                        "); preferences are not saved until it is moved or removed";
    Debug::LogWarning(store.saveBlocked);
  }
}

void Load(Store& store) {
  // Everything is reset before the read, so each early return below leaves a valid empty store.
  // With loaded already set, an unreadable file is handled once and not again at each access.
  store.loaded = true;
  store.dirty = false;
  store.path = PlayerPrefs::FilePath();
  store.values = Json::object();
  store.bytes = 2;
  store.saveBlocked.clear();
  std::optional<std::string> text;
  try {
    text = FileSystem::Current().ReadFile(store.path, FileSystem::Links::Refuse);
  } catch (const FileError& e) {
    SetAside(store, std::string("could not be read (") + e.what() + ")");
    return;
  }
  // No file yet is the normal first run: the store is empty and not dirty.
  if (!text) return;
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // takes the same path as a wrong top-level type.
  Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    SetAside(store, "is not a JSON object");
    return;
  }
  for (auto& [key, value] : parsed.items()) {
    if (!IsInt32(value) && !value.is_string()) {
      Debug::LogWarning("Preference '" + key + "' holds neither an integer nor a string; dropped");
      // A dropped entry does not mark the store dirty, so it stays in the file until a later
      // change is saved.
      continue;
    }
    // Measured before the move below empties the value.
    store.bytes += EntryBytes(key, value);
    store.values[key] = std::move(value);
  }
}

Store& Loaded(Store& store) {
  if (!store.loaded) Load(store);
  return store;
}

void Put(const std::string& key, Json value) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  Loaded(store);
  std::size_t added;
  try {
    // Dumping the key and value doubles as the UTF-8 check, done before the store is touched.
    added = EntryBytes(key, value);
  } catch (const Json::type_error&) {
    throw PlayerPrefsError("Preference '" + key + "' not kept: key or value is not valid UTF-8");
  }
  auto it = store.values.find(key);
  std::size_t removed = it == store.values.end() ? 0 : EntryBytes(key, *it);
  // Subtracting first cannot wrap below zero, because the old entry is already part of bytes.
  // Replacing "a":1 with "a":10 in a store of 8 gives 8 - 6 + 7 = 9.
  if (store.bytes - removed + added > PlayerPrefs::kMaxBytes)
    throw PlayerPrefsError("Preference '" + key + "' not kept: the store would pass " +
                           std::to_string(PlayerPrefs::kMaxBytes) + " bytes");
  store.bytes = store.bytes - removed + added;
  store.values[key] = std::move(value);
  store.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = Loaded(store).values.find(key);
  // The conversion to int cannot overflow: Load admits only values that IsInt32 accepts, and
  // SetInt starts from an int.
  return it != store.values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = Loaded(store).values.find(key);
  return it != store.values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return Loaded(store).values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  auto it = Loaded(store).values.find(key);
  if (it == store.values.end()) return;
  // The entry must be measured while the iterator is still valid, before the erase.
  store.bytes -= EntryBytes(key, *it);
  store.values.erase(it);
  store.dirty = true;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void PlayerPrefs::Save() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Checked before saveBlocked, so saving without changes does not throw even while saving is
  // blocked.
  if (!Loaded(store).dirty) return;
  if (!store.saveBlocked.empty()) throw PlayerPrefsError(store.saveBlocked);
  try {
    // The data directory may not exist yet, since asking for its path does not create it.
    FileSystem::Current().CreateDirectories(std::filesystem::path(store.path).parent_path());
    FileSystem::Current().ReplaceAtomically(store.path, store.values.dump());
  } catch (const FileError& e) {
    throw PlayerPrefsError(std::string("Preferences could not be saved (") + e.what() +
                           "); check free space and permissions of the data directory");
  }
  // Reached only after a successful write; a throw above leaves the store dirty, so the next Save
  // tries again.
  store.dirty = false;
}

void PlayerPrefs::Reload() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  Load(store);
}

// Takes no store lock, which lets Load call it while the mutex is held.
std::string PlayerPrefs::FilePath() { return Paths::PersistentDataPath() + "/" + kFileName; }

}  // namespace engine
