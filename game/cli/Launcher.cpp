#include "game/cli/Launcher.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/app/App.h"
#include "engine/app/HeadlessApp.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/FileLock.h"
#include "engine/io/Paths.h"
#include "engine/java/JavaActivity.h"
#include "engine/platform/Backend.h"
#include "game/art/MenuArt.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/cli/StartChecks.h"
#include "game/content/GameContent.h"
#include "game/content/PlayScene.h"
#include "game/content/menu/FirstScene.h"
#include "game/display/FPSDisplay.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"

namespace game {
namespace {

constexpr const char* kProgram = "orchard-trio";

int Refuse(const StartRefusal& refusal) {
  std::cerr << (refusal.atScriptLine ? "" : std::string(kProgram) + ": ") << refusal.message
            << "\n";
  return refusal.status;
}

// Everything that happens once the engine exists, the same for both back ends.
int SetUpAndRun(const CommandLine& cl, std::vector<engine::ScriptCommand> script,
                const std::function<void(const std::string&)>& screenshot,
                const std::function<int(const engine::RunLimits&)>& run) {
  RegisterGameContent();
  menu::SetFirstSceneKeepsLog(cl.log);
  auto scenes = engine::SceneManager::sceneNames();
  if (!cl.scene.empty() && std::find(scenes.begin(), scenes.end(), cl.scene) == scenes.end()) {
    std::string known;
    for (const auto& name : scenes) known += (known.empty() ? "" : ", ") + name;
    return Refuse({2, "no scene named '" + cl.scene + "' (scenes: " + known + ")"});
  }
  if (cl.level && cl.scene != kPlayScene)
    return Refuse(
        {2, "--level plays a level in the game scene: add --scene " + std::string(kPlayScene)});
  if (cl.level) {
    // As if picked from the level list, once the game scene opens.
    Config::isSelectLevel = true;
    Config::currSelectLevel = *cl.level;
  }
  if (cl.scene.empty())
    engine::SceneManager::LoadScene(0);
  else
    engine::SceneManager::LoadScene(cl.scene);
  if (cl.fps) engine::GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
  if (!cl.script.empty()) {
    engine::ScriptRunner::Launch(std::move(script), cl.script,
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
  if (cl.autoplay)
    AutoplayBot::Launch(
        {.boosters = cl.boosters, .levels = cl.levels.value_or(1), .seed = cl.seed.value_or(1)});
  engine::RunLimits limits;
  if (cl.frames) limits.frames = *cl.frames;
  limits.seconds = cl.seconds;
  limits.screenshotPath = cl.screenshot;
  // Play begins with the first scene opened on a signed-in profile: the sign-in's wait, paced
  // on the wall clock, stays out of the logged play time.
  limits.logsPlayTime = cl.log;
  limits.playStartsWith = [](const engine::Scene&) { return LumenSave::Owner().has_value(); };
  try {
    return run(limits);
  } catch (const std::exception& e) {
    // A failure the run could not handle itself, such as the last frame's screenshot.
    std::cerr << kProgram << ": " << e.what() << "\n";
    return 1;
  }
}

// Says so, once, when the window build found no sound device and plays silently.
void ReportMissingSound(engine::Engine& engine) {
  const auto* audio = engine.GetSystem<engine::AudioSystem>();
  if (audio && !audio->hasDevice())
    std::cerr << kProgram << ": no sound device (" << audio->deviceError()
              << "); playing without sound\n";
}

}  // namespace

int Launch(const CommandLine& cl) {
  if (!cl.screenshot.empty())
    if (auto refusal = CheckOutputFile("--screenshot", cl.screenshot)) return Refuse(*refusal);
  std::vector<engine::ScriptCommand> script;
  if (!cl.script.empty()) {
    auto loaded = LoadScript(cl.script);
    if (auto* refusal = std::get_if<StartRefusal>(&loaded)) return Refuse(*refusal);
    script = std::get<std::vector<engine::ScriptCommand>>(std::move(loaded));
  }
  std::string dataPath;
  try {
    if (!cl.dataDir.empty()) engine::Paths::SetPersistentDataPath(cl.dataDir);
    dataPath = engine::Paths::PersistentDataPath();
  } catch (const std::exception& e) {
    return Refuse({2, e.what()});
  }
  if (auto refusal = PrepareDataFolder(dataPath)) return Refuse(*refusal);
  // One game per data folder: two writers would tear each other's files. Held until exit.
  engine::FileLock lock(dataPath + "/" + kDataFolderLock);
  if (lock.status() == engine::FileLock::Status::HeldElsewhere)
    return Refuse({1, "another Orchard Trio is using " + dataPath});
  if (lock.status() == engine::FileLock::Status::Failed)
    return Refuse({2, "cannot write in the data folder '" + dataPath + "': " + lock.error()});

  engine::Debug::SetEnabled(cl.log);
  engine::Random::InitState(
      cl.seed ? *cl.seed : static_cast<std::uint64_t>(engine::Clock::UtcNowMilliseconds()));
  // Only the directory: the Java VM starts when a scene first uses it.
  engine::JavaActivity::SetDataDirectory(dataPath);
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);

  if (cl.headless) {
    // Frames are drawn only when a screenshot reads them, and then only where they differ from
    // the last one drawn: the same pixels, less work. A run that takes no screenshot at all
    // (neither at its end nor from its script) draws nothing.
    const bool screenshots =
        !cl.screenshot.empty() ||
        std::any_of(script.begin(), script.end(), [](const engine::ScriptCommand& c) {
          return c.kind == engine::ScriptCommand::Kind::Screenshot;
        });
    engine::HeadlessApp app({.width = cl.width,
                             .height = cl.height,
                             .redrawOnlyChanges = true,
                             .drawOnlyWhenRead = true,
                             .neverRead = !screenshots});
    return SetUpAndRun(
        cl, std::move(script), [&app](const std::string& path) { app.Screenshot(path); },
        [&app](const engine::RunLimits& limits) { return app.Run(limits); });
  }
  std::unique_ptr<engine::App> app;
  try {
    constexpr int kIconSize = 64;
    app = std::make_unique<engine::App>(
        engine::App::Options{.width = cl.width,
                             .height = cl.height,
                             .title = "Orchard Trio",
                             .iconRgba = art::DrawWindowIcon(kIconSize),
                             .iconSize = kIconSize});
  } catch (const engine::DisplayUnavailableError& e) {
    std::cerr << kProgram << ": " << e.what() << "\n";
    return 1;
  }
  ReportMissingSound(app->engine());
  return SetUpAndRun(
      cl, std::move(script), [&app](const std::string& path) { app->Screenshot(path); },
      [&app](const engine::RunLimits& limits) { return app->Run(limits); });
}

}  // namespace game
