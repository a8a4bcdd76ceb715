// LumenSdk: fetching the coin catalogue from the store, with retries for server and network
// errors, and caching the accepted revision in the preferences.

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/LumenSdk.h"
#include "game/services/PurchaserManager.h"
#include "game/services/SdkPayload.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"

namespace game {
namespace {

constexpr int kAttempts = 3;

// The integer of an integer token that fits 32 bits.
std::optional<std::int32_t> Int32(const Json& envelope, const char* name) {
  auto it = envelope.find(name);
  if (it == envelope.end() || !it->is_number_integer()) return std::nullopt;
  // Unsigned tokens are read as 64-bit unsigned first: 18446744073709551615 read as signed would
  // turn into -1 and pass the range check. 2147483648 is one too many and gives nothing.
  if (it->is_number_unsigned()) {
    auto value = it->get<std::uint64_t>();
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  auto value = it->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// A missing "code" gives an empty optional, which does not equal 0, so such an answer is no
// success.
bool IsSuccess(const Json& envelope, int httpStatus) {
  auto errorCode = envelope.find("error_code");
  auto data = envelope.find("data");
  return httpStatus >= 200 && httpStatus <= 299 && Int32(envelope, "code") == 0 &&
         errorCode != envelope.end() && *errorCode == "" && data != envelope.end() &&
         data->is_object();
}

void CacheCatalog(const std::string& text) {
  try {
    engine::PlayerPrefs::SetString(PurchaserManager::Cache, text);
    engine::PlayerPrefs::Save();
  } catch (const engine::PlayerPrefsError& e) {
    // A failed write costs only the stored copy; the catalogue already applied stays in use.
    engine::Debug::LogWarning(std::string("Store catalog could not be cached: ") + e.what());
  }
}

}  // namespace

void LumenSdk::RefreshCatalog() {
  if (!ready_ || fetching_) return;
  StartCoroutine(FetchCatalog());
}

engine::Coroutine LumenSdk::FetchCatalog() {
  fetching_ = true;
  lastFetch_ = static_cast<float>(engine::Time::realtimeSinceStartup());
  const std::int32_t generation = generation_;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Shared with the callback, which may still come after this coroutine was stopped and its
    // locals are gone.
    auto reply = std::make_shared<std::optional<std::string>>();
    engine::Ref<LumenSdk> self(this);
    // Only the first answer counts, and only for the live session of the same generation.
    sdk_bridge::OrbitSdkBridge::RequestStoreCatalog(
        [self, generation, reply](const std::string& answer) {
          LumenSdk* session = self.get();
          if (session && session == Instance.get() && !session->closing_ &&
              session->generation_ == generation && !*reply)
            *reply = answer;
        });
    while (!*reply) co_await engine::NextFrame();
    std::optional<Json> envelope = SdkPayload::TryParse(**reply);
    // An unreadable answer, or one without an integer status, ends the fetch without a retry.
    if (!envelope) break;
    std::optional<std::int32_t> httpStatus = Int32(*envelope, "httpStatus");
    if (!httpStatus) break;
    if (IsSuccess(*envelope, *httpStatus)) {
      int before = PurchaserManager::Revision();
      std::string data = (*envelope)["data"].dump();
      // A catalogue that leaves the revision unchanged is not written again.
      if (PurchaserManager::Apply(data) && PurchaserManager::Revision() != before)
        CacheCatalog(data);
    }
    auto errorCode = envelope->find("error_code");
    bool networkError =
        *httpStatus == 0 && errorCode != envelope->end() && *errorCode == "NETWORK_ERROR";
    // Status 500 and above, or 0 with NETWORK_ERROR, is tried again; a 404 or a success ends the
    // loop. The last attempt leaves without waiting.
    if (!(*httpStatus >= 500 || networkError) || attempt == kAttempts - 1) break;
    // Waits 1 second after the first attempt and 2 after the second.
    co_await engine::WaitForSecondsRealtime(static_cast<float>(1 << attempt));
  }
  fetching_ = false;
}

}  // namespace game
