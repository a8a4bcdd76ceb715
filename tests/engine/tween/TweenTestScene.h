#pragma once
// Shared by the tween tests: a headless engine (1/60 s frames) with one tweened object, and a
// component that runs test code from its Update and LateUpdate hooks.

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Hooks : public Component {
 public:
  std::function<void()> update;
  std::function<void()> lateUpdate;

  Coroutine WaitThen(float seconds, std::function<void()> then) {
    co_await WaitForSeconds(seconds);
    then();
  }

 protected:
  void Update() override {
    if (update) update();
  }
  void LateUpdate() override {
    if (lateUpdate) lateUpdate();
  }
};

class TweenScene : public ::testing::Test {
 protected:
  HeadlessApp app;
  GameObject* go = GameObject::Create("tweened");
  Transform& t = go->transform();

  /// Steps whole frames until `seconds` of game time have passed.
  void Run(double seconds) { app.StepSeconds(seconds); }
  float x() const { return t.localPosition().x; }
  void SetX(float x) { t.SetLocalPosition({x, 0, 0}); }
};

}  // namespace engine
