/*
 * Runs the services session from start to sign-out. StartSession builds the persistent object and
 * starts the Boot coroutine, which hands the configuration to the bridge; bridge events then come
 * in through Handle, where the ready event binds the profile and sets ready_, the flag that
 * purchases, catalogue and level telemetry wait for. Failures of boot or binding go through Fail,
 * are drawn by OnGUI and are picked up by Retry according to their kind. Logout sets closing_,
 * signs out, drops hooks, coroutines and profile, and then restarts the process or the session.
 */
#include "game/services/LumenSdk.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/StreamingAssetRequest.h"
#include "engine/render/GUILayout.h"
#include "game/display/FPSDisplay.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileHooks.h"
#include "game/services/ProfileProvider.h"
#include "game/services/PurchaserManager.h"
#include "game/services/SdkPayload.h"
#include "game/session/LevelTelemetry.h"
#include "game/ui/kit/SettingVelaUIButton.h"
#include "game/ui/notices/NotificationPopup.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace game {
namespace {

using engine::Debug;
using sdk_bridge::OrbitSdkBridge;

// Runs a best-effort SDK call: an error is logged as a warning and the caller goes on.
template <class Call>
void BestEffort(std::string_view what, Call call) {
  // Only errors derived from std::exception stop here; anything else still reaches the caller.
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogWarning("[OrbitSDK] " + std::string(what) + " failed: " + e.what());
  }
}

}  // namespace

LumenSdk* LumenSdk::StartSession() {
  if (LumenSdk* live = Instance.get()) return live;
  engine::GameObject* object = engine::GameObject::Create(ObjectName);
  LumenSdk* session = object->AddComponent<LumenSdk>();
  engine::DontDestroyOnLoad(object);
  PurchaserManager::Load();
  sdk_bridge::MainThreadDispatcher::EnsureExists();
  engine::Ref<LumenSdk> self(session);
  // The handler holds a weak handle, so an event that comes after the component is gone does
  // nothing. The token is kept because Unsubscribe needs it.
  session->eventToken_ =
      OrbitSdkBridge::OnEvent().Add([self](const std::string& name, const std::string& json) {
        if (LumenSdk* live = self.get()) live->Handle(name, json);
      });
  // The hooks capture nothing and look the session up through Instance at each call.
  SetCloudSaveHook([](std::string_view reason) { BusinessSave(reason); });
  SetTrackLevelHook([](std::string_view name, int level) { TrackLevel(std::string(name), level); });
  session->bootSequence_ = session->StartCoroutine(session->Boot());
  return session;
}

void LumenSdk::Awake() { Instance.Claim(this); }

void LumenSdk::OnDestroy() {
  Unsubscribe();
  Instance.Release(this);
}

// Runs from Logout and again from OnDestroy; clearing the token makes the second call do nothing.
void LumenSdk::Unsubscribe() {
  if (eventToken_) OrbitSdkBridge::OnEvent().Remove(*eventToken_);
  eventToken_ = std::nullopt;
}

void LumenSdk::ShowNotice(const std::string& text) {
  NotificationPopup::Show(text, NotificationPopup::DefaultOptions);
}

// ---- boot -----------------------------------------------------------------------------------

engine::Coroutine LumenSdk::Boot() {
  // A retry comes through here too, so clearing the last failure hides the overlay while the boot
  // runs.
  startupFailed_ = false;
  failure_ = Failure::None;
  engine::StreamingAssetRequest request = engine::StreamingAssetRequest::Get(
      engine::Paths::StreamingAssetsPath() + ConfigFile, ConfigTimeoutSeconds);
  while (!request.isDone()) co_await engine::NextFrame();
  if (!request.succeeded())
    Debug::LogError("[OrbitSDK] configuration could not be read: " + request.error());
  // The bridge gets a configuration only if the file was read. The result also decides whether
  // pause and quit are passed on to the SDK.
  initialized_ = request.succeeded() && OrbitSdkBridge::Initialize(request.text());
  try {
    if (!initialized_ || !OrbitSdkBridge::InstallBuiltinUi()) {
      Fail(Failure::Boot, StartFailureLabel);
      co_return;
    }
    OrbitSdkBridge::SetSnapshotProvider(std::make_shared<ProfileProvider>(engine::Ref(this)));
    // Returning from here does not make the session ready; that waits for "BootstrapReady" in
    // Handle.
    OrbitSdkBridge::Bootstrap();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[OrbitSDK] start-up failed: ") + e.what());
    Fail(Failure::Boot, StartFailureLabel);
  }
}

// Leaves ready_ as it is: when a later sign-in event fails to bind, it is startupFailed_ that
// keeps CanBuy false.
void LumenSdk::Fail(Failure kind, std::string label) {
  failure_ = kind;
  failureLabel_ = std::move(label);
  startupFailed_ = true;
}

void LumenSdk::Retry() {
  if (!startupFailed_ || closing_) return;
  // The bridge is up already, so the boot is skipped. All the ready steps run, not TryBind alone,
  // because a failed first bind left them undone.
  if (failure_ == Failure::Bind) {
    OnBootstrapReady();
    return;
  }
  // Stopped first, so that two boots never run side by side.
  StopCoroutine(bootSequence_);
  bootSequence_ = StartCoroutine(Boot());
}

void LumenSdk::OnGUI() {
  if (!startupFailed_) return;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // On a 1000 by 2000 screen the area starts at 150, 800 and is 700 wide and 600 high.
  engine::GUILayout::BeginArea({0.15f * width, 0.4f * height, 0.7f * width, 0.3f * height});
  engine::GUILayout::Label(failureLabel_);
  bool retry = engine::GUILayout::Button("Retry");
  bool quit = engine::GUILayout::Button("Quit");
  engine::GUILayout::EndArea();
  // The buttons act only after the area is closed, because Retry changes the state this overlay is
  // drawn from.
  if (retry) Retry();
  if (quit) engine::Application::Quit();
}

// ---- binding and readiness ------------------------------------------------------------------

void LumenSdk::BindProfile(const std::string& user) {
  // Read before Bind replaces it; with no earlier owner there is nothing stale to reload.
  std::optional<std::string> previous = LumenSave::Owner();
  LumenSave::Bind(user);
  // Compared with the new Owner and not with `user`, because the owner is kept as a digest of the
  // user id.
  if (previous && previous != LumenSave::Owner()) {
    // Another account's document is now current: the caches still hold the previous one's.
    Config::GetCurrLevel();
    Config::GetLevelStar();
    Config::PublishCoin(Config::GetCoin(), 0);
  }
}

bool LumenSdk::TryBind() {
  std::string user;
  try {
    user = OrbitSdkBridge::GetUserId();
    if (user.empty()) {
      Debug::LogError("[OrbitSDK] the SDK reports no signed-in user; the profile stays unbound");
      Fail(Failure::Bind, SignInFailureLabel);
      return false;
    }
    BindProfile(user);
  } catch (const std::exception& e) {
    // The save file is only read here, never written, so it stays as it was.
    Debug::LogError(std::string("[OrbitSDK] the saved game could not be loaded: ") + e.what());
    // An empty `user` here means GetUserId itself threw, so the sign-in is to blame; otherwise the
    // bind failed.
    Fail(Failure::Bind, user.empty() ? SignInFailureLabel : SaveFailureLabel);
    return false;
  }
  // Only a bind failure is cleared; a boot failure stays on screen until the boot runs again.
  if (failure_ == Failure::Bind) {
    startupFailed_ = false;
    failure_ = Failure::None;
  }
  return true;
}

void LumenSdk::OnBootstrapReady() {
  if (!TryBind()) return;
  // Must be set before RefreshCatalog, which returns at once without it. AvailabilityChanged comes
  // last, so that listeners see the finished state.
  ready_ = true;
  DeliverPendingReceipts();
  RefreshCatalog();
  PurchaserManager::AvailabilityChanged();
}

// ---- events ---------------------------------------------------------------------------------

void LumenSdk::Handle(const std::string& name, const std::string& json) {
  // Events raised during a sign-out must not touch a profile that is about to be unbound.
  if (closing_) return;
  Json payload = SdkPayload::Parse(json);  // an error reaches the bridge, which logs it
  if (name == "BootstrapReady") {
    OnBootstrapReady();
  } else if (name == "LoginStateChanged") {
    // Binds again without the ready steps, so a sign-in event alone never sets ready_.
    if (SdkPayload::Text(payload, "state") == "signed_in") TryBind();
  } else if (name == "CloudSyncStateChanged") {
    Track("host_cloud_sync_state",
          Json{{"phase", SdkPayload::ValueOrNull(payload, "phase")},
               {"result", SdkPayload::ValueOrNull(payload, "state")},
               {"error_code", SdkPayload::ValueOrNull(payload, "errorCode")}});
  } else if (name == "RedeemResult") {
    // The first result after an in-process restart belongs to the old session's code; it is
    // dropped once and the next one counts.
    if (unresolvedOldRedeem) {
      unresolvedOldRedeem = false;
      return;
    }
    Redeemed(payload);
  } else {
    OnPaymentEvent(name, payload);
  }
}

// ---- telemetry ------------------------------------------------------------------------------

void LumenSdk::Track(const std::string& name, const Json& properties) {
  // The dump runs inside the call, so an error in serializing the properties is caught as well.
  BestEffort("telemetry " + name, [&] { OrbitSdkBridge::TrackEvent(name, properties.dump()); });
}

void LumenSdk::TrackLevel(const std::string& name, int level) {
  LumenSdk* session = Instance.get();
  if (!session || !session->ready_) return;
  session->Track(name, Json{{"level", level}});
}

void LumenSdk::BusinessSave(std::string_view reason) {
  LumenSdk* session = Instance.get();
  if (!session || session->closing_ || LumenSave::Projecting()) return;
  std::string text(reason);
  BestEffort("cloud save", [&] { OrbitSdkBridge::SaveCloudNow(text); });
  // TrackSnapshot counts on the same number, so a save numbered 4 is followed by a snapshot
  // numbered 5.
  session->operation_ += 1;
  session->Track("host_cloud_save_requested", Json{{"operation_id", *session->operation_},
                                                   {"phase", "save"},
                                                   {"reason", text},
                                                   {"result", "requested"}});
}

// The snapshot's content is not sent, only its size and the first eight characters of its digest,
// enough to compare two copies.
void LumenSdk::TrackSnapshot(const char* event, const std::string& snapshot, const char* phase,
                             const char* result) {
  operation_ += 1;
  Track(event, Json{{"operation_id", *operation_},
                    {"schema_version", 1},
                    {"snapshot_bytes", snapshot.size()},
                    {"snapshot_hash8", LumenSave::Digest(snapshot).substr(0, 8)},
                    {"phase", phase},
                    {"result", result}});
}

// ---- lifecycle ------------------------------------------------------------------------------

void LumenSdk::OnApplicationPause(bool paused) {
  if (!initialized_ || closing_) return;
  if (paused) {
    // Asked for before the SDK is told to stop. The host calls need only initialized_, the save
    // needs a bound profile.
    if (ready_) BusinessSave("background");
    BestEffort("pause", [] {
      OrbitSdkBridge::OnHostPause();
      OrbitSdkBridge::OnHostStop();
    });
    return;
  }
  BestEffort("resume", [] { OrbitSdkBridge::OnHostResume(); });
  CoinShopScreen* shop = CoinShopScreen::instance.get();
  // With the last fetch started at 100 s, a resume at 130 s keeps the catalogue and one at 160 s
  // fetches it again.
  if (shop && shop->IsOpen() &&
      engine::Time::realtimeSinceStartup() - lastFetch_ >= CatalogRefreshSeconds)
    RefreshCatalog();
}

void LumenSdk::OnApplicationQuit() {
  if (initialized_ && !closing_) {
    BestEffort("quit", [] {
      OrbitSdkBridge::OnHostPause();
      OrbitSdkBridge::OnHostStop();
      OrbitSdkBridge::OnHostDestroy();
    });
  }
  // The SDK's threads end here, while the profile they save from is still alive.
  OrbitSdkBridge::ShutDown();
}

// ---- sign-out -------------------------------------------------------------------------------

void LumenSdk::Logout() {
  if (!ready_ || closing_) return;
  // Set before SignOut, so that Handle drops the events it raises. A refusal takes it back; after
  // a success it stays set for the rest of this object's life.
  closing_ = true;
  bool refused;
  try {
    // A false SignOut counts as a refusal only while an account is still signed in; without one
    // the sign-out goes on.
    refused = !OrbitSdkBridge::SignOut() && OrbitSdkBridge::IsSignedIn();
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[OrbitSDK] sign-out failed: ") + e.what());
    refused = true;
  }
  if (refused) {
    closing_ = false;
    ShowNotice("Unable to log out. Please try again");
    return;
  }
  ready_ = false;
  // A catalogue answer asked for under generation 0 no longer matches at 1 and is dropped.
  generation_ += 1;
  StopAllCoroutines();
  // The stopped FetchCatalog cannot reach the line that clears this flag.
  fetching_ = false;
  // Events and hooks go before Unbind, so that neither can reach the session once no profile is
  // bound.
  Unsubscribe();
  SetCloudSaveHook(nullptr);
  SetTrackLevelHook(nullptr);
  LumenSave::Unbind();
  Config::ResetProfile();
  NotificationPopup::HideAll();
  // The active scene's roots only: the persistent objects (this one, the dispatcher's driver,
  // the notice overlay) are not in it.
  std::vector<engine::GameObject*> roots =
      engine::SceneManager::GetActiveScene().GetRootGameObjects();
  for (engine::GameObject* root : roots) root->SetActive(false);
  if (OrbitSdkBridge::RestartApplication()) return;
  RestartInProcess();
}

void LumenSdk::RestartInProcess() {
  // The flag is static, so it outlives this object and the next session sees it.
  if (redeemOwner_) unresolvedOldRedeem = true;
  OrbitSdkBridge::ResetForColdStart();
  ColdStartCleanup.Emit();
  for (FPSDisplay* display : engine::FindObjectsOfType<FPSDisplay>())
    engine::Destroy(&display->gameObject());
  // A static flag, which loading a scene does not reset.
  SettingVelaUIButton::isClickAvaiable = true;
  // Released before the scene loads, so that StartSession makes a new session and does not return
  // this one.
  Instance.Release(this);
  engine::Destroy(&gameObject());
  engine::SceneManager::LoadScene(0);
}

}  // namespace game
