#pragma once
// UIAnimationData: a named animation preset, shared by the elements that play it. Presets are
// data: JSON files under the assets' "ui/animations/" folder, loaded by name.
//
//   { "kind": "show",                         // show | hide | punch | state
//     "move":   { "enabled": true, "startDelay": 0, "duration": 0.3, "ease": "OutBack",
//                 "from": [0, -300, 0], "to": [0, 0, 0] },
//     "scale":  { "enabled": true, "duration": 0.25, "from": [0.5, 0.5, 1], "to": [1, 1, 1] },
//     "fade":   { "enabled": true, "duration": 0.2, "from": 0, "to": 1 },
//     "rotate": { "enabled": false } }
//
// Punch parts take "to" (the strength), "vibrato" and "elasticity". A missing part is
// disabled; a missing field keeps its default (see UIAnimationPart). Vectors may have two or
// three numbers (z defaults to 0, or to 1 for scale).

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui/animation/UIAnimation.h"

namespace engine {

/// A preset that is not valid; the message names the preset and the field.
class UIAnimationFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UIAnimationData {
 public:
  std::string name;
  UIAnimation animation;

  /// Reads a preset from its JSON document; `name` is used in error messages. Throws
  /// UIAnimationFormatError.
  static UIAnimationData FromJson(const nlohmann::json& json, std::string name);
  /// Loads "ui/animations/<name>" from the assets. Returns null (and logs an error naming the
  /// path and the problem) when it is missing or invalid. Main thread.
  static std::shared_ptr<const UIAnimationData> Load(std::string_view name);
};

}  // namespace engine
