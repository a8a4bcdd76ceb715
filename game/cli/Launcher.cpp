#include "game/cli/Launcher.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/app/App.h"
#include "engine/app/HeadlessApp.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/java/JavaActivity.h"
#include "engine/platform/Backend.h"
#include "game/content/GameContent.h"
#include "game/display/FPSDisplay.h"

namespace game {
namespace {

constexpr const char* kProgram = "orchard-trio";

std::optional<std::vector<engine::ScriptCommand>> ReadScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << kProgram << ": cannot read script '" << path << "'\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::ParseScript(text.str());
  if (auto* error = std::get_if<engine::ScriptError>(&parsed)) {
    std::cerr << kProgram << ": " << path << " " << error->message << "\n";
    return std::nullopt;
  }
  return std::get<std::vector<engine::ScriptCommand>>(std::move(parsed));
}

// Everything that happens once the engine exists, the same for both back ends.
int SetUpAndRun(const CommandLine& cl, const std::function<void(const std::string&)>& screenshot,
                const std::function<int(const engine::RunLimits&)>& run) {
  RegisterGameContent();
  auto scenes = engine::SceneManager::sceneNames();
  if (!cl.scene.empty() && std::find(scenes.begin(), scenes.end(), cl.scene) == scenes.end()) {
    std::string known;
    for (const auto& name : scenes) known += (known.empty() ? "" : ", ") + name;
    std::cerr << kProgram << ": no scene named '" << cl.scene << "' (scenes: " << known << ")\n";
    return 2;
  }
  if (cl.scene.empty())
    engine::SceneManager::LoadScene(0);
  else
    engine::SceneManager::LoadScene(cl.scene);
  if (cl.fps) engine::GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
  if (!cl.script.empty()) {
    auto commands = ReadScript(cl.script);
    if (!commands) return 2;
    engine::ScriptRunner::Launch(std::move(*commands), cl.script,
                                 [screenshot](const std::string& path, std::string& error) {
                                   try {
                                     screenshot(path);
                                     return true;
                                   } catch (const std::exception& e) {
                                     error = e.what();
                                     return false;
                                   }
                                 });
  }
  engine::RunLimits limits;
  if (cl.frames) limits.frames = *cl.frames;
  limits.seconds = cl.seconds;
  limits.screenshotPath = cl.screenshot;
  return run(limits);
}

}  // namespace

int Launch(const CommandLine& cl) {
  engine::Debug::SetEnabled(cl.log);
  engine::Random::InitState(cl.seed ? *cl.seed
                                    : static_cast<std::uint64_t>(engine::Clock::UtcNowMilliseconds()));
  if (!cl.dataDir.empty()) engine::Paths::SetPersistentDataPath(cl.dataDir);
  // Only the directory: the Java VM starts when a scene first uses it.
  engine::JavaActivity::SetDataDirectory(engine::Paths::PersistentDataPath());
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);

  if (cl.headless) {
    engine::HeadlessApp app({.width = cl.width, .height = cl.height});
    return SetUpAndRun(
        cl, [&app](const std::string& path) { app.Screenshot(path); },
        [&app](const engine::RunLimits& limits) { return app.Run(limits); });
  }
  std::unique_ptr<engine::App> app;
  try {
    app = std::make_unique<engine::App>(engine::App::Options{.width = cl.width, .height = cl.height});
  } catch (const engine::DisplayUnavailableError& e) {
    std::cerr << kProgram << ": " << e.what() << "\n";
    return 1;
  }
  return SetUpAndRun(
      cl, [&app](const std::string& path) { app->Screenshot(path); },
      [&app](const engine::RunLimits& limits) { return app->Run(limits); });
}

}  // namespace game
