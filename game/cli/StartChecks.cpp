/*
 * Checks the paths given at start and reads the automation script, turning each problem it finds
 * into a StartRefusal with exit status 2. The filesystem queries are given an error_code, so a
 * query that fails at the system level answers false instead of throwing. The three entry points
 * share no state and can be called in any order.
 */
#include "game/cli/StartChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

// Scripts are a few hundred lines; a file far bigger (or endless, like /dev/zero) is not one.
constexpr std::size_t kMaxScriptBytes = 1 << 20;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::optional<StartRefusal> CheckOutputFile(const std::string& flag, const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec))
    return StartRefusal{2, flag + " " + Quoted(path) + " is a folder; name a file in it"};
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as "shot.png" has an empty parent path, which stands for the current folder.
  if (folder.empty()) folder = ".";
  if (!fs::exists(folder, ec))
    return StartRefusal{2, flag + " " + Quoted(path) + ": there is no folder " +
                               Quoted(folder.string()) + "; create it first"};
  if (!fs::is_directory(folder, ec))
    return StartRefusal{
        2, flag + " " + Quoted(path) + ": " + Quoted(folder.string()) + " is not a folder"};
  // Creating a file takes both rights on the folder: write to add the entry and execute to reach
  // it.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return StartRefusal{2, flag + " " + Quoted(path) + ": cannot write in " +
                               Quoted(folder.string()) + " (" + std::strerror(errno) + ")"};
  return std::nullopt;
}

std::optional<StartRefusal> PrepareDataFolder(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_directory(path, ec))
    return StartRefusal{2, "the data folder " + Quoted(path) +
                               " is a file, not a folder; pass --data-dir with a folder"};
  // create_directories also returns false, with no error, when the folder turns out to exist
  // already. So a false result counts as a failure only if ec is set.
  if (!fs::is_directory(path, ec) && !fs::create_directories(path, ec) && ec)
    return StartRefusal{2, "cannot create the data folder " + Quoted(path) + ": " + ec.message()};
  return std::nullopt;
}

std::variant<std::vector<engine::ScriptCommand>, StartRefusal> LoadScript(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec))
    return StartRefusal{2, "--script " + Quoted(path) + " is a folder, not a script file"};
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return StartRefusal{2, "cannot read the script " + Quoted(path) + ": " + std::strerror(errno)};
  std::string text;
  // Asking for one byte more than the limit tells a file of exactly 1048576 bytes, which passes,
  // from a longer one, without reading the rest of an endless file.
  text.resize(kMaxScriptBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes)
    return StartRefusal{2, "the script " + Quoted(path) + " is over 1 MB; is it a script?"};
  auto parsed = engine::ParseScript(text);
  if (auto* error = std::get_if<engine::ScriptError>(&parsed))
    return StartRefusal{2, path + ":" + std::to_string(error->line) + ": " + error->message, true};
  return std::get<std::vector<engine::ScriptCommand>>(std::move(parsed));
}

}  // namespace game
