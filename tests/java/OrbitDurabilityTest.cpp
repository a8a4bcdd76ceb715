// The stand-in SDK's own files under damage and in hostile shapes, through real JNI: a file it
// cannot use is kept aside untouched and never overwritten, what it still held is recovered (a
// verified purchase is delivered again), and every write reaches the disk before it counts.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <map>

#include "JavaTestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaProxy;
using engine::JavaValue;
using javatest::Event;
using javatest::EventRecorder;
using json = nlohmann::json;

json Config() {
  return json::parse(R"({
    "schemaVersion": 1,
    "cloud": {"saveDelayMs": 0},
    "payments": {"outcome": "approve", "sheetMs": 0},
    "products": [{"productId": "coins_300", "rewardJson": {"1": 5}}],
    "giftCodes": [{"code": "ORCHARD100", "rewardJson": {"1": 100}}]
  })");
}

// A host snapshot that is whatever the test last set; cloud copies never replace it.
class FixedSnapshot : public JavaProxy {
 public:
  explicit FixedSnapshot(std::string text)
      : JavaProxy({"org.orchardtrio.orbit.OrbitBridge$HostSnapshotProvider"}),
        text_(std::move(text)) {
    On("buildSnapshot", [this](const JavaArgs&) { return JavaValue(text_); });
    On("migrateSnapshot", [](const JavaArgs& a) { return JavaValue(a.at(0).As<std::string>()); });
    On("hasPersistableData",
       [](const JavaArgs& a) { return JavaValue(a.at(0).As<std::string>() != "{}"); });
    On("tryApplySnapshot", [](const JavaArgs&) { return JavaValue(false); });
    On("applySnapshot", [](const JavaArgs&) { return JavaValue(); });
  }

 private:
  std::string text_;  // set before the bridge sees the object, read only afterwards
};

// What a file (or whatever stands at its path) was: its kind and, for a regular file, its bytes.
struct Shape {
  fs::file_type type = fs::file_type::not_found;
  std::string bytes;
  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const fs::path& path) {
  Shape shape{fs::symlink_status(path).type(), ""};
  if (shape.type == fs::file_type::regular) shape.bytes = javatest::ReadFile(path);
  return shape;
}

// Every "<name>.damaged-…" file next to `path`.
std::vector<fs::path> KeptAside(const fs::path& path) {
  std::vector<fs::path> found;
  if (!fs::exists(path.parent_path())) return found;
  const std::string prefix = path.filename().string() + ".damaged-";
  for (const auto& entry : fs::directory_iterator(path.parent_path()))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  return found;
}

// The steps of the tables below are written against this fixture, so its members are public.
class OrbitDurabilityTest : public ::testing::Test {
 public:
  // A fresh bridge over the same data directory: what the next start of the game sees.
  void Start(std::shared_ptr<JavaProxy> snapshots = {}) {
    events = std::make_shared<EventRecorder>(javatest::kHostEventListener);
    bridge = JavaObject(javatest::kBridgeClass);
    bridge.Call("attachHost", events->Object());
    bridge.Call("initialize", JavaObject::New(javatest::kActivityClass, dir.Path().string()),
                Config().dump());
    snapshotProvider = std::move(snapshots);  // Java calls it only while it lives here
    if (snapshotProvider) bridge.Call("setSnapshotProvider", snapshotProvider->Object());
  }

  std::string Bootstrap() {
    bridge.Call("bootstrap");
    return Next("BootstrapReady").payload.value("userId", "");
  }

  Event Next(const std::string& name) {
    auto event = events->WaitFor(name);
    EXPECT_TRUE(event) << "no " << name;
    return event.value_or(Event{});
  }

  // Waits until the SDK's thread has run everything queued so far.
  void Drain() {
    bridge.Call("redeemCode", "");
    Next("RedeemResult");
  }

  std::string Purchase() {
    EXPECT_TRUE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-" + Id()));
    return Next("PurchaseVerified").payload.value("transactionKey", "");
  }

  json Redeem(const std::string& code) {
    bridge.Call("redeemCode", code);
    return Next("RedeemResult").payload;
  }

  long Count(const std::string& name) {
    auto names = events->Names();
    return std::count(names.begin(), names.end(), name);
  }

  fs::path Sdk(const std::string& file) const { return dir.Path() / "orbit-sdk" / file; }

  std::string Id() { return std::to_string(++ids); }

  javatest::TempDir dir;
  std::shared_ptr<EventRecorder> events;
  std::shared_ptr<JavaProxy> snapshotProvider;
  JavaObject bridge;
  int ids = 0;
};

// One SDK file: a session that writes it, and what the next start must still do with it.
struct SdkFile {
  const char* name;
  std::function<fs::path(OrbitDurabilityTest&)> prepare;  // answers the file's path
  // Runs the next start; `recoverable` tells whether the damage left the entries whole.
  std::function<void(OrbitDurabilityTest&, bool recoverable)> check;
};

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  bool recoverable;  // whether every entry of the file is still whole afterwards
};

// Where the link case moves the file it links to: outside the file's own folder.
fs::path Elsewhere(const fs::path& path) {
  return path.parent_path().parent_path() / ("elsewhere-" + path.filename().string());
}

// One byte that is not UTF-8, two bytes before the end (inside the last entry's frame).
void InsertInvalidByte(const fs::path& path) {
  std::string text = javatest::ReadFile(path);
  text.insert(text.size() - 2, "\xFF");
  javatest::WriteFile(path, text);
}

// A member nested deeper than any reader of the SDK accepts, after every real member.
void NestTooDeep(const fs::path& path) {
  std::string text = javatest::ReadFile(path);
  text.insert(text.size() - 1, ",\"deep\":" + std::string(300, '[') + std::string(300, ']'));
  javatest::WriteFile(path, text);
}

const Damage kDamages[] = {
    {"truncated by one byte", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 1); },
     true},
    {"invalid UTF-8", InsertInvalidByte, true},
    {"nested too deep", NestTooDeep, true},
    {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }, false},
    {"a folder",
     [](const fs::path& p) {
       fs::remove(p);
       fs::create_directories(p / "inside");
     },
     false},
    {"a FIFO",
     [](const fs::path& p) {
       fs::remove(p);
       ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
     },
     false},
    {"a link to its own copy elsewhere",
     [](const fs::path& p) {
       fs::rename(p, Elsewhere(p));
       fs::create_symlink(Elsewhere(p), p);
     },
     false},
    {"over 16 MB", [](const fs::path& p) { fs::resize_file(p, (std::uintmax_t{16} << 20) + 1); },
     false},
};

const SdkFile kFiles[] = {
    {"purchases.json",
     [](OrbitDurabilityTest& t) {
       t.Start();
       t.Bootstrap();
       t.bridge.Call("finishPurchase", t.Purchase(), true);
       t.Next("PurchaseFinished");
       t.bridge.Call("finishPurchase", t.Purchase(), false);  // verified, never granted
       t.Next("PurchaseFinished");
       return t.Sdk("purchases.json");
     },
     [](OrbitDurabilityTest& t, bool recoverable) {
       t.Start();
       t.Bootstrap();
       if (recoverable) {
         Event again = t.Next("PurchaseVerified");
         EXPECT_EQ(again.payload["clientPurchaseId"], "cp-2");
         EXPECT_EQ(again.payload["redelivered"], true);
       }
       t.Drain();
       t.Purchase();  // the ledger takes new entries beside the recovered ones
       json ledger = json::parse(javatest::ReadFile(t.Sdk("purchases.json")));
       EXPECT_EQ(ledger["transactions"].size(), recoverable ? 3u : 1u) << ledger.dump();
     }},
    {"redeemed.json",
     [](OrbitDurabilityTest& t) {
       t.Start();
       t.Bootstrap();
       EXPECT_EQ(t.Redeem("ORCHARD100")["ok"], true);
       return t.Sdk("redeemed.json");
     },
     [](OrbitDurabilityTest& t, bool recoverable) {
       t.Start();
       t.Bootstrap();
       EXPECT_EQ(t.Redeem("ORCHARD100")["ok"], !recoverable);  // used once already
     }},
    {"sync.json",
     [](OrbitDurabilityTest& t) {
       t.Start(std::make_shared<FixedSnapshot>(R"({"coins":5})"));
       t.Bootstrap();
       t.Drain();
       return t.Sdk("sync.json");
     },
     [](OrbitDurabilityTest& t, bool) {
       t.Start(std::make_shared<FixedSnapshot>(R"({"coins":5})"));
       std::string user = t.Bootstrap();
       t.Drain();
       json sync = json::parse(javatest::ReadFile(t.Sdk("sync.json")));
       EXPECT_EQ(sync[user]["revision"], 1) << sync.dump();
     }},
    {"cloud copy",
     [](OrbitDurabilityTest& t) {
       t.Start(std::make_shared<FixedSnapshot>(R"({"coins":5})"));
       std::string user = t.Bootstrap();
       t.Drain();
       return t.Sdk("cloud/" + user + ".json");
     },
     [](OrbitDurabilityTest& t, bool) {
       t.Start(std::make_shared<FixedSnapshot>(R"({"coins":6})"));
       std::string user = t.Bootstrap();
       t.Drain();
       json copy = json::parse(javatest::ReadFile(t.Sdk("cloud/" + user + ".json")));
       EXPECT_EQ(copy["revision"], 2);  // never below a revision already handed out
       EXPECT_EQ(copy["data"], R"({"coins":6})");
     }},
    {"account.json",
     [](OrbitDurabilityTest& t) {
       t.Start();
       t.Bootstrap();
       return t.Sdk("account.json");
     },
     [](OrbitDurabilityTest& t, bool) {
       t.Start();
       std::string user = t.Bootstrap();
       EXPECT_EQ(json::parse(javatest::ReadFile(t.Sdk("account.json")))["userId"], user);
     }},
};

TEST_F(OrbitDurabilityTest, ADamagedFileIsKeptAsideUntouchedAndWhatItHeldIsRecovered) {
  for (const SdkFile& file : kFiles) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(file.name) + ", " + damage.name);
      fs::remove_all(dir.Path());
      fs::create_directories(dir.Path());
      ids = 0;
      const fs::path path = file.prepare(*this);
      const std::string account = javatest::ReadFile(Sdk("account.json"));
      const fs::path elsewhere = Elsewhere(path);
      damage.apply(path);
      const Shape damaged = ShapeOf(path);
      const Shape linked = ShapeOf(elsewhere);

      testing::internal::CaptureStderr();
      file.check(*this, damage.recoverable);
      Drain();
      const std::string log = testing::internal::GetCapturedStderr();

      std::vector<fs::path> aside = KeptAside(path);
      ASSERT_EQ(aside.size(), 1u) << log;
      EXPECT_TRUE(ShapeOf(aside[0]) == damaged);
      EXPECT_TRUE(ShapeOf(elsewhere) == linked);  // a link is moved, never followed
      EXPECT_NE(log.find(path.string() + " "), std::string::npos) << log;
      EXPECT_NE(log.find("kept as " + aside[0].filename().string()), std::string::npos) << log;
      if (file.name == std::string("account.json")) {
        std::string user = bridge.Call<std::string>("getUserId");
        EXPECT_EQ(account.find("\"" + user + "\"") != std::string::npos, damage.recoverable)
            << "signed in as " << user << ", the old file: " << account;
      }
    }
  }
}

TEST_F(OrbitDurabilityTest, AnAccountWithoutAValidUserIdIsKeptAsideBeforeANewGuestSignsIn) {
  for (const char* text : {R"({"userId":12})", R"({"userId":"../escape"})", "[]"}) {
    SCOPED_TRACE(text);
    fs::remove_all(dir.Path());
    javatest::WriteFile(Sdk("account.json"), text);
    testing::internal::CaptureStderr();
    Start();
    std::string user = Bootstrap();
    const std::string log = testing::internal::GetCapturedStderr();
    std::vector<fs::path> aside = KeptAside(Sdk("account.json"));
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log.find(Sdk("account.json").string() + " "), std::string::npos) << log;
    EXPECT_EQ(javatest::ReadFile(aside[0]), text);
    EXPECT_EQ(json::parse(javatest::ReadFile(Sdk("account.json")))["userId"], user);
  }
}

// What stands at "<file>.tmp" when the SDK writes: a link is replaced, never written through;
// an empty folder is cleared; a folder with files in it stops the write with a line naming it.
TEST_F(OrbitDurabilityTest, AWriteNeverGoesThroughALinkAndReportsAFolderInTheWay) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& temporary)> place;
    bool written;
  };
  const fs::path outside = dir.Path() / "outside.txt";
  const Case cases[] = {
      {"a link to an outside file",
       [&](const fs::path& t) {
         javatest::WriteFile(outside, "not the SDK's");
         fs::create_symlink(outside, t);
       },
       true},
      {"an empty folder", [](const fs::path& t) { fs::create_directory(t); }, true},
      {"a folder with files in it",
       [](const fs::path& t) { javatest::WriteFile(t / "keep", "mine"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Sdk(""));
    Start();
    Bootstrap();
    Purchase();
    const std::string before = javatest::ReadFile(Sdk("purchases.json"));
    const fs::path temporary = Sdk("purchases.json.tmp");
    c.place(temporary);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-next"));
    Drain();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Count("PurchaseVerified"), c.written ? 2 : 1) << log;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Sdk("purchases.json"))));
    json ledger = json::parse(javatest::ReadFile(Sdk("purchases.json")));
    EXPECT_EQ(ledger["transactions"].size(), c.written ? 2u : 1u);
    if (!c.written) {
      EXPECT_EQ(javatest::ReadFile(Sdk("purchases.json")), before);
      EXPECT_EQ(javatest::ReadFile(temporary / "keep"), "mine");
      EXPECT_NE(log.find(temporary.string() + " is a folder with files in it"), std::string::npos)
          << log;
    }
  }
  EXPECT_EQ(javatest::ReadFile(outside), "not the SDK's");
}

// Telemetry is appended, not replaced; a FIFO (which would block the append) or a link in its
// place is kept aside and a new file begun.
TEST_F(OrbitDurabilityTest, TelemetryNeverAppendsToAFifoOrThroughALink) {
  const fs::path outside = dir.Path() / "outside.txt";
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to an outside file",
       [&](const fs::path& p) {
         javatest::WriteFile(outside, "not the SDK's");
         fs::create_symlink(outside, p);
       }},
  };
  for (const auto& [name, place] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(Sdk(""));
    fs::create_directories(Sdk(""));
    place(Sdk("telemetry.jsonl"));
    const auto kind = fs::symlink_status(Sdk("telemetry.jsonl")).type();
    Start();
    testing::internal::CaptureStderr();
    bridge.Call("trackEvent", "level_start", R"({"level":1})");
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(javatest::ReadFile(Sdk("telemetry.jsonl")),
              "{\"name\":\"level_start\",\"properties\":{\"level\":1}}\n");
    std::vector<fs::path> aside = KeptAside(Sdk("telemetry.jsonl"));
    ASSERT_EQ(aside.size(), 1u) << log;
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), kind);
    EXPECT_NE(log.find(Sdk("telemetry.jsonl").string() + " "), std::string::npos) << log;
  }
  EXPECT_EQ(javatest::ReadFile(outside), "not the SDK's");
}

// A revision at the largest integer still loads; the upload that would need the next one is
// refused with a clear reason and changes nothing.
TEST_F(OrbitDurabilityTest, ACloudRevisionAtItsLargestValueLoadsButRefusesTheNextUpload) {
  Start(std::make_shared<FixedSnapshot>(R"({"coins":5})"));
  std::string user = Bootstrap();
  Drain();
  const std::string copy =
      json({{"userId", user}, {"revision", INT64_MAX}, {"savedAt", 1}, {"data", R"({"coins":7})"}})
          .dump();
  javatest::WriteFile(Sdk("cloud/" + user + ".json"), copy);
  javatest::WriteFile(Sdk("sync.json"), json({{user, {{"revision", INT64_MAX}}}}).dump());

  Start(std::make_shared<FixedSnapshot>(R"({"coins":6})"));
  Bootstrap();
  Next("CloudSyncStateChanged");  // started
  Event failed = Next("CloudSyncStateChanged");
  EXPECT_EQ(failed.payload["state"], "failed");
  EXPECT_NE(failed.payload.value("message", "").find("largest"), std::string::npos)
      << failed.payload.dump();
  EXPECT_EQ(javatest::ReadFile(Sdk("cloud/" + user + ".json")), copy);
  EXPECT_EQ(bridge.Call<std::string>("getCachedRemoteSnapshot"), R"({"coins":7})");
}

// Signs in, buys, redeems, saves to the cloud, accepts the legal texts and tracks an event.
// Answers every file the SDK keeps; each reads back as JSON (the telemetry as JSON lines).
std::vector<fs::path> RunASessionThatWritesEveryFile(OrbitDurabilityTest& t) {
  t.Start(std::make_shared<FixedSnapshot>(R"({"coins":5})"));
  std::string user = t.Bootstrap();
  t.bridge.Call("finishPurchase", t.Purchase(), true);
  t.Next("PurchaseFinished");
  t.Redeem("ORCHARD100");
  t.bridge.Call("acceptLegalDocuments");
  t.bridge.Call("trackEvent", "level_start", R"({"level":1})");
  t.Drain();
  std::vector<fs::path> files;
  for (const char* name :
       {"account.json", "purchases.json", "redeemed.json", "sync.json", "legal.json"})
    files.push_back(t.Sdk(name));
  files.push_back(t.Sdk("cloud/" + user + ".json"));
  files.push_back(t.Sdk("telemetry.jsonl"));
  return files;
}

TEST_F(OrbitDurabilityTest, ASessionWritesEveryFileTheSdkKeeps) {
  for (const fs::path& file : RunASessionThatWritesEveryFile(*this)) {
    SCOPED_TRACE(file.string());
    EXPECT_TRUE(
        json::accept(javatest::ReadFile(file).substr(0, javatest::ReadFile(file).find('\n'))));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  }
}

// The file and folder paths strace shows for one system call: quoted arguments and the paths
// it prints for descriptors ("fsync(12</a/b>)").
std::vector<std::string> PathsIn(const std::string& line) {
  std::vector<std::string> paths;
  for (std::size_t at = 0; at < line.size(); ++at) {
    char open = line[at];
    if (open != '"' && open != '<') continue;
    std::size_t end = line.find(open == '"' ? '"' : '>', at + 1);
    if (end == std::string::npos) break;
    if (line[at + 1] == '/') paths.push_back(line.substr(at + 1, end - at - 1));
    at = end;
  }
  return paths;
}

// The real system calls, seen by strace: each file is synced before it is renamed into place,
// and its folder is synced after the rename; the appended telemetry is synced too.
TEST_F(OrbitDurabilityTest, EveryWriteIsSyncedBeforeItsRenameAndItsFolderAfter) {
  const fs::path log = dir.Path() / "strace.log";
  const std::string self = fs::read_symlink("/proc/self/exe");
  std::vector<std::string> args = {
      "strace",
      "-f",
      "-y",
      "-qq",
      "--seccomp-bpf",
      "-o",
      log,
      "-e",
      "trace=fsync,fdatasync,rename,renameat,renameat2",
      self,
      "--gtest_filter=OrbitDurabilityTest.ASessionWritesEveryFileTheSdkKeeps"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const fs::path output = dir.Path() / "child.out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  int spawned = posix_spawnp(&child, "strace", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == ENOENT) GTEST_SKIP() << "strace is not installed; scripts/deps installs it";
  ASSERT_EQ(spawned, 0) << std::strerror(spawned);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string childOutput = javatest::ReadFile(output);
  if (childOutput.find("Operation not permitted") != std::string::npos && !fs::exists(log))
    GTEST_SKIP() << "this machine does not allow tracing: " << childOutput;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << childOutput;
  ASSERT_NE(childOutput.find("[  PASSED  ] 1 test"), std::string::npos) << childOutput;

  // Per thread: the files synced since its last rename, and that rename while its folder is
  // still to be synced.
  struct Thread {
    std::vector<std::string> synced;
    std::optional<fs::path> renamed;
  };
  std::map<std::string, Thread> threads;
  std::vector<std::string> renamedFiles, syncedFiles, faults;
  std::istringstream lines(javatest::ReadFile(log));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("resumed>") != std::string::npos) continue;
    Thread& thread = threads[line.substr(0, line.find(' '))];
    std::vector<std::string> paths = PathsIn(line);
    if (line.find("sync(") != std::string::npos && paths.size() == 1) {
      syncedFiles.push_back(paths[0]);
      thread.synced.push_back(paths[0]);
      if (thread.renamed && thread.renamed->parent_path() == paths[0]) thread.renamed.reset();
    } else if (line.find("rename") != std::string::npos && paths.size() >= 2 &&
               paths[0].find("/orbit-sdk/") != std::string::npos) {
      const std::string from = paths[paths.size() - 2], to = paths.back();
      renamedFiles.push_back(fs::path(to).filename());
      if (thread.renamed) faults.push_back(thread.renamed->string() + ": folder not synced");
      if (from != to + ".tmp") faults.push_back(to + ": renamed from " + from);
      if (std::find(thread.synced.begin(), thread.synced.end(), from) == thread.synced.end())
        faults.push_back(to + ": not synced before its rename");
      thread.synced.clear();
      thread.renamed = to;
    }
  }
  for (const auto& [id, thread] : threads)
    if (thread.renamed) faults.push_back(thread.renamed->string() + ": folder not synced");
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  for (const char* name :
       {"account.json", "purchases.json", "redeemed.json", "sync.json", "legal.json"})
    EXPECT_NE(std::find(renamedFiles.begin(), renamedFiles.end(), name), renamedFiles.end())
        << name;
  EXPECT_TRUE(std::any_of(renamedFiles.begin(), renamedFiles.end(), [](const std::string& f) {
    return f.rfind("guest-", 0) == 0;
  })) << "no cloud copy was written";
  EXPECT_TRUE(std::any_of(syncedFiles.begin(), syncedFiles.end(), [](const std::string& p) {
    return p.ends_with("/orbit-sdk/telemetry.jsonl");
  }));
}

}  // namespace
