/*
 * Converts levels between JSON and LevelLayout. Reading descends through small typed readers that
 * each receive the path of their value, and the first misfit leaves the whole read by an exception
 * from Fail. Writing goes through one ordered document, built by Ordered, from which both the JSON
 * value and the file text are made.
 */
#include "game/levels/LevelFile.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game::levels {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Never returns, so callers can use a value straight after the test that guards it.
[[noreturn]] void Fail(const std::string& member, const std::string& problem) {
  throw LevelFormatError("Level file: \"" + member + "\" " + problem);
}

// Returns a reference into `object`, which must outlive it. `where` is the parent's path: "stats"
// and "deals" are reported as "stats.deals", while an empty `where` leaves the bare name.
const Json& Member(const Json& object, const char* name, const std::string& where) {
  auto it = object.find(name);
  std::string at = where.empty() ? name : where + "." + name;
  if (it == object.end()) Fail(at, "is missing");
  return *it;
}

// A number written with a decimal point is refused even when it is whole, such as 5.0, because the
// parser stores it as a float.
int Int(const Json& value, const std::string& at) {
  if (!value.is_number_integer()) Fail(at, "must be an integer, not " + value.dump());
  // Read wide first, so that 4294967297 fails the range test instead of being cut down to 1.
  auto wide = value.get<long long>();
  if (wide < -1000000 || wide > 1000000) Fail(at, "is out of range: " + value.dump());
  return static_cast<int>(wide);
}

float Number(const Json& value, const std::string& at) {
  if (!value.is_number()) Fail(at, "must be a number, not " + value.dump());
  return value.get<float>();
}

// Reads a list of exactly N entries; a shorter or longer one is refused, not padded or cut. The
// element type picks the reader, so int lists also get Int's range test.
template <typename T, std::size_t N>
std::array<T, N> Fixed(const Json& value, const std::string& at) {
  if (!value.is_array() || value.size() != N)
    Fail(at, "must be a list of " + std::to_string(N) + " numbers, not " + value.dump());
  std::array<T, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    std::string item = at + "[" + std::to_string(i) + "]";
    if constexpr (std::is_same_v<T, int>)
      out[i] = Int(value[i], item);
    else
      out[i] = Number(value[i], item);
  }
  return out;
}

const Json& Array(const Json& value, const std::string& at) {
  if (!value.is_array()) Fail(at, "must be a list, not " + value.dump());
  return value;
}

LevelLayer ReadLayer(const Json& data, const std::string& at) {
  if (!data.is_object()) Fail(at, "must be an object with \"name\", \"offset\" and \"cells\"");
  LevelLayer layer;
  const Json& name = Member(data, "name", at);
  if (!name.is_string()) Fail(at + ".name", "must be a string, not " + name.dump());
  layer.name = name.get<std::string>();
  layer.offset = Fixed<float, 2>(Member(data, "offset", at), at + ".offset");
  const Json& cells = Array(Member(data, "cells", at), at + ".cells");
  layer.cells.reserve(cells.size());
  // Paths grow with the depth: a bad x in the sixth cell of the third layer is reported as
  // "layers[2].cells[5][0]".
  for (std::size_t i = 0; i < cells.size(); ++i)
    layer.cells.push_back(Fixed<int, 2>(cells[i], at + ".cells[" + std::to_string(i) + "]"));
  return layer;
}

LevelConfig ReadConfig(const Json& data) {
  if (!data.is_object()) Fail("config", "must be an object, not " + data.dump());
  LevelConfig config;
  // A missing member keeps the default that LevelConfig gave the field, but one that is present
  // must have the right type, so null is refused. The field's own type chooses between a single
  // number and a list of four.
  auto optional = [&](const char* name, auto& field) {
    auto it = data.find(name);
    if (it == data.end()) return;
    using Field = std::decay_t<decltype(field)>;
    std::string at = std::string("config.") + name;
    if constexpr (std::is_same_v<Field, float>)
      field = Number(*it, at);
    else
      field = Fixed<typename Field::value_type, 4>(*it, at);
  };
  optional("timeA", config.timeA);
  optional("listScrore_Stars", config.listScrore_Stars);
  optional("listRewards_CoinValue", config.listRewards_CoinValue);
  optional("listXReward_Value", config.listXReward_Value);
  optional("listXReward_Percent", config.listXReward_Percent);
  return config;
}

LevelStats ReadStats(const Json& data) {
  if (!data.is_object()) Fail("stats", "must be an object, not " + data.dump());
  const Json& rate = Member(data, "clearRate", "stats");
  // Read as a double rather than through Number, which would narrow it to float and change a value
  // such as 0.99 when it is written back.
  if (!rate.is_number()) Fail("stats.clearRate", "must be a number, not " + rate.dump());
  LevelStats stats{rate.get<double>(), Int(Member(data, "deals", "stats"), "stats.deals")};
  auto optional = [&](const char* name, double& field) {
    auto it = data.find(name);
    if (it == data.end()) return;
    if (!it->is_number()) Fail(std::string("stats.") + name, "must be a number, not " + it->dump());
    field = it->get<double>();
  };
  optional("rateLow", stats.rateLow);
  optional("rateHigh", stats.rateHigh);
  optional("solvable", stats.solvable);
  optional("unknown", stats.unknown);
  return stats;
}

// A float written by its shortest decimal form, so 0.6f is stored as 0.6 and not as
// 0.60000002384185791.
double Clean(float value) {
  char text[32];
  // to_chars writes no terminator, while strtod needs one; the buffer is far longer than any
  // shortest float text, so there is room for it.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

template <typename T, std::size_t N>
OrderedJson List(const std::array<T, N>& values) {
  OrderedJson out = OrderedJson::array();
  for (T v : values) {
    if constexpr (std::is_same_v<T, float>)
      out.push_back(Clean(v));
    else
      out.push_back(v);
  }
  return out;
}

// ordered_json keeps insertion order, so the order of these assignments is the order of members in
// the file.
OrderedJson Ordered(const LevelLayout& layout) {
  OrderedJson out;
  out["level"] = layout.level;
  out["items"] = layout.items;
  out["position"] = List(layout.position);
  out["scale"] = Clean(layout.scale);
  OrderedJson layers = OrderedJson::array();
  for (const LevelLayer& layer : layout.layers) {
    OrderedJson cells = OrderedJson::array();
    for (const auto& cell : layer.cells) cells.push_back(List(cell));
    layers.push_back({{"name", layer.name}, {"offset", List(layer.offset)}, {"cells", cells}});
  }
  out["layers"] = std::move(layers);
  const LevelConfig& c = layout.config;
  out["config"] = {{"timeA", Clean(c.timeA)},
                   {"listScrore_Stars", List(c.listScrore_Stars)},
                   {"listRewards_CoinValue", List(c.listRewards_CoinValue)},
                   {"listXReward_Value", List(c.listXReward_Value)},
                   {"listXReward_Percent", List(c.listXReward_Percent)}};
  // Writes all six members, so optional ones that were missing when read come back as 0.
  if (layout.stats)
    out["stats"] = {{"clearRate", layout.stats->clearRate}, {"deals", layout.stats->deals},
                    {"rateLow", layout.stats->rateLow},     {"rateHigh", layout.stats->rateHigh},
                    {"solvable", layout.stats->solvable},   {"unknown", layout.stats->unknown}};
  return out;
}

}  // namespace

LevelLayout ReadLevelLayout(const Json& data) {
  if (!data.is_object()) Fail("the document", "must be an object with \"level\" and \"layers\"");
  LevelLayout layout;
  layout.level = Int(Member(data, "level", ""), "level");
  const Json& items = Array(Member(data, "items", ""), "items");
  for (std::size_t i = 0; i < items.size(); ++i)
    layout.items.push_back(Int(items[i], "items[" + std::to_string(i) + "]"));
  layout.position = Fixed<float, 2>(Member(data, "position", ""), "position");
  layout.scale = Number(Member(data, "scale", ""), "scale");
  const Json& layers = Array(Member(data, "layers", ""), "layers");
  for (std::size_t i = 0; i < layers.size(); ++i)
    layout.layers.push_back(ReadLayer(layers[i], "layers[" + std::to_string(i) + "]"));
  if (auto config = data.find("config"); config != data.end()) layout.config = ReadConfig(*config);
  // A null "stats" counts as absent, whereas a null "config" is refused by ReadConfig.
  if (auto stats = data.find("stats"); stats != data.end() && !stats->is_null())
    layout.stats = ReadStats(*stats);
  return layout;
}

LevelLayout LoadLevelFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelFormatError(path + ": cannot be read");
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into this file's own error type.
  Json data = Json::parse(in, nullptr, false);
  if (data.is_discarded()) throw LevelFormatError(path + ": is not valid JSON");
  try {
    return ReadLevelLayout(data);
  } catch (const LevelFormatError& e) {
    // Thrown again only to put the path in front, since the readers know the member but not the
    // file.
    throw LevelFormatError(path + ": " + e.what());
  }
}

// Plain json sorts its members by name, so the order set by Ordered is lost here; FormatLevelFile
// keeps it.
Json WriteLevelLayout(const LevelLayout& layout) { return Json(Ordered(layout)); }

// The outer object is laid out by hand because dump would put everything on one line or spread
// each cell over several. Keys go out unescaped, as they are the fixed names set in Ordered.
std::string FormatLevelFile(const LevelLayout& layout) {
  OrderedJson doc = Ordered(layout);
  std::ostringstream out;
  out << "{";
  // The separator goes before each member and gains its comma after the first, so no comma trails
  // the last one. `between` does the same for layers.
  const char* separator = "\n";
  for (const auto& [key, value] : doc.items()) {
    out << separator << "  \"" << key << "\": ";
    separator = ",\n";
    if (key != "layers") {
      out << value.dump();
      continue;
    }
    out << "[";
    const char* between = "\n";
    for (const OrderedJson& layer : value) {
      out << between << "    " << layer.dump();
      between = ",\n";
    }
    out << "\n  ]";
  }
  out << "\n}\n";
  return out.str();
}

}  // namespace game::levels
