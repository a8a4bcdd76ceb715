// Scripts against a live headless scene: names that match several objects, waits that time
// out, and the listing a tester writes scripts from.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/HeadlessApp.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// What one script run leaves behind; the tests compare the exit code and the captured text.
struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

// A 540x960 screen showing 16 world units top to bottom (60 pixels a unit): a tile of one unit
// on a board at the centre, another "tile" on a shelf, and a label.
Outcome RunScript(const std::string& text) {
  // Each call builds its own app and scene, so one script's taps cannot affect the next.
  HeadlessApp app;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  // This is half the visible height: 8 gives the 16 units, and 960 / 16 the 60 pixels a unit.
  camera->AddComponent<Camera>()->orthographicSize = 8;
  GameObject* board = GameObject::Create("Board");
  GameObject::Create("tile", &board->transform())->AddComponent<BoxCollider2D>();
  GameObject* label = GameObject::Create("label", &board->transform());
  label->transform().SetPosition({0, 3, 0});
  label->AddComponent<TextMesh>()->text = "Level 1";
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform().SetPosition({2, -1, 0});
  GameObject::Create("tile", &shelf->transform())->AddComponent<BoxCollider2D>();

  auto parsed = ParseScript(text);
  EXPECT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed)) << text;
  // "s.txt" is only a label here, the file name that messages and listings put before the line
  // number.
  ScriptRunner::Launch(std::get<std::vector<ScriptCommand>>(std::move(parsed)), "s.txt", nullptr);
  Outcome outcome;
  // Capturing starts after the scene is built and the script parsed, so the outcome holds the
  // run's own output.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  RunLimits limits;
  // Ends the run even if a script never finishes.
  limits.frames = 600;
  outcome.exitCode = app.Run(limits);
  outcome.out = testing::internal::GetCapturedStdout();
  outcome.err = testing::internal::GetCapturedStderr();
  return outcome;
}

TEST(ScriptRunnerTest, ANameForSeveralActiveObjectsFailsListingTheirPaths) {
  const std::string ambiguous = "\"tile\" matches 2 active objects (Board/tile, Shelf/tile)";
  struct Case {
    std::string script;
    int exitCode;
    std::string err;
  };
  // Commands that need one object refuse a bare "tile", while the full paths in the last script
  // tell the two apart. The timeout case fails on its second line, to show that the message names
  // the line that failed and not the first.
  for (const Case& c : std::vector<Case>{
           {"tap tile\n", 1, "s.txt:1: tap tile: " + ambiguous},
           {"waitfor tile\n", 1, "s.txt:1: waitfor tile: " + ambiguous},
           {"expect-active tile\n", 1, ambiguous},
           {"expect-text tile x\n", 1, ambiguous},
           {"expect-inactive tile\n", 1, "found it active 2 times"},
           {"wait 0.1\nwaitfor nothing 0.5\n", 1,
            "s.txt:2: waitfor nothing 0.5: no active object "
            "\"nothing\" after 0.5 s"},
           {"tap Board/tile\nexpect-active Shelf/tile\nexpect-text label \"Level 1\"\n", 0, ""},
       }) {
    Outcome o = RunScript(c.script);
    EXPECT_EQ(o.exitCode, c.exitCode) << c.script << o.err;
    if (c.err.empty())
      EXPECT_EQ(o.err, "") << c.script;
    else
      EXPECT_NE(o.err.find(c.err), std::string::npos) << c.script << "\n  gives: " << o.err;
    // A failing script prints one line and stops; a passing one prints none.
    EXPECT_LE(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

TEST(ScriptRunnerTest, ListPrintsPathsScreenRectanglesFromTheTopLeftAndTexts) {
  Outcome all = RunScript("list\n");
  EXPECT_EQ(all.exitCode, 0) << all.err;
  // The camera, the board with its tile and label, and the shelf with its tile.
  EXPECT_NE(all.out.find("# s.txt:1: 6 active objects"), std::string::npos) << all.out;
  // Rectangles are left, top, width and height, with y downwards. The board's tile is centred at
  // pixel (270, 480), so it starts at (240, 450). The shelf is at (2, -1), which puts its tile's
  // centre at (390, 540) and its corner at (360, 510). The label, 3 units up, is at 480 - 180 =
  // 300 with no size.
  EXPECT_NE(all.out.find("\nBoard/tile  [240 450 60 60]\n"), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("\nShelf/tile  [360 510 60 60]\n"), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("\nBoard/label  [270 300 0 0]  \"Level 1\"\n"), std::string::npos)
      << all.out;

  // A name that matches several objects is no error for list: it prints them all.
  Outcome some = RunScript("list tile\n");
  EXPECT_NE(some.out.find("2 active objects"), std::string::npos) << some.out;
  EXPECT_EQ(some.out.find("label"), std::string::npos) << some.out;
}

}  // namespace
}  // namespace engine
