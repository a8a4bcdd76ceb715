// The coin catalogue: which documents are read, how the built-in and cached catalogues are
// loaded, and the store fetch with its retries.

#include "engine/io/PlayerPrefs.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

// A store answer with one pack: reward key 1 carries the coins, here 1200. It names no price,
// which has to come from the built-in catalogue.
constexpr const char* kRemote =
    R"({"revision":3,"iap":[{"productId":"coins_1000","icon":"coins2","rewards":{"1":1200}}]})";

// Wraps the members of one pack in a catalogue without a revision, which is the form the built-in
// catalogue takes.
std::string Pack(const std::string& members) { return R"({"iap":[{)" + members + "}]}"; }

class CoinCatalogTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    PurchaserManager::Load();  // the shipped catalogue
  }
  // Gives just the verdict: the version and offers that were read are dropped, and nothing is
  // published.
  bool Reads(const std::string& json, bool remote) {
    int version = 0;
    std::vector<CoinOffer> offers;
    return PurchaserManager::TryReadCatalog(json, remote, version, offers);
  }
  // Answers the request at a zero-based index. The request's id is looked up first and sent along,
  // so the reply is matched to the fetch that asked for it.
  void Answer(int index, const std::string& envelope) {
    Scripted().Call("answerCatalog", index, Scripted().Call<std::string>("catalogRequestId", index),
                    envelope);
  }
  int Requests() { return Scripted().Call<int>("catalogRequestCount"); }
};

TEST_F(CoinCatalogTest, TheShippedCatalogueSellsTheSdksProducts) {
  // The built-in catalogue stands at -1, below the lowest revision a store may send, 0, so a first
  // valid store answer counts as newer.
  ASSERT_EQ(PurchaserManager::Revision(), -1);
  std::vector<std::string> ids;
  for (const CoinOffer& offer : PurchaserManager::Offers()) ids.push_back(offer.ProductId());
  EXPECT_EQ(ids, (std::vector<std::string>{"coins_300", "coins_1000", "coins_2500", "coins_6000",
                                           "coins_15000"}));
  EXPECT_EQ(PurchaserManager::Offers()[0], CoinOffer("coins_300", "$0.99", "coins1", 300));
}

TEST_F(CoinCatalogTest, TheSdkConfigurationSellsExactlyTheBuiltInProductsAtTheirPrices) {
  std::ifstream in(ORCHARD_SOURCE_DIR "/assets/StreamingAssets/config/orbsdk_direct_config.json");
  nlohmann::json config = nlohmann::json::parse(in);
  // Both sides become sorted maps, so the order of products doesn't matter, while a missing
  // product, an extra one or a price written differently fails the comparison.
  std::map<std::string, std::string> sdk;
  for (const auto& product : config["products"]) sdk[product["productId"]] = product["price"];
  EXPECT_EQ(sdk, (std::map<std::string, std::string>(PurchaserManager::localPrices()->begin(),
                                                     PurchaserManager::localPrices()->end())));
  EXPECT_TRUE(PurchaserManager::Apply(config["catalog"].dump()))
      << "the SDK's own store revision is one the game accepts";
}

TEST_F(CoinCatalogTest, OneBadPackRefusesTheWholeCatalogue) {
  // The members of a valid pack, without braces, so that cases can append a price or repeat the
  // pack.
  const std::string ok = R"("productId":"coins_300","icon":"coins1","rewards":{"1":5})";
  struct Case {
    std::string json;
    bool remote;
    bool valid;
  };
  // The two forms have opposite needs. A built-in pack must have a price with a dollar sign and
  // two decimals, and a store catalogue must have a whole, non-negative revision that fits an int;
  // 2147483648 is one too many. An empty pack list is valid. The substr(1) drops Pack's opening
  // brace so that the revision joins the same object. The case with the same pack twice shows that
  // a repeated product id refuses the catalogue.
  for (
      const Case& c : std::vector<Case>{
          {Pack(ok + R"(,"priceUsd":"$1.99")"), false, true},
          {Pack(ok + R"(,"priceUsd":"$1.9")"), false, false},
          {Pack(ok + R"(,"priceUsd":"1.99")"), false, false},
          {Pack(ok + R"(,"priceUsd":"$1.999")"), false, false},
          {Pack(ok), false, false},
          {R"({"revision":0,"iap":[]})", true, true},
          {R"({"revision":2,)" + Pack(ok).substr(1), true, true},
          {Pack(ok), true, false},
          {R"({"revision":-1,"iap":[]})", true, false},
          {R"({"revision":"2","iap":[]})", true, false},
          {R"({"revision":2147483648,"iap":[]})", true, false},
          {R"({"revision":1.0,"iap":[]})", true, false},
          {R"({"revision":1,"iap":{}})", true, false},
          {R"({"revision":1,"iap":[{"productId":"coins_300","icon":"coins0","rewards":{"1":5}}]})",
           true, false},
          {R"({"revision":1,"iap":[{"productId":"coins_300","icon":"coins10","rewards":{"1":5}}]})",
           true, false},
          {R"({"revision":1,"iap":[{"productId":"coins_300","icon":"coins1","rewards":{"1":"50"}}]})",
           true, false},
          {R"({"revision":1,"iap":[{"productId":"coins_300","icon":"coins1","rewards":{"1":0}}]})",
           true, false},
          {R"({"revision":1,"iap":[{"productId":"coins_300","icon":"coins1","rewards":{"1":5,"2":1}}]})",
           true, false},
          {R"({"revision":1,"iap":[{"productId":"coins_999","icon":"coins1","rewards":{"1":5}}]})",
           true, false},
          {R"({"revision":1,"iap":[{"productId":" ","icon":"coins1","rewards":{"1":5}}]})", true,
           false},
          {R"({"revision":1,"iap":[{)" + ok + "},{" + ok + "}]}", true, false},
          {R"({"revision":1,"iap":[7]})", true, false},
          {"   ", true, false},
          {"[1]", true, false},
      }) {
    EXPECT_EQ(Reads(c.json, c.remote), c.valid)
        << c.json << (c.remote ? " (remote)" : " (built-in)");
  }
}

TEST_F(CoinCatalogTest, OnlyANewerRevisionIsPublishedAndTheCacheSurvivesARestart) {
  int changes = 0;
  PurchaserManager::CatalogChanged.Add([&] { ++changes; });
  EXPECT_TRUE(PurchaserManager::Apply(kRemote));
  EXPECT_EQ(PurchaserManager::Revision(), 3);
  EXPECT_EQ(PurchaserManager::Offers()[0], CoinOffer("coins_1000", "$2.99", "coins2", 1200))
      << "the price comes from the built-in catalogue";
  // The result of Apply says whether the catalogue was valid, not whether it was published:
  // revision 2 returns true, yet revision 3 stays and the change count remains 1.
  EXPECT_TRUE(PurchaserManager::Apply(R"({"revision":2,"iap":[]})")) << "valid, not newer";
  EXPECT_EQ(PurchaserManager::Revision(), 3);
  EXPECT_EQ(changes, 1);

  PurchaserManager::Load();  // an in-process restart without a cache keeps revision 3
  EXPECT_EQ(PurchaserManager::Revision(), 3);
  engine::PlayerPrefs::SetString(PurchaserManager::Cache, kRemote);
  // Puts the revision back to -1 first. Otherwise the 3 still in memory would satisfy the last
  // check even if Load ignored the cache.
  PurchaserManager::Publish({}, -1);
  PurchaserManager::Load();
  EXPECT_EQ(PurchaserManager::Revision(), 3) << "the cached revision is applied at start";
}

TEST_F(CoinCatalogTest, ServerErrorsAreRetriedOneAndTwoSecondsApart) {
  // Starting the session sends the first catalogue request by itself, which is why one is already
  // counted before anything is answered.
  StartReady();
  const std::string unavailable = R"({"httpStatus":503,"code":503,"data":{},"error_code":"X"})";
  ASSERT_EQ(Requests(), 1);
  Answer(0, unavailable);
  // Each wait is checked from both sides: nothing new at 0.9 s and a request by 1.1 s, then
  // nothing at 1.9 s and a request by 2.1 s after the second failure.
  app.StepSeconds(0.9);
  EXPECT_EQ(Requests(), 1);
  app.StepSeconds(0.2);
  ASSERT_EQ(Requests(), 2);
  Answer(1, unavailable);
  app.StepSeconds(1.9);
  EXPECT_EQ(Requests(), 2);
  app.StepSeconds(0.2);
  ASSERT_EQ(Requests(), 3);
  Answer(2, unavailable);
  // Five seconds is longer than the 4 s a further doubling of the wait would give, so a fourth
  // attempt would have shown up.
  app.StepSeconds(5);
  EXPECT_EQ(Requests(), 3) << "three attempts at most";
  EXPECT_EQ(PurchaserManager::Revision(), -1);
}

TEST_F(CoinCatalogTest, AnAcceptedRevisionIsCachedAndOtherAnswersEndTheFetch) {
  LumenSdk& session = StartReady();
  Answer(0, std::string(sdk_bridge::OrbitSdkBridge::StoreCatalogNotReadyJson));
  // Four seconds outlasts both retry waits of 1 s and 2 s, so the unchanged count means the fetch
  // has ended and is not merely waiting.
  app.StepSeconds(4);
  EXPECT_EQ(Requests(), 1) << "not ready: no retry";

  // An ended fetch doesn't block a later one: the same session can ask again.
  session.RefreshCatalog();
  ASSERT_EQ(Requests(), 2);
  Answer(1, std::string(R"({"httpStatus":200,"code":0,"message":"ok","error_code":"","data":)") +
                kRemote + "}");
  app.Step(2);
  EXPECT_EQ(PurchaserManager::Revision(), 3);
  // The cache holds the data object without its envelope. The expected text goes through
  // ordered_json because plain json sorts its keys and would put iap before revision.
  EXPECT_EQ(engine::PlayerPrefs::GetString(PurchaserManager::Cache),
            nlohmann::ordered_json::parse(kRemote).dump());

  // A fetch answered after sign-out is ignored.
  session.RefreshCatalog();
  ASSERT_EQ(Requests(), 3);
  // The scripted SDK is held from before the sign-out, so its open request can still be answered
  // afterwards.
  engine::JavaObject oldSdk = Scripted();
  session.Logout();
  app.Step();
  // Revision 9 is newer than 3 and its catalogue is valid, so it would be published if the late
  // answer were still listened to.
  oldSdk.Call(
      "answerCatalog", 2, oldSdk.Call<std::string>("catalogRequestId", 2),
      std::string(R"({"httpStatus":200,"code":0,"error_code":"","data":{"revision":9,"iap":[]}})"));
  app.Step(2);
  EXPECT_EQ(PurchaserManager::Revision(), 3);
}

}  // namespace
}  // namespace game
