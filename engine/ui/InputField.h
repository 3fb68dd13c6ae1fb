#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/core/UiEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IUpdateSelectedHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;
class Graphic;
class Text;

// A text box. Tapping it (while interactable) selects it and starts editing: typed text goes in
// at the caret, Backspace and Delete remove a character before or after it, the arrows, Home and
// End move it, Return submits a single-line field (a new line in a multi-line one) and Escape
// gives the edit up, putting back the text it started with. Losing the selection ends the edit.
// The text shows in its text component (or the placeholder while it is empty); the caret is a
// thin bar that blinks while editing.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Password = 4 };
  enum class LineType { SingleLine = 0, MultiLineNewline = 1 };

  InputField() = default;
  InputField(const InputField&) = default;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit and the content type) and raises onValueChanged if it changed.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  Text* textComponent() const;
  void SetTextComponent(Text* text);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  // 0: no limit. In characters.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int value);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType value);
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType value) { lineType_ = value; }
  // Blinks per second of the caret.
  float caretBlinkRate = 0.85f;
  float caretWidth = 2.0f;

  bool isFocused() const { return run_->focused_; }
  // In characters from the start.
  int caretPosition() const { return run_->caret_; }
  void SetCaretPosition(int position);
  bool caretVisible() const;

  void ActivateInputField();
  void DeactivateInputField();

  // The text as it changes; the text when editing ends (submitted, cancelled or deselected);
  // the text when Return submits it.
  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
  UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Length() const;
  std::size_t ByteOffset(int characters) const;
  // Whether `c` may go in at `at` of `current` under the content and line types.
  static bool Accepts(ContentType type, LineType lines, std::string_view current, char32_t c, int at);
  void Insert(const std::string& utf8);
  void DeleteBefore();
  void DeleteAfter();
  void Changed();
  std::string Filter(std::string value) const;
  void UpdateLabel();
  void UpdateCaret();
  int CharacterAt(Vector2 screenPoint, const Camera* camera) const;

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  struct Runtime {
    Ref<Graphic> caretGraphic_;
    bool focused_ = false;
    int caret_ = 0;
    std::string original_;
    float blinkStart_ = 0.0f;
  };
  Transient<Runtime> run_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
  UiEvent<const std::string&> onSubmit_;
};

}  // namespace engine
