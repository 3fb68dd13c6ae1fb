/*
 * Edits text held as UTF-8, while caret positions and the limit count decoded characters.
 * OnUpdateSelected splits typed input into inserts, deletes and submits; the edits go through
 * Changed, which refreshes the label and caret before raising onValueChanged. Text set from code
 * passes the same character rules in Filter. Focus, caret, blink start and the text to restore
 * live in run_; an edit starts in ActivateInputField and ends in DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

// Without the remap a clone could keep pointing at the source's label and placeholder and write
// its text there.
void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  textComponent_ = map.Remap(textComponent_.get());
  placeholder_ = map.Remap(placeholder_.get());
}

Text* InputField::textComponent() const { return textComponent_.get(); }
Graphic* InputField::placeholder() const { return placeholder_.get(); }

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  if (text) text->SetSupportRichText(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

// A negative limit becomes 0. Passing the current text through SetText trims it at once: a limit
// of 3 turns "hello" into "hel" and raises onValueChanged.
void InputField::SetCharacterLimit(int value) {
  characterLimit_ = std::max(0, value);
  SetText(text_);
}

void InputField::SetContentType(ContentType value) {
  contentType_ = value;
  SetText(text_);
}

int InputField::Length() const { return static_cast<int>(Utf8::Decode(text_).size()); }

// Measures the encoded prefix, as a character may take several bytes: in "aé" position 2 is byte
// 3. Positions out of range give the start or the end.
std::size_t InputField::ByteOffset(int characters) const {
  std::u32string cps = Utf8::Decode(text_);
  characters = std::clamp(characters, 0, static_cast<int>(cps.size()));
  return Utf8::Encode(std::u32string_view(cps).substr(0, static_cast<std::size_t>(characters))).size();
}

bool InputField::Accepts(ContentType type, LineType lines, std::string_view current, char32_t c, int at) {
  if (c == U'\n') return lines == LineType::MultiLineNewline;
  if (c < 0x20 || c == 0x7f) return false;
  auto digit = [](char32_t d) { return d >= U'0' && d <= U'9'; };
  switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::IntegerNumber:
      return digit(c) || (c == U'-' && at == 0 && current.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
      if (digit(c)) return true;
      if (c == U'-') return at == 0 && current.find('-') == std::string::npos;
      return c == U'.' && current.find('.') == std::string::npos;
    case ContentType::Alphanumeric:
      return digit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  }
  return false;
}

std::string InputField::Filter(std::string value) const {
  // The characters go through the same rules as typing, in order.
  std::u32string kept;
  for (char32_t c : Utf8::Decode(value)) {
    // Counts kept characters, so refused ones use up no room: "1a23" as an integer with limit 3
    // becomes "123".
    if (characterLimit_ > 0 && static_cast<int>(kept.size()) >= characterLimit_) break;
    if (Accepts(contentType_, lineType_, Utf8::Encode(kept), c, static_cast<int>(kept.size()))) kept.push_back(c);
  }
  return Utf8::Encode(kept);
}

void InputField::SetText(std::string value) {
  std::string next = Filter(std::move(value));
  if (next == text_) return;
  text_ = std::move(next);
  run_->caret_ = std::min(run_->caret_, Length());
  Changed();
}

void InputField::SetTextWithoutNotify(std::string value) {
  text_ = Filter(std::move(value));
  run_->caret_ = std::min(run_->caret_, Length());
  UpdateLabel();
}

void InputField::Changed() {
  UpdateLabel();
  onValueChanged_.Raise(text_);
}

void InputField::SetCaretPosition(int position) {
  run_->caret_ = std::clamp(position, 0, Length());
  run_->blinkStart_ = Time::unscaledTime();
  UpdateCaret();
}

void InputField::Insert(const std::string& utf8) {
  bool changed = false;
  for (char32_t c : Utf8::Decode(utf8)) {
    if (characterLimit_ > 0 && Length() >= characterLimit_) break;
    // The text and caret already include the characters accepted so far, so a second '.' in one
    // decimal run is refused.
    if (!Accepts(contentType_, lineType_, text_, c, run_->caret_)) continue;
    std::string piece;
    Utf8::Append(piece, c);
    text_.insert(ByteOffset(run_->caret_), piece);
    ++run_->caret_;
    changed = true;
  }
  if (changed) Changed();
}

void InputField::DeleteBefore() {
  if (run_->caret_ <= 0) return;
  // Removes the whole encoded character: in "aé" with the caret at 2, bytes 1 and 2 go.
  std::size_t from = ByteOffset(run_->caret_ - 1);
  text_.erase(from, ByteOffset(run_->caret_) - from);
  --run_->caret_;
  Changed();
}

void InputField::DeleteAfter() {
  if (run_->caret_ >= Length()) return;
  std::size_t from = ByteOffset(run_->caret_);
  text_.erase(from, ByteOffset(run_->caret_ + 1) - from);
  Changed();
}

void InputField::ActivateInputField() {
  // A repeated call, such as a click on a field already being edited, must not replace the text
  // that Escape restores.
  if (run_->focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  run_->focused_ = true;
  run_->original_ = text_;
  run_->caret_ = Length();
  run_->blinkStart_ = Time::unscaledTime();
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!run_->focused_) return;
  // Cleared before the event, so a handler that deactivates the field again does not raise
  // onEndEdit twice.
  run_->focused_ = false;
  UpdateLabel();
  onEndEdit_.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  ActivateInputField();
  // Comes after activation, which puts the caret at the end; a result of -1 leaves it where it is.
  int at = CharacterAt(eventData.position, eventData.pressEventCamera());
  if (at >= 0) SetCaretPosition(at);
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!run_->focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    text_ = run_->original_;
    run_->caret_ = Length();
    Changed();
    // Ends the edit before the selection is cleared, so a deselect that follows finds no focus and
    // does not raise onEndEdit again.
    DeactivateInputField();
    if (EventSystem* es = eventData.eventSystem()) es->SetSelectedGameObject(nullptr);
    return;
  }
  const std::string& typed = Input::inputString();
  // Gathers ordinary bytes until a control one, which keeps multi-byte characters whole for
  // decoding and edits in typed order: "ab\bc" inserts "ab", deletes the b, then inserts "c".
  std::string run;
  auto flush = [&] {
    if (!run.empty()) Insert(run);
    run.clear();
  };
  for (char c : typed) {
    if (c == '\b') {
      flush();
      DeleteBefore();
    } else if (c == '\n' || c == '\r') {
      flush();
      if (lineType_ == LineType::MultiLineNewline) {
        Insert("\n");
      } else {
        // onSubmit comes before onEndEdit, and characters after the Return are dropped.
        onSubmit_.Raise(text_);
        DeactivateInputField();
        if (EventSystem* es = eventData.eventSystem()) es->SetSelectedGameObject(nullptr);
        return;
      }
    } else {
      run += c;
    }
  }
  flush();
  if (Input::GetKeyDown(KeyCode::Delete)) DeleteAfter();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(run_->caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(run_->caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
  if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(Length());
  // Runs even without input, so that the caret blinks.
  UpdateCaret();
}

bool InputField::caretVisible() const {
  if (!run_->focused_) return false;
  if (caretBlinkRate <= 0.0f) return true;
  float period = 1.0f / caretBlinkRate;
  // Shown for the first half of each period: at a rate of 0.85 the period is about 1.18 s, with
  // the caret on for 0.59 s. Resetting blinkStart_ therefore shows it at once.
  return std::fmod(Time::unscaledTime() - run_->blinkStart_, period) < period * 0.5f;
}

void InputField::UpdateLabel() {
  Text* label = textComponent_.get();
  if (label) {
    if (contentType_ == ContentType::Password) {
      // One asterisk per character, not per byte, keeps caret positions valid in the label.
      label->SetText(std::string(static_cast<std::size_t>(Length()), '*'));
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* p = placeholder_.get()) p->gameObject()->SetActive(text_.empty());
  UpdateCaret();
}

void InputField::UpdateCaret() {
  Text* label = textComponent_.get();
  if (!label || !gameObject() || !gameObject()->activeInHierarchy()) return;
  Graphic* caret = run_->caretGraphic_.get();
  if (!caret) {
    // The caret object is made on first focus and kept afterwards, hidden through its alpha.
    if (!run_->focused_) return;
    GameObject* go = GameObject::Create("Caret", label->transform());
    go->AddComponent<RectTransform>();
    caret = go->AddComponent<Graphic>();
    caret->SetRaycastTarget(false);
    run_->caretGraphic_ = caret;
  }
  Color c = label->color();
  c.a = caretVisible() ? c.a : 0.0f;
  caret->SetColor(c);
  Rect r = label->rectTransform()->rect();
  float x = r.xMin(), top = r.yMax(), height = label->fontSize() * 1.2f;
  label->layout().CaretPlace(run_->caret_, x, top, height);
  RectTransform* rt = caret->rectTransform();
  // Anchored at the label's centre with the pivot at its own top left, so the position is the
  // caret's corner less that centre: x 30 in a rectangle from 0 to 200 gives -70.
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({caretWidth, height});
  rt->SetAnchoredPosition({x - r.center().x, top - r.center().y});
}

int InputField::CharacterAt(Vector2 screenPoint, const Camera* camera) const {
  Text* label = textComponent_.get();
  if (!label) return -1;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), screenPoint, camera, local)) {
    return -1;
  }
  return label->layout().CaretIndexAt(local);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  // UpdateCaret returns early once the object is inactive, so the caret is hidden here directly.
  if (Graphic* caret = run_->caretGraphic_.get()) caret->SetAlpha(0.0f);
  Selectable::OnDisable();
}

}  // namespace engine
