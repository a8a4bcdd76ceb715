/*
 * Keeps one player's progress document in memory and mirrors each change to that player's file.
 * Bind picks the file and loads or starts the document; after that Set and Commit both end in
 * WriteAndInstall, which swaps a new document in only once it is on disk. Apply wraps Commit for
 * cloud documents and then refreshes the Config caches. All state sits in one Binding, which the
 * reading methods consult directly.
 */
#include "game/profile/LumenSave.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "game/profile/CompactWriter.h"
#include "game/profile/Config.h"
#include "game/profile/ProfileDocument.h"
#include "game/profile/ProfileErrors.h"
#include "game/profile/ProfileHooks.h"

namespace game {
namespace {

constexpr const char* kRetiredMarker = "vanta.legacy_retired";

// Owner, data and path are filled together by Bind and cleared together by Unbind, so testing one
// of them tells whether a player is bound.
struct Binding {
  std::optional<std::string> owner;
  std::shared_ptr<const Json> data;
  std::optional<std::string> path;
  // While true, Set still checks its value but stores nothing and requests no cloud save.
  bool projecting = false;
};

Binding g_binding;

// Older versions kept the profile in the device preferences. Their keys are deleted (not
// copied) the first time any player is bound on this device.
void RetireOldPreferenceKeys() {
  using engine::PlayerPrefs;
  if (PlayerPrefs::HasKey(kRetiredMarker)) return;
  for (const char* key : {"coin", "CURR_LEVEL", "CURREN_LEVEL", "levelStar", "chest_countStar",
                          "daily_freecoin", "tut_1", "tut_2", "tut_3", "tut_4"})
    PlayerPrefs::DeleteKey(key);
  for (auto type : Config::ALL_ITEMHELP_TYPES) PlayerPrefs::DeleteKey(Config::NameOf(type));
  for (auto tut : Config::ALL_TUTS) PlayerPrefs::DeleteKey(Config::NameOf(tut));
  for (auto id : Config::ALL_IAP_IDS) PlayerPrefs::DeleteKey(Config::IAP + Config::NameOf(id));
  // The marker is set after the deletions, so a run that stops before this point repeats them at a
  // later bind.
  try {
    PlayerPrefs::SetInt(kRetiredMarker, 1);
    PlayerPrefs::Save();
  } catch (const engine::PlayerPrefsError& e) {
    // The deletions are in effect for this run; the next run retires the keys again.
    engine::Debug::LogWarning(std::string("Old preference keys retired for this run only: ") +
                              e.what());
  }
}

// What to do about a file error on the save file or its folder.
std::string Advice(const engine::FileError& e, const char* otherwise) {
  // When the file itself was refused, a hint about permissions or free space would mislead, so the
  // caller's text is replaced.
  return e.refused() ? "; the file was left as it is" : otherwise;
}

// The save file's text; nullopt when there is none yet. Clears a stale temporary file first,
// so that a leftover in the way is reported now rather than at every later save.
std::optional<std::string> ReadSaveFile(const std::string& path) {
  engine::FileSystem& files = engine::FileSystem::Current();
  try {
    files.RemoveStaleTemporary(path);
    return files.ReadFile(path, engine::FileSystem::Links::Refuse);
  } catch (const engine::FileError& e) {
    throw IoError(std::string("Save file could not be read (") + e.what() + ")" +
                  Advice(e, "; check the permissions of the data directory"));
  }
}

// Writes a checked document to the bound file, then makes it current.
void WriteAndInstall(Json next) {
  try {
    engine::FileSystem::Current().ReplaceAtomically(*g_binding.path, CompactWriter::Write(next));
  } catch (const engine::FileError& e) {
    throw IoError(std::string("Save file could not be written (") + e.what() + ")" +
                  Advice(e, "; check free space and permissions of the data directory"));
  }
  // Reached only when the replacement did not throw, so memory never runs ahead of the file.
  g_binding.data = std::make_shared<const Json>(std::move(next));
}

}  // namespace

// The bytes are hashed as given, without trimming or case folding, so "A1" and "a1" lead Bind to
// different save files.
std::string LumenSave::Digest(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available from OpenSSL");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so byte 0x4F becomes "4f".
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0xF]);
  }
  return hex;
}

Json LumenSave::Empty(const std::string& owner) { return ProfileDocument::Empty(owner); }

void LumenSave::Bind(const std::string& user) {
  if (user.empty()) throw InvalidDataError("Missing profile owner");
  std::string owner = Digest(user);
  // An empty optional never equals a string, so the first bind always goes on, while a repeated
  // one costs no file access.
  if (owner == g_binding.owner) return;
  std::string path;
  try {
    path = engine::Paths::CreateDataDirectory("profiles") + "/" + owner + ".json";
  } catch (const engine::FileError& e) {
    throw IoError(std::string("Save folder could not be created (") + e.what() +
                  "); check the permissions of the data directory");
  }
  std::optional<std::string> text = ReadSaveFile(path);
  Json document = text ? Parse(*text, owner, /*allowEmpty=*/false) : Empty(owner);
  // Runs only after the document has loaded, so an unreadable or invalid save file throws before
  // any old key is deleted.
  RetireOldPreferenceKeys();
  g_binding.path = std::move(path);
  g_binding.owner = std::move(owner);
  g_binding.data = std::make_shared<const Json>(std::move(document));
}

// Documents already handed out by Data stay alive through their own shared pointers.
void LumenSave::Unbind() {
  g_binding.owner.reset();
  g_binding.data.reset();
  g_binding.path.reset();
}

Json LumenSave::Parse(std::string_view json, const std::string& owner, bool allowEmpty) {
  return ProfileDocument::Parse(json, owner, allowEmpty);
}

bool LumenSave::HasProgress(const Json& data) { return ProfileDocument::HasProgress(data); }

void LumenSave::Commit(Json next) {
  if (!g_binding.path)
    throw std::logic_error("LumenSave::Commit needs a bound player; call LumenSave::Bind first");
  ProfileDocument::Validate(next, *g_binding.owner);
  WriteAndInstall(std::move(next));
}

void LumenSave::Apply(Json next) {
  // The destructor clears the flag on every way out, including a throw from Commit; a flag left
  // set would make later calls to Set drop their values.
  struct Projection {
    Projection() { g_binding.projecting = true; }
    ~Projection() { g_binding.projecting = false; }
  } projection;
  Commit(std::move(next));
  // The reloads must follow the commit because they read the current document. The gain of 0 keeps
  // a balance from the cloud from being announced as coins won.
  Config::GetCurrLevel();
  Config::GetLevelStar();
  Config::PublishCoin(Config::GetCoin(), 0);
}

// A device clock that was set back still gives a rising stamp: a held 5000 with the clock at 4000
// yields 5001.
std::int64_t LumenSave::WalletTime(const Json& data) {
  return ProfileDocument::NextWalletAt(data, engine::Clock::UtcNowMilliseconds());
}

int LumenSave::GetInt(const std::string& key, int fallback) {
  if (!g_binding.data) return fallback;
  // The const operator[] inserts nothing and needs the key to exist, so a document made current
  // must hold "progress".
  const Json& progress = (*g_binding.data)["progress"];
  auto it = progress.find(key);
  // The library counts unsigned numbers as integers too; text and a floating-point 3.0 give the
  // fallback.
  if (it == progress.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

std::optional<std::string> LumenSave::GetString(const std::string& key) {
  if (!g_binding.data) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
  }
  const Json& progress = (*g_binding.data)["progress"];
  auto it = progress.find(key);
  if (it == progress.end()) return std::nullopt;
  // Values that are not text come back as their JSON form, so a stored 120 reads as "120".
  return it->is_string() ? it->get<std::string>() : it->dump();
}

bool LumenSave::HasKey(const std::string& key) {
  if (!g_binding.data) return engine::PlayerPrefs::HasKey(key);
  return (*g_binding.data)["progress"].contains(key);
}

void LumenSave::Set(const std::string& key, const Json& value) {
  ProfileDocument::CheckProgressValue(key, value);
  if (!g_binding.data || g_binding.projecting) return;
  const Json& progress = (*g_binding.data)["progress"];
  // An unchanged value costs no disk write, no new wallet stamp and no cloud request.
  if (auto it = progress.find(key); it != progress.end() && *it == value) return;
  Json copy = *g_binding.data;
  copy["progress"][key] = value;
  // The copy still carries the old stamp here, which WalletTime needs in order to go past it.
  if (key == "coin") copy["walletAt"] = WalletTime(copy);
  // The current document is valid and the one changed value was checked above, so the full
  // check of Commit is not needed.
  WriteAndInstall(std::move(copy));
  // Comes after the write, so a failed write throws without asking for a cloud save.
  RequestCloudSave(key == "CURR_LEVEL" ? "level_complete" : "progress");
}

std::optional<std::string> LumenSave::Owner() { return g_binding.owner; }

std::shared_ptr<const Json> LumenSave::Data() { return g_binding.data; }

std::shared_ptr<const Json> LumenSave::Progress() {
  if (!g_binding.data) return nullptr;
  // This shared pointer points at the member but owns the whole document, so it stays valid after
  // a later commit or Unbind.
  return std::shared_ptr<const Json>(g_binding.data, &(*g_binding.data)["progress"]);
}

std::optional<std::string> LumenSave::Path() { return g_binding.path; }

bool LumenSave::Projecting() { return g_binding.projecting; }

}  // namespace game
