#pragma once
// The JSON value type of the profile: member order kept as inserted; integer, unsigned and
// floating-point numbers kept apart, so "is an integer" tests are exact.

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::ordered_json;

}  // namespace game
