/*
 * Turns SDK text into a JSON object and reads members from it without throwing on a missing or
 * unexpected one. Parse reports bad text as std::invalid_argument, which TryParse turns into
 * nullopt; the readers share Member for the lookup.
 */
#include "game/services/SdkPayload.h"

#include <stdexcept>

namespace game {
namespace {

const Json* Member(const Json& payload, std::string_view name) {
  // A payload that is an array or a plain value has no named members, so it reads as absent.
  if (!payload.is_object()) return nullptr;
  auto it = payload.find(name);
  return it == payload.end() ? nullptr : &*it;
}

}  // namespace

Json SdkPayload::Parse(std::string_view json) {
  // The parser reports each value's depth; refusing deep text here keeps every later copy
  // and write of the value (which recurse) shallow.
  Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // This throws std::invalid_argument, not a Json::exception, so it passes the catch below with
    // its own message intact.
    if (depth > kMaxDepth)
      throw std::invalid_argument("JSON nested more than " + std::to_string(kMaxDepth) +
                                  " levels deep");
    return true;
  };
  Json value;
  try {
    value = Json::parse(json.begin(), json.end(), limitDepth);
  } catch (const Json::exception& e) {
    throw std::invalid_argument(std::string("not JSON: ") + e.what());
  }
  if (!value.is_object()) throw std::invalid_argument("not a JSON object");
  return value;
}

std::optional<Json> SdkPayload::TryParse(std::string_view json) {
  try {
    return Parse(json);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

std::optional<std::string> SdkPayload::Text(const Json& payload, std::string_view name) {
  const Json* member = Member(payload, name);
  if (!member) return std::nullopt;
  if (member->is_string()) return member->get<std::string>();
  // The number 300 comes back as "300", so callers can treat numeric and string ids alike.
  if (member->is_number()) return member->dump();
  return std::nullopt;
}

std::optional<std::string> SdkPayload::RewardText(const Json& payload, std::string_view name) {
  const Json* member = Member(payload, name);
  if (member && member->is_structured()) return member->dump();
  return Text(payload, name);
}

bool SdkPayload::IsTrue(const Json& payload, std::string_view name) {
  const Json* member = Member(payload, name);
  // The string "true" and the number 1 both give false.
  return member && member->is_boolean() && member->get<bool>();
}

Json SdkPayload::ValueOrNull(const Json& payload, std::string_view name) {
  const Json* member = Member(payload, name);
  return member ? *member : Json();
}

}  // namespace game
