/*
 * Edits one line of UTF-8 text stored as bytes, while the caret is counted in code points and
 * turned into a byte offset at each edit. SetText and Insert filter incoming text, and Update
 * turns the frame's keys into edits of the same string and caret. An edit that alters the text
 * goes through Changed, which refreshes the display before listeners hear of it. LateUpdate then
 * places the caret bar from measured text widths. Focus is recorded both here and in the UI
 * system, so it should change only through ActivateInputField and DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

/// The text without control characters (line breaks included) and with malformed UTF-8
/// replaced by U+FFFD, at most `limit` code points (limit < 0: any number).
std::string Clean(std::string_view text, int limit) {
  std::string out;
  // Counts the code points kept, so dropped characters use up none of the limit: "a\nbcd" with
  // limit 3 gives "abc".
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    utf8::Decoded d = utf8::DecodeNext(text.substr(i));
    bool control = d.codePoint < 0x20 || d.codePoint == 0x7F;
    if (!control) {
      if (limit >= 0 && count >= limit) break;
      if (d.valid())
        out.append(text.substr(i, d.length));
      else
        utf8::Append(out, utf8::kReplacement);
      ++count;
    }
    i += d.length;
  }
  return out;
}

/// Byte offset of code point `index` in `s` (the end for an index at or past the count).
std::size_t ByteOffset(std::string_view s, int index) {
  // A negative index would wrap to a huge value in the unsigned cast, so it is raised to 0 first.
  return utf8::OffsetOfCodePoint(s, static_cast<std::size_t>(std::max(index, 0)));
}

}  // namespace

int InputField::Length() const { return static_cast<int>(utf8::CodePointCount(text_)); }

void InputField::Awake() { Refresh(); }

Image* InputField::Caret() {
  if (Image* caret = caretImage_.get()) return caret;
  Text* t = textComponent.get();
  if (!t) return nullptr;
  // A copied field brings its caret along.
  Transform* existing = t->transform().Find("Caret");
  GameObject* caret = existing ? &existing->gameObject()
                               : GameObject::CreateWith<RectTransform>("Caret", &t->transform());
  Image* image =
      caret->GetComponent<Image>() ? caret->GetComponent<Image>() : caret->AddComponent<Image>();
  // The bar must not become the graphic that a press hits.
  image->raycastTarget = false;
  caretImage_ = image;
  return image;
}

void InputField::SetText(std::string text) {
  // Clean reads 0 as "keep nothing", so a limit of zero or less is passed on as -1, meaning no
  // limit.
  std::string cleaned = Clean(text, characterLimit > 0 ? characterLimit : -1);
  // Compared after cleaning: text that cleans to the current value raises no event, though the
  // caret still goes to the end.
  bool changed = cleaned != text_;
  text_ = std::move(cleaned);
  caret_ = Length();
  if (changed) Changed();
  Refresh();
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, Length());
  // Restarting the blink shows the bar right after a move.
  blink_ = 0;
}

void InputField::Insert(std::string_view typed) {
  // With a limit of 10 and 8 present, a paste of 5 keeps its first 2. Text already over the limit
  // gives 0, since a negative room would mean unlimited.
  int room = characterLimit > 0 ? std::max(0, characterLimit - Length()) : -1;
  std::string piece = Clean(typed, room);
  if (piece.empty()) return;
  // The offset needs the caret's old position, so the insertion comes before the caret moves on.
  text_.insert(ByteOffset(text_, caret_), piece);
  caret_ += static_cast<int>(utf8::CodePointCount(piece));
  Changed();
}

void InputField::Changed() {
  blink_ = 0;
  // The text component is updated before the event, so listeners find it showing the new value.
  Refresh();
  onValueChanged.Emit(text_);
}

void InputField::ActivateInputField() {
  // A press on a field that already has the focus returns here and leaves its caret where it is.
  if (focused_ || !interactable || !isActiveAndEnabled() ||
      !CanvasGroup::InteractableAt(gameObject()))
    return;
  focused_ = true;
  blink_ = 0;
  caret_ = Length();
  if (UISystem* ui = UISystem::Current()) ui->SetFocusedInput(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before anything is notified, so a nested call from the UI system or a listener stops
  // at the check above.
  focused_ = false;
  // If the focus has already passed to another field, it must not be taken from that one.
  if (UISystem* ui = UISystem::Current(); ui && ui->focusedInput() == this)
    ui->SetFocusedInput(nullptr);
  Refresh();
  onEndEdit.Emit(text_);
}

void InputField::OnPointerDown(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  // Keys of one frame are applied in this fixed order, typed text first, whatever order they were
  // pressed in.
  if (!Input::inputString().empty()) Insert(Input::inputString());
  bool ctrl = Input::GetKey("left ctrl") || Input::GetKey("right ctrl");
  if (ctrl && Input::GetKeyDown("v")) Insert(Clipboard::GetText());
  if (Input::GetKeyDown("backspace") && caret_ > 0) {
    // Both offsets are taken before erasing, so a whole code point goes: in "aé" with the caret at
    // 2 they are 1 and 3, removing two bytes.
    std::size_t from = ByteOffset(text_, caret_ - 1), to = ByteOffset(text_, caret_);
    text_.erase(from, to - from);
    --caret_;
    Changed();
  }
  if (Input::GetKeyDown("delete") && caret_ < Length()) {
    std::size_t from = ByteOffset(text_, caret_), to = ByteOffset(text_, caret_ + 1);
    text_.erase(from, to - from);
    Changed();
  }
  // Steps past either end are harmless because SetCaretPosition clamps them.
  if (Input::GetKeyDown("left")) SetCaretPosition(caret_ - 1);
  if (Input::GetKeyDown("right")) SetCaretPosition(caret_ + 1);
  if (Input::GetKeyDown("home")) SetCaretPosition(0);
  if (Input::GetKeyDown("end")) SetCaretPosition(Length());
  if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter")) {
    // Submit listeners run while the field is still focused; onEndEdit follows from the
    // deactivation.
    onSubmit.Emit(text_);
    DeactivateInputField();
  } else if (Input::GetKeyDown("escape")) {
    DeactivateInputField();
  }
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Text* p = placeholder.get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

void InputField::LateUpdate() {
  Image* caret = Caret();
  Text* t = textComponent.get();
  if (!caret || !t) return;
  blink_ += Time::unscaledDeltaTime();
  // A rate of 0.85 gives a period of about 1.18 seconds, with the bar shown for the first half. A
  // rate of zero or less keeps it lit.
  float period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
  bool on = focused_ && (period <= 0 || std::fmod(blink_, period) < period / 2);
  caret->gameObject().SetActive(on);
  if (!on) return;
  // The caret sits after the caret's character, on the text's first line.
  UITextSettings settings = t->GenerationSettings(0);
  auto font = UITextGenerator::FontOf(settings);
  float ppu = t->pixelsPerUnit();
  std::string_view prefix = std::string_view(text_).substr(0, ByteOffset(text_, caret_));
  float full = font->Width(text_, settings.fontSize) / ppu;
  float before = font->Width(prefix, settings.fontSize) / ppu;
  float lineHeight = font->LineHeight(settings.fontSize) / ppu;
  Rect r = t->rectTransform().rect();
  // The alignment fraction shares out the free width. With r.x -100, width 200, text 80 wide and
  // fraction 0.5, the text starts at -40; 30 units before the caret put it at -10.
  float x = r.x + (r.width - full) * HorizontalFraction(t->alignment()) + before;
  float top = r.yMax() - (r.height - lineHeight) * VerticalFraction(t->alignment());
  caret->color = caretColor;
  RectTransform& rt = caret->rectTransform();
  rt.SetSizeDelta({std::max(2.0f, t->fontSize() / 12.0f), lineHeight});
  // A bar created here has centred anchors, so its position is measured from the centre of the
  // text's rectangle, not from its pivot.
  rt.SetAnchoredPosition({x - r.center().x, top - lineHeight / 2 - r.center().y});
}

}  // namespace engine
