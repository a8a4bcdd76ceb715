#pragma once
// Identifiers for requests and orders that must not repeat across processes or devices.

#include <string>

namespace sdk_bridge {

/// A random (version 4) GUID as 32 lower-case hexadecimal digits. Throws std::runtime_error
/// when the system gives no random bytes.
std::string NewRandomGuid();

}  // namespace sdk_bridge
