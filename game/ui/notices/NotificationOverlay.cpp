/*
 * Connects the notice rules to the engine. Install builds the persistent canvas object and adds
 * the component, whose Awake claims the shared instance, loads the fallback template and creates
 * the board. Submissions and the per-frame tick then pass to that board with the current unscaled
 * time, and the board calls back for new views and for the screen's geometry. Calls that arrive
 * without a board do nothing, or return 0 from Submit.
 */
#include "game/ui/notices/NotificationOverlay.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/notices/ItemNotification.h"
#include "game/ui/notices/NotificationPopup.h"

namespace game {

NotificationOverlay& NotificationOverlay::Install() {
  // A repeated call returns the living overlay instead of stacking a second canvas on top of it.
  if (instance_.IsAlive()) return *instance_.get();
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Notification Overlay");
  engine::DontDestroyOnLoad(go);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kSortingOrder;
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kReferenceResolution;
  // The smaller of the width and height factors.
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Shrink;
  auto* group = go->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  // The root rectangle is brought up to date before the overlay component, which reads it for
  // layout, is added.
  canvas->UpdateRootRect();
  return *go->AddComponent<NotificationOverlay>();
}

void NotificationOverlay::Awake() {
  instance_.Claim(this);
  root_ = dynamic_cast<engine::RectTransform*>(&transform());
  resourceTemplate_ = engine::Resources::LoadTemplate(kTemplateResource);
  board_ = std::make_unique<NoticeBoard>([this] { return MakeView(); },
                                         [this] { return CurrentGeometry(); });
  // Registered under `this`, the key OnDestroy uses to remove it. The overlay outlives scene
  // loads, so notices of the old scene would otherwise stay on screen.
  engine::SceneManager::activeSceneChanged().Add(
      [this](const engine::Scene&, const engine::Scene&) { Clear(); }, this);
}

void NotificationOverlay::OnDestroy() {
  // The scene handler captures `this`, so it has to go before the object does.
  engine::SceneManager::activeSceneChanged().RemoveAll(this);
  instance_.Release(this);
  board_.reset();
  roundedBackground_.reset();
}

ItemNotification* NotificationOverlay::SceneTemplate() {
  // Looked up afresh on each call because the popup belongs to a scene and can come and go; null
  // makes the callers fall back to the registered resource.
  NotificationPopup* popup = NotificationPopup::instance.get();
  return popup && popup->itemNotification.IsAlive() ? popup->itemNotification.get() : nullptr;
}

bool NotificationOverlay::HasTemplate() const {
  return SceneTemplate() || static_cast<bool>(resourceTemplate_);
}

std::int64_t NotificationOverlay::Submit(const std::string& text,
                                         std::optional<std::int64_t> amount,
                                         const NoticeOptions& options) {
  // Checked before anything is queued, so a notice that no view could be made for gets no handle.
  if (!board_ || !HasTemplate()) {
    engine::Debug::LogError(
        "The notification overlay has no ItemNotification template: give NotificationPopup one "
        "or register the \"ItemNotification\" template.");
    return 0;
  }
  return board_->Submit(text, amount, options, engine::Time::unscaledTime());
}

void NotificationOverlay::Hide(std::int64_t handle) {
  if (board_) board_->Hide(handle);
}

void NotificationOverlay::ClearByKey(const std::string& key) {
  if (board_) board_->ClearByKey(key);
}

void NotificationOverlay::Clear() {
  if (board_) board_->Clear();
}

void NotificationOverlay::LateUpdate() {
  // The same unscaled clock as in Submit; the board compares these times, so mixing in game time
  // would break its holds and fades.
  if (board_) board_->Tick(engine::Time::unscaledTime());
}

NoticeView* NotificationOverlay::MakeView() {
  engine::GameObject* copy = nullptr;
  // The scene's template wins over the resource. Copies go under the overlay's root, so they
  // persist with it when the scene that supplied the template is unloaded.
  if (ItemNotification* scene = SceneTemplate())
    copy = engine::Instantiate(scene->gameObject(), root_.get());
  else if (resourceTemplate_)
    copy = engine::Instantiate(resourceTemplate_, root_.get());
  ItemNotification* view = copy ? copy->GetComponent<ItemNotification>() : nullptr;
  if (!view) {
    engine::Debug::LogError("The ItemNotification template has no ItemNotification component.");
    // A copy without the component is destroyed, or each failed attempt would leave another stray
    // object under the root.
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  // Created with the first view and then shared by the later ones.
  if (!roundedBackground_) roundedBackground_ = ItemNotification::CreateRoundedBackground();
  view->Initialize(roundedBackground_);
  return view;
}

NoticeBoard::Geometry NotificationOverlay::CurrentGeometry() const {
  NoticeBoard::Geometry g;
  g.screenWidth = engine::Screen::width();
  g.screenHeight = engine::Screen::height();
  g.safeAreaPixels = engine::Screen::safeArea();
  // Without a live root the rectangle keeps its default value.
  if (engine::RectTransform* rt = root_.get()) g.root = rt->rect();
  return g;
}

}  // namespace game
