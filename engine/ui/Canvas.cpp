/*
 * Fits a root canvas to the screen, converts points between screen and world, and connects to the
 * UISystem for registration and drawing. The outermost canvas decides: UpdateRootRect and Draw do
 * nothing on a nested one, and conversions use the root's camera. Positions reflect a new screen
 * size, scaler or camera only after UpdateRootRect has run.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

const Canvas& Canvas::rootCanvas() const {
  return *root_.Get([this] {
    const Canvas* root = this;
    // The walk does not stop at the first canvas found; later hits replace it, so the topmost
    // remains.
    for (const Transform* t = transform().parent(); t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
  });
}

Canvas& Canvas::rootCanvas() {
  return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas());
}

float Canvas::scaleFactor() const {
  CanvasScaler* scaler = scaler_.Get([this] { return GetComponent<CanvasScaler>(); });
  float f = scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
  // Keeps the factor above zero, because UpdateRootRect divides by it.
  return f > 0 ? f : 1.0f;
}

Camera* Canvas::camera() const {
  if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  if (Camera* c = worldCamera.get()) return c;
  return Camera::main();
}

RectTransform& Canvas::rectTransform() const { return static_cast<RectTransform&>(transform()); }

void Canvas::Awake() {
  if (!dynamic_cast<RectTransform*>(&transform()))
    Debug::LogError("Canvas on '" + name() +
                    "' needs a RectTransform: create its object with "
                    "GameObject::CreateWith<RectTransform>(name).");
}

void Canvas::UpdateRootRect() {
  // Awake only logs a missing RectTransform, so the check is repeated here.
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt || !isRootCanvas()) return;
  float scale = scaleFactor();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Vec3 position{w / 2, h / 2, 0};
  float unitScale = scale;
  if (Camera* cam = camera()) {
    Vec3 c = cam->transform().position();
    position = {c.x, c.y, c.z + planeDistance};
    unitScale = scale * cam->WorldUnitsPerPixel();
  }
  // Size is in canvas units: a 1920 by 1080 screen at scale 2 gives 960 by 540, which unitScale
  // then enlarges to pixels or camera units.
  Vec2 size{w / scale, h / scale};
  if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size || rt->anchorMin() != rt->anchorMax()) {
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
  }
  Vec3 scale3{unitScale, unitScale, unitScale};
  if (rt->lossyScale() != scale3) {
    // Divides out the parent's scale so that the world scale comes to unitScale: a parent at 2 and
    // unitScale 1 give a local 0.5. A zero parent axis gives 0 instead of a division by zero.
    Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    rt->SetLocalScale({div(unitScale, parentScale.x), div(unitScale, parentScale.y),
                       div(unitScale, parentScale.z)});
  }
  if (rt->position() != position) rt->SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
  if (auto* ui = Engine::Current().GetSystem<UISystem>()) ui->FitCanvases();
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
  if (Camera* cam = rootCanvas().camera()) return cam->WorldToScreenPoint(world).xy();
  return world.xy();
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  const Canvas& root = rootCanvas();
  if (Camera* cam = root.camera()) {
    Vec3 p = cam->ScreenToWorldPoint(screen);
    // The camera supplies x and y only; z is replaced by the root's own depth.
    return {p.x, p.y, root.transform().position().z};
  }
  return {screen.x, screen.y, 0};
}

void Canvas::Draw(DrawContext& context) {
  if (renderMode != RenderMode::ScreenSpaceCamera || !isRootCanvas()) return;
  // Draws only in the pass of this canvas's own camera.
  if (context.camera() != camera()) return;
  if (auto* ui = Engine::Current().GetSystem<UISystem>()) ui->DrawCanvas(*this, context);
}

void Canvas::OnEngineEnable() {
  Renderer::OnEngineEnable();
  if (auto* ui = Engine::Current().GetSystem<UISystem>()) ui->Register(this);
}

void Canvas::OnEngineDisable() {
  if (auto* ui = Engine::Current().GetSystem<UISystem>()) ui->Unregister(this);
  Renderer::OnEngineDisable();
}

}  // namespace engine
