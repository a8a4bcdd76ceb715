// Fuzzes the save-file reader. A document it accepts must be written exactly as the JSON
// library writes it, read back unchanged, its progress check must not fail, and its next wallet
// stamp must be later than the one it holds or refused (only at the largest stamp).

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Debug.h"
#include "game/profile/CompactWriter.h"
#include "game/profile/ProfileDocument.h"
#include "game/profile/ProfileErrors.h"

namespace {

// The owner digest of "fuzz" (SHA-256), which the seed documents carry.
constexpr const char* kOwner = "93850b707585e404e4951a3ddc1f05a34b3d4f5fc081d616f46d8a2e8f1c8e68";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Any JSON value (small enough for dump's recursion) is written exactly as dump() writes it.
  if (size <= 4096) {
    game::Json any = game::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!any.is_discarded() && game::CompactWriter::Write(any) != any.dump()) std::abort();
  }
  bool allowEmpty = size % 2 == 1;
  game::Json document;
  try {
    document = game::ProfileDocument::Parse(text, kOwner, allowEmpty);
  } catch (const game::InvalidDataError&) {
    return 0;
  }
  std::string written = game::CompactWriter::Write(document);
  if (written != document.dump()) std::abort();
  game::Json reread = game::ProfileDocument::Parse(written, kOwner, false);
  if (reread != document) std::abort();
  game::ProfileDocument::HasProgress(document);
  const std::int64_t stamp = document.at("walletAt").get<std::int64_t>();
  try {
    if (game::ProfileDocument::NextWalletAt(document, 0) <= stamp) std::abort();
  } catch (const game::InvalidDataError&) {
    if (stamp != INT64_MAX) std::abort();
  }
  return 0;
}
