// Every file of the public JSON parsing test suite: none may crash the reader, every file the
// standard accepts must read to the value nlohmann reads, and whatever is read must write text
// that reads back to itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {
namespace {

namespace fs = std::filesystem;

const fs::path kSuite = fs::path(ORCHARD_SOURCE_DIR) / "../shared/testdata/JSONTestSuite/test_parsing";

// Binary mode keeps each byte as it stands, which matters here because some suite files hold
// invalid text on purpose. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Empty when equal, else the path of the first difference.
std::string Difference(const JSONObject& ours, const nlohmann::json& theirs, const std::string& at) {
  // Captures the path so that each message names the place, as in "$.a[1]: expected null".
  auto differs = [&](const std::string& what) { return at + ": " + what; };
  switch (theirs.type()) {
    case nlohmann::json::value_t::null:
      return ours.IsNull() ? "" : differs("expected null");
    case nlohmann::json::value_t::boolean:
      return ours.IsBool() && ours.b() == theirs.get<bool>() ? "" : differs("expected a bool");
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      // nlohmann splits numbers into three kinds, while our value is compared as one double, so
      // 123 matches as 123.0. The comparison is exact, without a tolerance, so both parsers must
      // round to the same double.
      return ours.IsNumber() && ours.n() == theirs.get<double>()
                 ? ""
                 : differs("expected the number " + theirs.dump());
    case nlohmann::json::value_t::string:
      return ours.IsString() && ours.str() == theirs.get<std::string>()
                 ? ""
                 : differs("expected the string " + theirs.dump());
    case nlohmann::json::value_t::array: {
      // The size check comes first so that the loop's indexes are valid in both arrays.
      if (!ours.IsArray() || ours.Count() != static_cast<int>(theirs.size()))
        return differs("expected an array of " + std::to_string(theirs.size()));
      for (int k = 0; k < ours.Count(); ++k) {
        std::string inner = Difference(*ours[k], theirs[static_cast<std::size_t>(k)],
                                       at + "[" + std::to_string(k) + "]");
        if (!inner.empty()) return inner;
      }
      return "";
    }
    case nlohmann::json::value_t::object: {
      // The loop below looks up only the keys of theirs, so this count is what catches an extra
      // member in ours.
      if (!ours.IsObject() || ours.Count() != static_cast<int>(theirs.size()))
        return differs("expected an object of " + std::to_string(theirs.size()));
      for (const auto& [key, value] : theirs.items()) {
        // The empty key is stored but, by design, not reachable by item.
        if (key.empty()) continue;
        // A null pointer means that the key is absent. A member whose value is JSON null is a
        // different case, compared by the recursive call.
        JSONObject::Ptr member = ours[key];
        if (!member) return differs("missing member " + key);
        std::string inner = Difference(*member, value, at + "." + key);
        if (!inner.empty()) return inner;
      }
      return "";
    }
    default:
      return differs("unexpected kind");
  }
}

class JSONTestSuiteTest : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so directory_iterator is not given a
    // missing directory.
    if (!fs::is_directory(kSuite))
      GTEST_SKIP() << "JSONTestSuite not found at " << kSuite << "; put shared/testdata beside the project";
  }
};

TEST_F(JSONTestSuiteTest, AcceptedFilesReadLikeNlohmann) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(kSuite)) {
    std::string name = entry.path().filename().string();
    // The suite puts the verdict in the file name: y_ must be accepted, n_ must be refused and i_
    // is left to the parser.
    if (!name.starts_with("y_")) continue;
    std::string text = ReadFile(entry.path());
    nlohmann::json theirs = nlohmann::json::parse(text);
    EXPECT_EQ(Difference(JSONObject(text), theirs, "$"), "") << name;
    ++checked;
  }
  // Without this count an empty or partly copied directory would pass, as the loop would have
  // nothing to compare.
  EXPECT_GT(checked, 90) << "the suite looks incomplete";
}

TEST_F(JSONTestSuiteTest, EveryFileReadsAndWritesStably) {
  for (const auto& entry : fs::directory_iterator(kSuite)) {
    // The first write may differ from the file, for example in spacing. Only the second write is
    // held to the first.
    std::string written = JSONObject(ReadFile(entry.path())).ToString();
    EXPECT_EQ(JSONObject(written).ToString(), written) << entry.path().filename();
  }
}

}  // namespace
}  // namespace sdk_bridge
