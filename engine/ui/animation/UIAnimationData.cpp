/*
 * Turns preset JSON into UIAnimationData. Load fetches the document and hands it to FromJson,
 * which settles the kind and then has ParsePart read each part over its default values. Format
 * errors are raised through Fail as exceptions: direct callers of FromJson receive them, while
 * Load logs them and returns null.
 */
#include "engine/ui/animation/UIAnimationData.h"

#include <array>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// The names a preset may use, matched exactly, including case; ParseEase also lists them in its
// error message. Keep the stated size equal to the number of entries, since a missing entry would
// leave a null name to compare with.
constexpr std::array<std::pair<Ease, const char*>, 9> kEaseNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::OutBounce, "OutBounce"},
}};

constexpr std::array<std::pair<UIAnimationKind, const char*>, 4> kKindNames{{
    {UIAnimationKind::Show, "show"},
    {UIAnimationKind::Hide, "hide"},
    {UIAnimationKind::Punch, "punch"},
    {UIAnimationKind::State, "state"},
}};

// Being noreturn lets ParseEase end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& preset, const std::string& what) {
  throw UIAnimationFormatError("UI animation preset '" + preset + "': " + what);
}

float Number(const nlohmann::json& j, const std::string& preset, const std::string& field) {
  if (!j.is_number()) Fail(preset, "'" + field + "' must be a number");
  return j.get<float>();
}

// defaultZ fills in for a missing third number: [0.5, 0.5] becomes (0.5, 0.5, 1) for scale, and
// gets z 0 for move and rotate.
Vec3 Vector(const nlohmann::json& j, float defaultZ, const std::string& preset,
            const std::string& field) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    Fail(preset, "'" + field + "' must be an array of two or three numbers");
  Vec3 v{Number(j[0], preset, field), Number(j[1], preset, field), defaultZ};
  if (j.size() == 3) v.z = Number(j[2], preset, field);
  return v;
}

Ease ParseEase(const nlohmann::json& j, const std::string& preset, const std::string& field) {
  if (j.is_string())
    for (auto [ease, name] : kEaseNames)
      if (j.get<std::string>() == name) return ease;
  // Reached for an unknown name and for a value that is not a string, so both get the list of
  // valid names.
  std::string names;
  for (auto [ease, name] : kEaseNames) names += std::string(names.empty() ? "" : ", ") + name;
  Fail(preset, "'" + field + "' must be one of " + names);
}

template <class T>
UIAnimationPart<T> ParsePart(const nlohmann::json& doc, const char* key, float defaultZ,
                             const std::string& preset) {
  UIAnimationPart<T> part;
  // The contains tests here and below must come before the lookups, because operator[] on a const
  // JSON object requires the key to exist.
  if (!doc.contains(key)) return part;
  const nlohmann::json& j = doc[key];
  std::string at = std::string(key) + ".";
  if (!j.is_object()) Fail(preset, "'" + std::string(key) + "' must be an object");
  // A part that gives values but leaves out "enabled" stays disabled.
  if (j.contains("enabled")) {
    if (!j["enabled"].is_boolean()) Fail(preset, "'" + at + "enabled' must be true or false");
    part.enabled = j["enabled"].get<bool>();
  }
  if (j.contains("startDelay")) part.startDelay = Number(j["startDelay"], preset, at + "startDelay");
  if (j.contains("duration")) part.duration = Number(j["duration"], preset, at + "duration");
  // Checked once both are read; a field left out has a default that passes. Zero is accepted.
  if (part.startDelay < 0 || part.duration < 0)
    Fail(preset, "'" + at + "startDelay' and '" + at + "duration' must not be negative");
  if (j.contains("ease")) part.ease = ParseEase(j["ease"], preset, at + "ease");
  // A fraction is cut off, so 10.7 becomes 10.
  if (j.contains("vibrato")) part.vibrato = static_cast<int>(Number(j["vibrato"], preset, at + "vibrato"));
  if (j.contains("elasticity")) part.elasticity = Number(j["elasticity"], preset, at + "elasticity");
  for (const char* end : {"from", "to"}) {
    if (!j.contains(end)) continue;
    // One loop body serves both ends; the part's type decides at compile time whether a plain
    // number (fade) or a vector is read.
    T& value = std::string(end) == "from" ? part.from : part.to;
    if constexpr (std::is_same_v<T, float>)
      value = Number(j[end], preset, at + end);
    else
      value = Vector(j[end], defaultZ, preset, at + end);
  }
  return part;
}

}  // namespace

UIAnimationData UIAnimationData::FromJson(const nlohmann::json& json, std::string name) {
  if (!json.is_object()) Fail(name, "the document must be a JSON object");
  UIAnimationData data;
  // The name has been moved from here on, so later errors must use data.name.
  data.name = std::move(name);
  if (!json.contains("kind") || !json["kind"].is_string())
    Fail(data.name, "'kind' must be one of show, hide, punch, state");
  // The kind defaults to Show, so without this flag an unknown kind would pass as a show
  // animation.
  bool known = false;
  for (auto [kind, kindName] : kKindNames)
    if (json["kind"].get<std::string>() == kindName) {
      data.animation.kind = kind;
      known = true;
    }
  if (!known) Fail(data.name, "'kind' must be one of show, hide, punch, state");
  data.animation.move = ParsePart<Vec3>(json, "move", 0, data.name);
  data.animation.rotate = ParsePart<Vec3>(json, "rotate", 0, data.name);
  // Scale values are factors, so an omitted z must be 1 to leave that axis unchanged.
  data.animation.scale = ParsePart<Vec3>(json, "scale", 1, data.name);
  data.animation.fade = ParsePart<float>(json, "fade", 0, data.name);
  return data;
}

std::shared_ptr<const UIAnimationData> UIAnimationData::Load(std::string_view name) {
  std::string path = "ui/animations/" + std::string(name);
  std::optional<nlohmann::json> json = Resources::LoadJson(path);
  if (!json) return nullptr;
  try {
    return std::make_shared<const UIAnimationData>(FromJson(*json, std::string(name)));
  } catch (const UIAnimationFormatError& e) {
    Debug::LogError(std::string(e.what()) + " (" + path + ")");
    return nullptr;
  }
}

}  // namespace engine
