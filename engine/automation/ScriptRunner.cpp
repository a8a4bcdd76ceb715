/*
 * Plays a parsed script as one coroutine that awaits each command in turn, so the frames a command
 * needs have passed before the next one looks at the scene. Commands find their objects through
 * ObjectProbe and act on the game by queueing input events. A failing command prints its message,
 * sets failed_ and asks the application to quit, but nothing is thrown: Run checks the flag after
 * each command and stops there.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cmath>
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
  // A std::function gives the lambda a name it can call itself by, for the walk down the children.
  // activeInHierarchy also counts an object as inactive when only a parent is switched off.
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

std::string Seconds(double seconds) { return FormatScriptNumber(seconds) + " s"; }

std::string NoneActive(const std::string& name) {
  return "no active object " + Quote(name) +
         (ExistsInactive(name) ? " (one exists but is inactive)" : "");
}

std::string Ambiguous(const std::string& name, const std::vector<GameObject*>& matches) {
  std::string paths;
  for (const GameObject* match : matches)
    paths += (paths.empty() ? "" : ", ") + ObjectProbe::PathOf(*match);
  return Quote(name) + " matches " + std::to_string(matches.size()) + " active objects (" + paths +
         "); name one by a longer path";
}

// One line of `list`: the path, the rectangle from the top left, the text shown.
std::string Describe(const GameObject& object) {
  std::string line = ObjectProbe::PathOf(object);
  if (auto rect = ObjectProbe::ScreenRect(object)) {
    auto px = [](float v) { return std::to_string(std::lround(v)); };
    // The rectangle's y grows upwards, so its top edge is yMax: on a screen 960 high, a yMax of
    // 900 is listed as 60 from the top.
    const float top = static_cast<float>(Screen::height()) - rect->yMax();
    line +=
        "  [" + px(rect->x) + " " + px(top) + " " + px(rect->width) + " " + px(rect->height) + "]";
  } else {
    line += "  [no camera shows it]";
  }
  // Escaping control bytes keeps a text with line breaks on its object's one line.
  if (auto text = ObjectProbe::DisplayedText(object))
    line += "  \"" + SafeExcerpt(*text, 60, /*keepNonAscii=*/true) + "\"";
  return line;
}

}  // namespace

// The fields are filled in after AddComponent; that is early enough because Run reads them only
// after its first two frames.
ScriptRunner* ScriptRunner::Launch(std::vector<ScriptCommand> commands, std::string scriptName,
                                   Screenshotter screenshot) {
  GameObject* go = GameObject::Create("[Script]");
  // A command may make the game load another scene; the runner and its coroutine must outlive
  // that.
  DontDestroyOnLoad(go);
  auto* runner = go->AddComponent<ScriptRunner>();
  runner->commands_ = std::move(commands);
  runner->scriptName_ = std::move(scriptName);
  runner->screenshot_ = std::make_shared<const Screenshotter>(std::move(screenshot));
  return runner;
}

void ScriptRunner::Start() { StartCoroutine(Run()); }

Coroutine ScriptRunner::Run() {
  // Let the first scene load and start before the first command.
  co_await NextFrame();
  co_await NextFrame();
  // Execute holds this reference across its waits, so commands_ must not change while the script
  // runs.
  for (const ScriptCommand& c : commands_) {
    co_await Execute(c);
    // The quit check covers the `quit` command and a game that quits by itself; the Quit(0) below
    // is then not reached and can't follow an earlier request.
    if (failed_ || Application::isQuitRequested()) co_return;
  }
  Application::Quit(0);
}

// Only records the failure and returns, so the caller must leave the command itself. A message
// reads like: demo.txt:3: tap Play: no active object "Play".
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& found) {
  std::cerr << scriptName_ << ":" << c.line << ": " << c.source << ": " << found << std::endl;
  failed_ = true;
  Application::Quit(1);
}

// Several matches fail just as none does, since picking the first would make the script depend on
// search order.
GameObject* ScriptRunner::FindOne(const ScriptCommand& c) {
  auto matches = ObjectProbe::FindActive(c.name);
  if (matches.size() == 1) return matches.front();
  Fail(c, matches.empty() ? NoneActive(c.name) : Ambiguous(c.name, matches));
  return nullptr;
}

// Takes three frames: one between press and release, and two after the release.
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
  // Taken after the press has had its frame, so the slide gets its full duration. Unscaled time
  // keeps the drag moving when the game's time is slowed or stopped.
  const double start = Time::unscaledTime();
  for (double t = 0; t < 1;) {
    co_await NextFrame();
    // t is the share of the slide done: from x 100 to 300 in 0.3 s, 0.15 s gives 0.5 and x 200.
    // The cap makes the last move land on the end point. With a duration of 0 the quotient is
    // infinite or NaN; min returns 1 for both because 1.0 is its first argument, so one move ends
    // the slide.
    t = std::min(1.0, (Time::unscaledTime() - start) / seconds);
    Input::QueuePointer({PointerPhase::Move, from + (to - from) * static_cast<float>(t)});
  }
  // The move to the end point gets a frame of its own before the release.
  co_await NextFrame();
  Input::QueuePointer({PointerPhase::Up, to});
  co_await NextFrame();
  co_await NextFrame();
}

Coroutine ScriptRunner::Execute(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait:
      // Counts game time, so this wait stretches when the game's time is slowed, unlike the
      // unscaled timeout of `waitfor`.
      co_await WaitForSeconds(static_cast<float>(c.number));
      break;
    case Kind::WaitFor: {
      const double deadline = Time::unscaledTime() + c.number;
      // Looks first and checks the deadline after, so an object that is already there passes even
      // with a timeout of 0. Several matches fail at once instead of waiting for the extra ones to
      // go.
      for (;;) {
        auto matches = ObjectProbe::FindActive(c.name);
        if (matches.size() == 1) break;
        if (matches.size() > 1) {
          Fail(c, Ambiguous(c.name, matches));
          co_return;
        }
        if (Time::unscaledTime() >= deadline) {
          Fail(c, NoneActive(c.name) + " after " + Seconds(c.number));
          co_return;
        }
        co_await NextFrame();
      }
      break;
    }
    case Kind::Tap: {
      GameObject* target = FindOne(c);
      if (!target) co_return;
      // An active object may still be out of every camera's view, and then there is no point to
      // press.
      auto point = ObjectProbe::ScreenCenter(*target);
      if (!point) {
        Fail(c, "no camera shows " + Quote(c.name));
        co_return;
      }
      co_await Tap(*point);
      break;
    }
    case Kind::TapAt:
      // Scripts count y from the top and pointer input from the bottom: at height 960, `tapat 100
      // 60` presses at y 900.
      co_await Tap(
          {static_cast<float>(c.number), static_cast<float>(Screen::height() - c.number2)});
      break;
    case Kind::Drag: {
      auto fromTop = [](double x, double y) {
        return Vec2{static_cast<float>(x), static_cast<float>(Screen::height() - y)};
      };
      co_await Drag(fromTop(c.number, c.number2), fromTop(c.x2, c.y2), c.seconds);
      break;
    }
    case Kind::Key:
      // Press and release are queued a frame apart, and the last wait lets the release be handled
      // before the next command.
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
      // The first two tests guard a runner without a screenshot function, as calling an empty
      // std::function throws. The reason after the colon is then empty.
      if (!screenshot_ || !*screenshot_ || !(*screenshot_)(c.name, error))
        Fail(c, "screenshot failed: " + error);
      break;
    }
    case Kind::ExpectActive:
      // Exactly one match passes both tests and the command succeeds without a message.
      if (auto matches = ObjectProbe::FindActive(c.name); matches.size() > 1)
        Fail(c, Ambiguous(c.name, matches));
      else if (matches.empty())
        Fail(c, "expected an active object " + Quote(c.name) + ", found " +
                    (ExistsInactive(c.name) ? "it inactive" : "none"));
      break;
    case Kind::ExpectInactive:
      // An object that doesn't exist passes as well as an inactive one, and here several matches
      // are counted, not reported as ambiguous.
      if (auto matches = ObjectProbe::FindActive(c.name); !matches.empty())
        Fail(c, "expected " + Quote(c.name) + " inactive or absent, found it active" +
                    (matches.size() > 1 ? " " + std::to_string(matches.size()) + " times" : ""));
      break;
    case Kind::ExpectText: {
      GameObject* target = FindOne(c);
      if (!target) co_return;
      auto text = ObjectProbe::DisplayedText(*target);
      // Showing no text differs from showing an empty one: the first fails even if the expected
      // text is empty. Otherwise the whole text must match exactly.
      if (!text)
        Fail(c, Quote(c.name) + " shows no text");
      else if (*text != c.text)
        Fail(c, "expected " + Quote(c.text) + ", found " + Quote(*text));
      break;
    }
    case Kind::List: {
      std::vector<GameObject*> objects;
      if (c.name.empty())
        detail::ForEachActiveObject([&](GameObject& object) {
          objects.push_back(&object);
          return true;
        });
      else
        objects = ObjectProbe::FindActive(c.name);
      std::erase(objects, &gameObject());  // the runner is not part of the game
      std::cout << "# " << scriptName_ << ":" << c.line << ": " << objects.size()
                << " active objects: PATH  [X Y WIDTH HEIGHT] in screen pixels from the top left"
                << "  \"TEXT SHOWN\"\n";
      for (const GameObject* object : objects) std::cout << Describe(*object) << "\n";
      // Output to a pipe is usually buffered; flushing lets a reader see the list while the script
      // goes on.
      std::cout.flush();
      break;
    }
    case Kind::Quit:
      // Run then sees the request and leaves the remaining commands unplayed.
      Application::Quit(0);
      break;
  }
}

}  // namespace engine
