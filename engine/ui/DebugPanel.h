#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Button;
class Canvas;
class DebugOption;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// The debug options registry (DebugOptions) drawn as a panel over the game: a tab per category,
// and for the chosen category one row per option: a toggle for a switch, a slider with its value
// for a number with a range, a text box for another number or a text, a button that steps
// through the members of an enum, a button for an action, and the bare value of a read-only
// option. A change made on a row is written through the option at once; the rows show the
// options' current values while the panel is open and are rebuilt when options come or go.
//
// It opens and closes with a key (F1 unless set) and with a hidden gesture: five taps within two
// seconds in the top-right corner of the screen.
class DebugPanel : public Behaviour {
 public:
  DebugPanel() = default;
  DebugPanel(const DebugPanel&) = delete;

  // The panel of the running engine, made on first use on an object kept across scene loads.
  static DebugPanel* Install();
  static DebugPanel* instance();

  KeyCode toggleKey = KeyCode::F1;
  int cornerTaps = 5;
  float cornerSeconds = 2.0f;
  // The corner that takes the taps: this share of the screen's shorter side, square.
  float cornerSize = 0.12f;

  bool isOpen() const { return open_; }
  void Open();
  void Close();
  void SetOpen(bool open);

  // The category whose rows show; the first category unless one was chosen.
  const std::string& currentCategory() const { return category_; }
  void ShowCategory(const std::string& category);
  const std::vector<std::string>& categories() const { return categories_; }

  // One shown row and its control (only the one that fits the option is set).
  struct Row {
    DebugOption* option = nullptr;
    RectTransform* rect = nullptr;
    Text* label = nullptr;
    Text* value = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    InputField* field = nullptr;
    Button* button = nullptr;
  };
  const std::vector<Row>& rows() const { return rows_; }
  // The tab button of a category, or null.
  Button* TabButton(const std::string& category) const;

  // Rebuilds what changed and shows the current values now (done every frame while open).
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Build();
  void RebuildTabs();
  void RebuildRows();
  void AddRow(DebugOption* option);
  void ShowValues();
  void CheckGestures();
  // Writes a row's change, unless the options changed since the row was made.
  void SetValue(int generation, DebugOption* option, const std::string& text);
  void OnOptionsChanged();

  bool open_ = false;
  bool dirty_ = true;
  int generation_ = 0;
  std::string category_;
  std::vector<std::string> categories_;
  std::vector<Row> rows_;
  std::vector<std::pair<std::string, Ref<Button>>> tabs_;
  float tabsWidth_ = -1.0f;
  std::vector<float> tapTimes_;
  Ref<Canvas> canvas_;
  Ref<RectTransform> tabStrip_;
  Ref<ScrollRect> scroll_;
  Ref<Text> title_;
  ScopedSubscription changed_;
};

}  // namespace engine
