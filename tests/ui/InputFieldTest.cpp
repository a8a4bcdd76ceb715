/*
 * Drives a text field with queued keys, text, taps and the clipboard, and checks its text, caret
 * and focus. Queued input is handled when the scene steps a frame, so the tests step after
 * queueing and before they check. The field holds at most 8 characters, and it must have focus, by
 * a tap or ActivateInputField, before it takes typing.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    engine::Image* box = scene.AddImage("input", {20, 400, 500, 80});
    engine::GameObject* label = scene.Create("Text", &box->transform());
    UITestScene::Place(label, {10, 10, 480, 60});
    text = label->AddComponent<engine::Text>();
    field = box->gameObject().AddComponent<engine::InputField>();
    field->textComponent = text;
    field->characterLimit = 8;
    scene.app.Step();
  }
  // Queues press and release together, so one frame sees the whole keystroke and the key is not
  // left held.
  void Key(const std::string& name) {
    engine::Input::QueueKey({name, true});
    engine::Input::QueueKey({name, false});
    scene.app.Step();
  }
  UITestScene scene;
  engine::Text* text;
  engine::InputField* field;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
  engine::Input::QueueText("ignored");
  scene.app.Step();
  EXPECT_EQ(field->text(), "");

  scene.Tap({100, 440});
  EXPECT_TRUE(field->isFocused());
  engine::Input::QueueText("GIFT");
  scene.app.Step();
  EXPECT_EQ(field->text(), "GIFT");
  EXPECT_EQ(text->text(), "GIFT");
  Key("backspace");
  Key("left");
  engine::Input::QueueText("é");
  scene.app.Step();
  // Backspace leaves GIF, left puts the caret at 2, and the é goes in there. The caret then stands
  // at 3 although é is two bytes, since it counts characters.
  EXPECT_EQ(field->text(), "GIéF");
  EXPECT_EQ(field->caretPosition(), 3);

  scene.Tap({300, 800});  // a press elsewhere ends editing
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, CapsTypedAndPastedTextAtTheLimitAndDropsLineBreaks) {
  std::string ended;
  field->onEndEdit.Add([&](const std::string& t) { ended = t; });
  field->ActivateInputField();
  engine::Clipboard::SetText("AB\nCD-EFGHIJ");
  // Queued without a release, so control is still down when Key sends the v that pastes.
  engine::Input::QueueKey({"left ctrl", true});
  scene.app.Step();
  Key("v");
  // The line break goes first and does not use up the limit: ABCD-EFGHIJ is then cut to 8.
  EXPECT_EQ(field->text(), "ABCD-EFG");
  engine::Input::QueueText("X");
  scene.app.Step();
  EXPECT_EQ(field->text(), "ABCD-EFG");
  Key("return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "ABCD-EFG");
}

TEST_F(InputFieldTest, MalformedTextBecomesReplacementCharactersTheCaretStepsOver) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  field->ActivateInputField();
  // The literal is split after \x82 because A is a hex digit and would otherwise be read as part
  // of the escape.
  field->Insert(
      "\xE2\x82"
      "A\x80\xC3\xA9");
  // The cut-off pair E2 82 gives one replacement character, the stray 80 another; with A and é
  // that makes a caret of 4.
  EXPECT_EQ(field->text(), r + "A" + r + "\xC3\xA9");
  EXPECT_EQ(field->caretPosition(), 4);
  Key("left");
  Key("backspace");
  EXPECT_EQ(field->text(), r + "A\xC3\xA9");
  Key("home");
  Key("delete");
  EXPECT_EQ(field->text(), "A\xC3\xA9");
}

}  // namespace
}  // namespace game::testing
