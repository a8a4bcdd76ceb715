#pragma once
// A headless engine with one screen-space overlay canvas of 1 canvas unit per pixel, and
// helpers to place UI elements by their screen rectangle.

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {

class UITestScene {
 public:
  explicit UITestScene(engine::HeadlessApp::Options options = {}) : app(options) {
    canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->UpdateRootRect();
  }

  /// A new UI object under `parent` (the canvas when null).
  engine::GameObject* Create(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(
        name, parent ? parent : &canvasObject->transform());
  }
  /// Anchors at the parent's lower-left corner and covers `r` of the parent (pixels under the
  /// canvas).
  static engine::RectTransform& Place(engine::GameObject* go, engine::Rect r) {
    auto& rt = static_cast<engine::RectTransform&>(go->transform());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    rt.SetAnchoredPosition({r.x, r.y});
    return rt;
  }
  /// A raycast-target image covering `r`.
  engine::Image* AddImage(const std::string& name, engine::Rect r,
                          engine::Transform* parent = nullptr) {
    engine::GameObject* go = Create(name, parent);
    Place(go, r);
    return go->AddComponent<engine::Image>();
  }
  void Tap(engine::Vec2 p) {
    app.PressAt(p);
    app.Step();
    app.ReleaseAt(p);
    app.Step();
  }

  engine::HeadlessApp app;
  engine::GameObject* canvasObject;
  engine::Canvas* canvas;
};

}  // namespace game::testing
