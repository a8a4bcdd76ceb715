#pragma once
// The check of the shipped prototype levels, shared by the tool and the tests.

#include <string>
#include <vector>

namespace protolevels {

/// The least share of random deals the plain player must clear.
inline constexpr double kMinClearRate = 0.9;

/// Every problem of DIR/Level1.json … Level20.json, one line each; empty when all are sound.
std::vector<std::string> CheckLevelFiles(const std::string& dir);

}  // namespace protolevels
