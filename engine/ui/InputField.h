#pragma once
// InputField: a single-line text input. A press on it gives it the focus (a press anywhere
// else takes it away); while focused it takes the text typed each frame (Input::inputString),
// moves its caret with left/right/home/end, deletes with backspace/delete, pastes the
// clipboard with ctrl+v, and ends editing with return (submit) or escape. Line breaks are
// never inserted, and characterLimit (code points; 0: none) caps typed and pasted text alike.
// The caret is a thin bar after the caret's character, blinking while focused.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Image;
class Text;

class InputField : public Component, public IPointerDownHandler {
 public:
  InputField() = default;
  bool operator==(const InputField&) const = default;

  /// Shows the text.
  Ref<Text> textComponent;
  /// Shown instead while the text is empty (optional).
  Ref<Text> placeholder;
  int characterLimit = 0;
  bool interactable = true;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  /// Caret blinks per second.
  float caretBlinkRate = 0.85f;

  const std::string& text() const { return text_; }
  /// Replaces the text (cut to the limit, line breaks removed) and moves the caret to its end.
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  /// Caret position, in code points from the start.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);

  /// Starts editing (takes the focus).
  void ActivateInputField();
  /// Ends editing; raises onEndEdit.
  void DeactivateInputField();
  /// Inserts text at the caret as if typed.
  void Insert(std::string_view utf8);

  /// A copy has no listeners.
  Runtime<Event<const std::string&>> onValueChanged;
  /// Raised when editing ends (return, escape, focus lost).
  Runtime<Event<const std::string&>> onEndEdit;
  /// Raised by return, before onEndEdit.
  Runtime<Event<const std::string&>> onSubmit;

  void OnPointerDown(PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Changed();
  void Refresh();
  /// The caret bar, made under the text on first use.
  Image* Caret();
  int Length() const;

  std::string text_;
  int caret_ = 0;
  Runtime<bool> focused_;
  Runtime<float> blink_;
  Runtime<Ref<Image>> caretImage_;
};

}  // namespace engine
