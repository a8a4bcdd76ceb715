#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <iostream>

#include "engine/automation/ObjectProbe.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Whether the active scene has an inactive object of that name, for clearer messages.
bool ExistsInactive(std::string_view name) {
  std::function<bool(const Transform&)> walk = [&](const Transform& t) {
    if (t.gameObject().name() == name && !t.gameObject().activeInHierarchy()) return true;
    for (int i = 0; i < t.childCount(); ++i)
      if (walk(*t.GetChild(i))) return true;
    return false;
  };
  for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
    if (walk(root->transform())) return true;
  return false;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

ScriptRunner* ScriptRunner::Launch(std::vector<ScriptCommand> commands, std::string scriptName,
                                   Screenshotter screenshot) {
  GameObject* go = GameObject::Create("[Script]");
  DontDestroyOnLoad(go);
  auto* runner = go->AddComponent<ScriptRunner>();
  runner->commands_ = std::move(commands);
  runner->scriptName_ = std::move(scriptName);
  runner->screenshot_ = std::move(screenshot);
  return runner;
}

void ScriptRunner::Start() { StartCoroutine(Run()); }

Coroutine ScriptRunner::Run() {
  // Let the first scene load and start before the first command.
  co_await NextFrame();
  co_await NextFrame();
  for (const ScriptCommand& c : commands_) {
    co_await Execute(c);
    if (failed_ || Application::isQuitRequested()) co_return;
  }
  Application::Quit(0);
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& found) {
  std::cerr << scriptName_ << ":" << c.line << ": " << c.source << ": " << found << std::endl;
  failed_ = true;
  Application::Quit(1);
}

Coroutine ScriptRunner::Tap(Vec2 screen) {
  Input::QueuePointer({PointerPhase::Down, screen});
  co_await NextFrame();
  Input::QueuePointer({PointerPhase::Up, screen});
  // The release reaches colliders and UI at the start of the next frame, but the overlay only
  // at that frame's end: let that frame finish too before the next command looks.
  co_await NextFrame();
  co_await NextFrame();
}

Coroutine ScriptRunner::Drag(Vec2 from, Vec2 to, double seconds) {
  Input::QueuePointer({PointerPhase::Down, from});
  co_await NextFrame();
  const double start = Time::unscaledTime();
  for (double t = 0; t < 1;) {
    co_await NextFrame();
    t = std::min(1.0, (Time::unscaledTime() - start) / seconds);
    Input::QueuePointer({PointerPhase::Move, from + (to - from) * static_cast<float>(t)});
  }
  co_await NextFrame();
  Input::QueuePointer({PointerPhase::Up, to});
  co_await NextFrame();
  co_await NextFrame();
}

Coroutine ScriptRunner::Execute(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait:
      co_await WaitForSeconds(static_cast<float>(c.number));
      break;
    case Kind::WaitFor: {
      double deadline = Time::unscaledTime() + c.number;
      while (!GameObject::Find(c.name)) {
        if (Time::unscaledTime() >= deadline) {
          Fail(c, "no active object " + Quote(c.name) + " after " + std::to_string(c.number) + " s" +
                      (ExistsInactive(c.name) ? " (one exists but is inactive)" : ""));
          co_return;
        }
        co_await NextFrame();
      }
      break;
    }
    case Kind::Tap: {
      GameObject* target = GameObject::Find(c.name);
      if (!target) {
        Fail(c, "no active object " + Quote(c.name) +
                    (ExistsInactive(c.name) ? " (one exists but is inactive)" : ""));
        co_return;
      }
      auto point = ObjectProbe::ScreenCenter(*target);
      if (!point) {
        Fail(c, "no camera shows " + Quote(c.name));
        co_return;
      }
      co_await Tap(*point);
      break;
    }
    case Kind::TapAt:
      co_await Tap({static_cast<float>(c.number), static_cast<float>(Screen::height() - c.number2)});
      break;
    case Kind::Drag: {
      auto fromTop = [](double x, double y) {
        return Vec2{static_cast<float>(x), static_cast<float>(Screen::height() - y)};
      };
      co_await Drag(fromTop(c.number, c.number2), fromTop(c.x2, c.y2), c.seconds);
      break;
    }
    case Kind::Key:
      Input::QueueKey({c.name, true});
      co_await NextFrame();
      Input::QueueKey({c.name, false});
      co_await NextFrame();
      break;
    case Kind::Type:
      Input::QueueText(c.text);
      co_await NextFrame();
      break;
    case Kind::Screenshot: {
      std::string error;
      if (!screenshot_ || !screenshot_(c.name, error)) Fail(c, "screenshot failed: " + error);
      break;
    }
    case Kind::ExpectActive:
      if (!GameObject::Find(c.name))
        Fail(c, "expected an active object " + Quote(c.name) + ", found " +
                    (ExistsInactive(c.name) ? "it inactive" : "none"));
      break;
    case Kind::ExpectInactive:
      if (GameObject::Find(c.name)) Fail(c, "expected " + Quote(c.name) + " inactive or absent, found it active");
      break;
    case Kind::ExpectText: {
      GameObject* target = GameObject::Find(c.name);
      if (!target) {
        Fail(c, "no active object " + Quote(c.name));
        co_return;
      }
      auto text = ObjectProbe::DisplayedText(*target);
      if (!text)
        Fail(c, Quote(c.name) + " shows no text");
      else if (*text != c.text)
        Fail(c, "expected " + Quote(c.text) + ", found " + Quote(*text));
      break;
    }
    case Kind::Quit:
      Application::Quit(0);
      break;
  }
}

}  // namespace engine
