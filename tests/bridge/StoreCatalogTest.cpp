// Store-catalogue requests: one proxy per request, answers matched by request id, the proxy let
// go once an answer was delivered.

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Debug.h"
#include "engine/java/JavaProxy.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

// Follows catalogue answers from the Java side back to the C++ callback. A test makes a request,
// reads its id from the scripted Java object and answers by request index and id. An accepted
// answer waits until app.Step() delivers it on the main thread, where `record` appends it to
// `answers`. The count of live proxies, taken before a request, shows whether the callback was let
// go afterwards.
class StoreCatalogTest : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
  }

  /// Answers request `index` from a Java thread with the given id and text.
  void Answer(int index, const std::string& requestId, engine::JavaValue resultJson) {
    // The scripted call hands back the text of an exception that the callback threw, so nullopt
    // means that nothing was thrown.
    EXPECT_EQ(
        Scripted().Call<std::optional<std::string>>("answerCatalog", index, requestId, resultJson),
        std::nullopt);
  }

  std::vector<std::string> answers;
  StoreCatalogCompleted record = [this](const std::string& json) { answers.push_back(json); };
};

TEST_F(StoreCatalogTest, OnlyTheAnswerWithTheRequestsIdIsDelivered) {
  OrbitSdkBridge::RequestStoreCatalog(record);
  ASSERT_EQ(Scripted().Call<int>("catalogRequestCount"), 1);
  std::string id = Scripted().Call<std::string>("catalogRequestId", 0);
  // regex_match has to cover the whole id: exactly 32 lower-case hex digits, without hyphens.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;

  // Index 0 picks the right proxy, so the foreign id alone is the reason for dropping this answer.
  // The request stays open for the real one below.
  Answer(0, "someone-else", R"({"httpStatus":200})");
  app.Step();
  EXPECT_TRUE(answers.empty());

  Answer(0, id, R"({"httpStatus":200,"code":0})");
  EXPECT_TRUE(answers.empty()) << "delivered on the main thread, not in the Java call";
  app.Step();
  EXPECT_EQ(answers, (std::vector<std::string>{R"({"httpStatus":200,"code":0})"}));
}

TEST_F(StoreCatalogTest, ADeliveredAnswerLetsTheCallbackGoAndLaterAnswersAreDroppedQuietly) {
  std::size_t live = engine::JavaProxy::LiveCount();
  OrbitSdkBridge::RequestStoreCatalog(record);
  std::string id = Scripted().Call<std::string>("catalogRequestId", 0);
  // Answer() fails the test if the callback threw into the Java thread.
  Answer(0, id, R"({"revision":1})");
  Answer(0, "someone-else", R"({"revision":9})");
  Answer(0, id, R"({"revision":2})");  // before the first was delivered: delivered too
  app.Step();
  EXPECT_EQ(engine::JavaProxy::LiveCount(), live) << "the answered callback is let go";
  // The id is right, but the step above has already delivered and ended the request, so revision 3
  // never reaches `answers`.
  Answer(0, id, R"({"revision":3})");
  app.Step();
  EXPECT_EQ(answers, (std::vector<std::string>{R"({"revision":1})", R"({"revision":2})"}));
}

TEST_F(StoreCatalogTest, ThousandsOfShopVisitsKeepNoCallbackOnceAnswered) {
  std::size_t live = engine::JavaProxy::LiveCount();
  constexpr int kVisits = 10000;
  for (int visit = 0; visit < kVisits; ++visit) {
    OrbitSdkBridge::RequestStoreCatalog(record);
    // Each pass makes one request, so the visit number is also the request's index.
    Scripted().Call("answerCatalogHere", visit,
                    Scripted().Call<std::string>("catalogRequestId", visit), "{}");
    app.Step();
    ASSERT_EQ(engine::JavaProxy::LiveCount(), live) << "visit " << visit;
  }
  EXPECT_EQ(answers.size(), std::size_t{kVisits});
}

TEST_F(StoreCatalogTest, AnAnswerAfterItsBridgeObjectWasRetiredIsDroppedQuietly) {
  OrbitSdkBridge::RequestStoreCatalog(record);
  // Taken before the reset, so that the late answer goes through the old object and not through
  // the one in use after the second Initialize.
  engine::JavaObject retired = Scripted();
  std::string id = retired.Call<std::string>("catalogRequestId", 0);
  OrbitSdkBridge::ResetForColdStart();
  ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
  EXPECT_EQ(retired.Call<std::optional<std::string>>("answerCatalog", 0, id, "{}"), std::nullopt);
  app.Step();
  EXPECT_TRUE(answers.empty());
}

TEST_F(StoreCatalogTest, NullOrEmptyAnswersArriveAsAnEmptyObject) {
  OrbitSdkBridge::RequestStoreCatalog(record);
  OrbitSdkBridge::RequestStoreCatalog(record);
  // An empty callback is allowed: its answer is accepted without effect, which is why three
  // answers leave only two entries.
  OrbitSdkBridge::RequestStoreCatalog({});
  Answer(0, Scripted().Call<std::string>("catalogRequestId", 0), nullptr);
  Answer(1, Scripted().Call<std::string>("catalogRequestId", 1), "");
  Answer(2, Scripted().Call<std::string>("catalogRequestId", 2), "{}");
  app.Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"{}", "{}"}));
  EXPECT_NE(Scripted().Call<std::string>("catalogRequestId", 0),
            Scripted().Call<std::string>("catalogRequestId", 1));
}

TEST_F(StoreCatalogTest, AFailedJavaRequestIsAnsweredNotReadyOnALaterFrame) {
  engine::ScopedLogCapture log;
  Scripted().Call("setFailure", "requestStoreCatalog", "store offline");
  OrbitSdkBridge::RequestStoreCatalog(record);
  EXPECT_TRUE(log.Contains(
      "[OrbitSDK] requestStoreCatalog failed: java.lang.IllegalStateException: store offline",
      engine::LogLevel::Error));
  // The error is logged during the request itself, but the callback has to wait for the next step,
  // so a caller is never called back from inside its own request.
  EXPECT_TRUE(answers.empty());
  app.Step();
  EXPECT_EQ(answers,
            (std::vector<std::string>{std::string(OrbitSdkBridge::StoreCatalogNotReadyJson)}));
}

}  // namespace
}  // namespace sdk_bridge
