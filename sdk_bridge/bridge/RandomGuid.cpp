/*
 * Formats 16 bytes from OpenSSL's generator as hexadecimal, after overwriting six bits.
 */
#include "sdk_bridge/bridge/RandomGuid.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace sdk_bridge {

std::string NewRandomGuid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1)
    throw std::runtime_error("no random bytes for a new identifier");
  // Sets the version: 0xAB becomes 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  // Sets the variant: 0xFF becomes 0xBF, so digit 17 is 8, 9, a or b.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 0xF];
  }
  return id;
}

}  // namespace sdk_bridge
