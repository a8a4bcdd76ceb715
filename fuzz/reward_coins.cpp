// Fuzzes the reward reader: any text is worth a number of coins that is never negative.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Debug.h"
#include "game/profile/RewardReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (game::RewardReader::Coins(text) < 0) std::abort();
  return 0;
}
