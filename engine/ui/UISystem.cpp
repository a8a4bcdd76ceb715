/*
 * Keeps the registered canvases, draws them, finds the graphics under a screen point and passes
 * pointer events to the dispatcher. Drawing and hit testing share one canvas order: Render paints
 * along it, and RaycastAll reverses it so that what is painted last is hit first. Root rectangles
 * have to be fitted before either, which Render does each time and the queries at most once per
 * frame unless a canvas registers in between. The focused input field is tracked here too, so that
 * a press elsewhere can end its editing.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventDispatcher.h"

namespace engine {

UISystem::UISystem()
    : events_(std::make_unique<UIEventDispatcher>([this](Vec2 screen) -> GameObject* {
        Graphic* g = Raycast(screen);
        return g ? &g->gameObject() : nullptr;
      })) {}

UISystem::~UISystem() = default;

UISystem& UISystem::Install(Engine& engine) {
  UISystem* ui = engine.AddSystem(std::make_unique<UISystem>());
  // The connection is made only if the input system is already in the engine, so it has to be
  // added before this call.
  if (auto* input = engine.GetSystem<InputSystem>()) input->SetUiTarget(ui);
  return *ui;
}

UISystem* UISystem::Current() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<UISystem>() : nullptr;
}

void UISystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
    canvases_.push_back(canvas);
  // -1 matches no frame, so the next query fits the new canvas even if this frame was already
  // fitted.
  fittedFrame_ = -1;
}

void UISystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> overlays, cameraSpace;
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    (c->camera() ? cameraSpace : overlays).push_back(c);
  }
  // Stable sorting keeps canvases with equal keys in registration order, so their stacking does
  // not flicker between frames.
  std::stable_sort(cameraSpace.begin(), cameraSpace.end(), [](Canvas* a, Canvas* b) {
    int la = SortingLayer::IndexOf(a->sortingLayerName),
        lb = SortingLayer::IndexOf(b->sortingLayerName);
    if (la != lb) return la < lb;
    return a->sortingOrder < b->sortingOrder;
  });
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // Overlays go last, which puts them above the camera canvases in hit testing.
  cameraSpace.insert(cameraSpace.end(), overlays.begin(), overlays.end());
  return cameraSpace;
}

void UISystem::FitCanvases() {
  // Stamped before the loop, so a canvas that registers during it resets the stamp and still gets
  // its fit.
  fittedFrame_ = Time::frameCount();
  // Runs over a copy, because UpdateRootRect may lead to a change of the list.
  for (Canvas* c : std::vector<Canvas*>(canvases_))
    if (c->isActiveAndEnabled()) c->UpdateRootRect();
}

void UISystem::FitOncePerFrame() {
  if (fittedFrame_ != Time::frameCount()) FitCanvases();
}

std::vector<Graphic*> UISystem::RaycastAll(Vec2 screen) {
  FitOncePerFrame();
  std::vector<Graphic*> hits;
  for (Canvas* canvas : CanvasesInDrawOrder()) {
    Vec2 world = canvas->ScreenToWorldPoint(screen).xy();
    CanvasWalker::Walk(*canvas, [&](Graphic& g, const GraphicState& state) {
      if (!g.raycastTarget || !state.blocksRaycasts) return;
      // The clip is tested in world space, while the graphic tests the screen point itself.
      if (!CanvasWalker::InsideClip(state, world) || !g.ContainsScreenPoint(screen)) return;
      hits.push_back(&g);
    });
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* UISystem::Raycast(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

void UISystem::DrawCanvas(Canvas& canvas, DrawContext& context) {
  CanvasWalker::Walk(canvas, [&](Graphic& g, const GraphicState& state) {
    Color tint = g.color * g.stateTint;
    tint.a *= state.alpha;
    // Fully transparent graphics stop here, before the cost of building their mesh.
    if (tint.a <= 0) return;
    // Has to come before mainTexture(): Text renders its texture while building the mesh, and
    // mainTexture() only returns what is stored.
    const UIMesh& mesh = g.GetMesh();
    if (mesh.empty()) return;
    const Mat4& model = g.transform().localToWorldMatrix();
    if (!state.clipped) {
      mesh.Draw(context, g.mainTexture(), model, tint, nullptr);
      return;
    }
    // The clip, brought into the graphic's local space (exact without relative rotation).
    const Rect& c = state.clipWorld;
    Mat4 toLocal = g.transform().worldToLocalMatrix();
    Vec3 a = toLocal.MultiplyPoint({c.x, c.y, 0}),
         b = toLocal.MultiplyPoint({c.xMax(), c.yMax(), 0});
    // Mirrored scaling can swap the corners, hence the min and abs: corners at x 5 and -5 give x =
    // -5 and width 10.
    Rect clip{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    mesh.Draw(context, g.mainTexture(), model, tint, &clip);
  });
}

void UISystem::DispatchInput() { FitCanvases(); }

void UISystem::RunTriggerPass() { FitCanvases(); }

void UISystem::OnSceneUnloading() { events_->Reset(); }

void UISystem::Render() {
  // Done before the device check, so rectangles stay current even when no frame is drawn.
  FitCanvases();
  auto* render = Engine::Current().GetSystem<RenderSystem>();
  RenderDevice* device = render ? render->device() : nullptr;
  if (!device || device->discardsFrames()) return;
  DrawContext context = DrawContext::ForScreen(*device);
  for (Canvas* canvas : CanvasesInDrawOrder())
    if (!canvas->camera()) DrawCanvas(*canvas, context);
}

bool UISystem::BlocksWorldAt(Vec2 screen) { return Raycast(screen) != nullptr; }
bool UISystem::PointerDown(Vec2 screen) {
  FitOncePerFrame();
  if (InputField* field = focused_.get()) {
    Graphic* hit = Raycast(screen);
    // Editing ends before the press is dispatched, so a handler of this same press can set a new
    // focus afterwards.
    if (!hit || !hit->transform().IsChildOf(field->transform())) field->DeactivateInputField();
  }
  return events_->PointerDown(screen);
}

InputField* UISystem::focusedInput() const { return focused_.get(); }

void UISystem::SetFocusedInput(InputField* field) {
  InputField* old = focused_.get();
  // Changed before the old field is deactivated, so code running in that call already sees the new
  // focus. Setting the same field again deactivates nothing.
  focused_ = field;
  if (old && old != field) old->DeactivateInputField();
}
void UISystem::PointerMove(Vec2 screen) { events_->PointerMove(screen); }
void UISystem::PointerUp(Vec2 screen) { events_->PointerUp(screen); }

}  // namespace engine
