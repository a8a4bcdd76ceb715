// Fuzzes the bridge's tolerant JSON reader: no input may crash it, and whatever it reads must
// write compact text that reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk_bridge/bridge/PurchaseResult.h"
#include "sdk_bridge/json/JSONObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string written = sdk_bridge::JSONObject(text).ToString();
  if (sdk_bridge::JSONObject(written).ToString() != written) std::abort();
  sdk_bridge::PurchaseResult::Parse(text);
  return 0;
}
