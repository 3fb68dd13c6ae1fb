/*
 * Builds and runs an on-screen panel that shows the registered debug options by category and lets
 * them be edited. Awake builds the fixed frame once, and Update looks for the opening gestures
 * and, while open, calls Refresh. Refresh rebuilds tabs and rows when the set of options has
 * changed, then copies current values into the controls. Edits travel back through SetValue,
 * guarded by a generation number that each change to the set of options raises, so controls made
 * for older options can no longer reach them.
 */
#include "engine/ui/DebugPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugOptions.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// High, so that the panel draws over canvases with a lower sorting order.
constexpr int kSortingOrder = 32000;
constexpr float kRowHeight = 56.0f;
constexpr float kControlWidth = 220.0f;
constexpr float kFontSize = 22.0f;
// The tabs sit in rows of a few, each label on one line, made smaller where it is too long for
// its tab: a strip of all of them in one row squeezed them until their words broke.
constexpr int kTabColumns = 4;
constexpr float kTabHeight = 40.0f;
constexpr float kTabSpacing = 6.0f;
// The title starts 8 below the top and is 56 high, ending at 64, which leaves a gap of 8 above the
// tabs.
constexpr float kTabsTop = 72.0f;
constexpr float kTabFontSize = 17.0f;
// Kept free on both the left and the right of a tab's label.
constexpr float kTabPadding = 8.0f;
const Color kTabColor{0.30f, 0.30f, 0.34f, 1.0f};
const Color kCurrentTabColor{0.25f, 0.45f, 0.85f, 1.0f};
const Color kTextColor{0.95f, 0.95f, 0.95f, 1.0f};

// Gives a row's child its share of the width: the label passes 0 and 1 to take the spare room, the
// controls pass a fixed width and 0 to keep it.
LayoutElement* Sized(RectTransform* rt, float preferredWidth, float flexibleWidth) {
  auto* e = rt->gameObject()->AddComponent<LayoutElement>();
  e->SetPreferredWidth(preferredWidth);
  e->SetFlexibleWidth(flexibleWidth);
  e->SetPreferredHeight(kRowHeight);
  return e;
}
}  // namespace

DebugPanel* DebugPanel::instance() { return Object::FindObjectOfType<DebugPanel>(true); }

DebugPanel* DebugPanel::Install() {
  // Calling Install again is harmless to the scene: the panel already there is returned and
  // nothing is created.
  if (DebugPanel* existing = instance()) return existing;
  GameObject* go = GameObject::Create("DebugPanel");
  Object::DontDestroyOnLoad(go);
  if (!EventSystem::current()) {
    // Made a child of the panel's object, so that it persists across scene loads with it. One is
    // added only when there is no current event system, since the panel's buttons need one to
    // receive input.
    GameObject::Create("EventSystem", go->transform())->AddComponent<EventSystem>();
  }
  return go->AddComponent<DebugPanel>();
}

void DebugPanel::Awake() { Build(); }

void DebugPanel::Build() {
  Canvas* canvas = UiBuilder::CreateCanvas("Debug Canvas", kSortingOrder);
  canvas->transform()->SetParent(transform(), false);
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  // With the match at 0.5, a 1080 by 1440 screen has ratios 2 and 1.5 and gets the factor sqrt(3),
  // about 1.73.
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540, 960};
  scaler->matchWidthOrHeight = 0.5f;
  canvas_ = canvas;
  RectTransform* root = canvas->rectTransform();

  // The backdrop takes every tap, so nothing underneath reacts while the panel is open.
  Graphic* backdrop = UiBuilder::CreatePanel("Backdrop", root, Color(0.08f, 0.08f, 0.1f, 0.92f));
  backdrop->rectTransform()->FillParent();
  RectTransform* safe = UiBuilder::CreateRect("Safe Area", root);
  safe->FillParent();
  safe->gameObject()->AddComponent<SafeArea>();

  Text* title = UiBuilder::CreateText("Title", safe, "Debug Options", 26.0f);
  title->SetColor(kTextColor);
  title->SetFontStyle(FontStyle::Bold);
  title->SetAlignment(TextAnchor::MiddleLeft);
  title->SetRaycastTarget(false);
  RectTransform* trt = title->rectTransform();
  trt->SetAnchors({0, 1}, {1, 1});
  trt->SetPivot({0.5f, 1});
  // In a 540 wide area the title is 440 wide and, shifted by -40, runs from 10 to 450, clear of
  // the close button that starts at 476.
  trt->SetSizeDelta({-100, 56});
  trt->SetAnchoredPosition({-40, -8});
  title_ = title;

  Button* close = UiBuilder::CreateButton("Close", safe, "X", {56, 56});
  close->rectTransform()->SetAnchors({1, 1}, {1, 1});
  close->rectTransform()->SetPivot({1, 1});
  close->rectTransform()->SetAnchoredPosition({-8, -8});
  close->onClick().Subscribe([this] { Close(); });

  RectTransform* tabs = UiBuilder::CreateRect("Tabs", safe);
  tabs->SetAnchors({0, 1}, {1, 1});
  tabs->SetPivot({0.5f, 1});
  tabs->SetSizeDelta({-16, kTabHeight});
  tabs->SetAnchoredPosition({0, -kTabsTop});
  auto* tabLayout = tabs->gameObject()->AddComponent<GridLayoutGroup>();
  tabLayout->SetSpacing({kTabSpacing, kTabSpacing});
  tabLayout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  tabLayout->SetConstraintCount(kTabColumns);
  tabStrip_ = tabs;

  ScrollRect* scroll = UiBuilder::CreateScrollView("Rows", safe, {100, 100});
  RectTransform* srt = scroll->rectTransform();
  srt->FillParent();
  srt->SetOffsetMin({8, 8});
  // Leaves room for one row of tabs; RebuildTabs sets this again from the real number of rows.
  srt->SetOffsetMax({-8, -(kTabsTop + kTabHeight + 8)});
  scroll->GetComponent<Graphic>()->SetColor(Color(1, 1, 1, 0.05f));
  auto* rowsLayout = scroll->content()->GetComponent<VerticalLayoutGroup>();
  rowsLayout->SetSpacing(6);
  rowsLayout->SetPadding(RectOffset(8, 8, 8, 8));
  scroll_ = scroll;

  // Only the canvas is switched off. The panel's own object stays active, so Update keeps running
  // and can see the gesture that opens it.
  canvas->gameObject()->SetActive(false);
}

void DebugPanel::OnEnable() {
  changed_ = DebugOptions::Changed().Subscribe(
      [this](DebugOptionsChange change, OptionContainer*, const std::string&) {
        // Plain value changes need no rebuild, because ShowValues reads the values again on each
        // refresh.
        if (change != DebugOptionsChange::ValueChanged) OnOptionsChanged();
      });
  // Options may have come or gone while the panel was disabled and not subscribed, so the lists
  // are treated as stale.
  dirty_ = true;
}

// The handler captures this panel, so the subscription must not outlive its enabled time.
void DebugPanel::OnDisable() { changed_.Reset(); }

void DebugPanel::OnOptionsChanged() {
  // Rows of options that may be gone stop writing at once; they are rebuilt before next shown.
  ++generation_;
  // Only marks the work: Refresh does it when the panel is next open, and several changes before
  // then cost one rebuild.
  dirty_ = true;
}

void DebugPanel::Open() { SetOpen(true); }
void DebugPanel::Close() { SetOpen(false); }

void DebugPanel::SetOpen(bool open) {
  if (open_ == open) return;
  open_ = open;
  if (Canvas* c = canvas_.get()) c->gameObject()->SetActive(open);
  // Fills the panel in the same call, so that it does not open with old rows or values.
  if (open) Refresh();
}

void DebugPanel::ShowCategory(const std::string& category) {
  if (category_ == category && !dirty_) return;
  category_ = category;
  for (const auto& [name, button] : tabs_) {
    // Tabs are recoloured in place rather than rebuilt, so the button whose click led here
    // survives its own handler.
    if (Button* b = button.get()) b->targetGraphic()->SetColor(name == category_ ? kCurrentTabColor : kTabColor);
  }
  RebuildRows();
}

// Returns null for an unknown category and also when the tab's button has been destroyed.
Button* DebugPanel::TabButton(const std::string& category) const {
  for (const auto& [name, button] : tabs_) {
    if (name == category) return button.get();
  }
  return nullptr;
}

void DebugPanel::Update() {
  CheckGestures();
  if (open_) Refresh();
}

void DebugPanel::CheckGestures() {
  if (Input::GetKeyDown(toggleKey)) {
    SetOpen(!open_);
    // Ends the check here, so that corner taps in the same frame cannot toggle the panel straight
    // back.
    return;
  }
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  // Measured on the shorter side, so the corner is a square in either orientation: with cornerSize
  // 0.2 on 1080 by 1920 it is 216 pixels, taking touches from x 864 and y 1704 upwards.
  float side = std::min(w, h) * cornerSize;
  float now = Time::unscaledTime();
  // Keeps a sliding window: each tap expires by itself after cornerSeconds, so slow taps never add
  // up. Unscaled time lets the gesture work while the game's time is stopped.
  std::erase_if(tapTimes_, [&](float t) { return now - t > cornerSeconds; });
  for (const Touch& t : Input::touches()) {
    if (t.phase != TouchPhase::Began || t.position.x < w - side || t.position.y < h - side) continue;
    tapTimes_.push_back(now);
    if (static_cast<int>(tapTimes_.size()) >= cornerTaps) {
      // Emptied so that the next toggle needs a full set of new taps.
      tapTimes_.clear();
      SetOpen(!open_);
      return;
    }
  }
}

void DebugPanel::Refresh() {
  if (dirty_) {
    // Cleared before the rebuild, so a change reported during it marks the panel again instead of
    // being lost.
    dirty_ = false;
    categories_ = DebugOptions::Categories();
    if (std::find(categories_.begin(), categories_.end(), category_) == categories_.end()) {
      // The chosen category has vanished, so the first one takes its place. This comes before the
      // rebuilds because both the tab colours and the rows depend on it.
      category_ = categories_.empty() ? std::string() : categories_.front();
    }
    RebuildTabs();
    RebuildRows();
  } else if (RectTransform* strip = tabStrip_.get(); strip && strip->rect().width != tabsWidth_) {
    // The tabs' cells and labels are sized for the strip's width: a new screen size sizes them again.
    RebuildTabs();
  }
  // Must follow the rebuild: it reads through each row's option pointer, and stale rows may point
  // to options that are gone.
  ShowValues();
}

void DebugPanel::RebuildTabs() {
  for (auto& [name, button] : tabs_) {
    if (Button* b = button.get()) {
      // Hidden at once, so that an old tab does not show beside its replacement, however late the
      // destruction takes effect.
      b->gameObject()->SetActive(false);
      Object::Destroy(b->gameObject());
    }
  }
  tabs_.clear();
  RectTransform* strip = tabStrip_.get();
  if (!strip) return;
  // Rounds up to whole rows, with at least one: 9 categories give (9 + 3) / 4 = 3 rows, and a
  // height of 3 * 40 + 2 * 6 = 132.
  const int rows = std::max(1, (static_cast<int>(categories_.size()) + kTabColumns - 1) / kTabColumns);
  const float height = static_cast<float>(rows) * kTabHeight + static_cast<float>(rows - 1) * kTabSpacing;
  strip->SetSizeDelta({-16, height});
  if (ScrollRect* s = scroll_.get()) s->rectTransform()->SetOffsetMax({-8, -(kTabsTop + height + 8)});
  tabsWidth_ = strip->rect().width;
  // Before the strip has a width, the reference width less the margins stands in, giving cells of
  // (524 - 18) / 4 = 126.5. The measured width is what is remembered, so Refresh rebuilds the tabs
  // once a real one appears.
  const float width = tabsWidth_ > 0.0f ? tabsWidth_ : 540.0f - 16.0f;
  const Vector2 cell{(width - kTabSpacing * (kTabColumns - 1)) / kTabColumns, kTabHeight};
  strip->GetComponent<GridLayoutGroup>()->SetCellSize(cell);
  for (const std::string& category : categories_) {
    Button* tab = UiBuilder::CreateButton(category, strip, category, cell);
    tab->targetGraphic()->SetColor(category == category_ ? kCurrentTabColor : kTabColor);
    Text* label = tab->GetComponentInChildren<Text>();
    label->SetColor(kTextColor);
    // Set before measuring, so that the label stays on one line and its preferred width is that of
    // the whole text.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label->SetFontSize(kTabFontSize);
    const float room = cell.x - 2.0f * kTabPadding;
    // Shrinks the font in proportion to the excess: with 110.5 of room and 150 needed, 17 becomes
    // about 12.5. Labels that fit keep the full size.
    if (float needed = label->preferredWidth(); needed > room) label->SetFontSize(kTabFontSize * room / needed);
    // The name is captured by value, since categories_ is replaced on later refreshes.
    tab->onClick().Subscribe([this, category] { ShowCategory(category); });
    tabs_.emplace_back(category, tab);
  }
}

void DebugPanel::RebuildRows() {
  for (const Row& row : rows_) {
    if (IsAlive(row.rect)) {
      row.rect->gameObject()->SetActive(false);
      Object::Destroy(row.rect->gameObject());
    }
  }
  rows_.clear();
  // The old rows are already gone by now, so having no category leaves an empty list.
  if (category_.empty()) return;
  for (DebugOption* option : DebugOptions::Rows(category_)) AddRow(option);
  // Back to the top, as the previous category's scroll position means nothing for these rows.
  if (ScrollRect* s = scroll_.get()) s->SetVerticalNormalizedPosition(1.0f);
}

void DebugPanel::AddRow(DebugOption* option) {
  ScrollRect* scroll = scroll_.get();
  if (!scroll) return;
  Row row;
  row.option = option;
  row.rect = UiBuilder::CreateRect(option->name(), scroll->content(), {100, kRowHeight});
  row.rect->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(kRowHeight);
  auto* layout = row.rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(10);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildAlignment(TextAnchor::MiddleLeft);

  row.label = UiBuilder::CreateText("Label", row.rect, option->displayName(), kFontSize);
  row.label->SetColor(kTextColor);
  row.label->SetAlignment(TextAnchor::MiddleLeft);
  row.label->SetRaycastTarget(false);
  Sized(row.label->rectTransform(), 0, 1);

  // Copied into the row's handlers and compared when they run: a row built at generation 4 is
  // ignored once the counter is 5.
  int generation = generation_;
  auto write = [this, generation, option](const std::string& text) { SetValue(generation, option, text); };
  OptionKind kind = option->kind();
  // The order of the cases matters: a read-only option gets plain text whatever its kind, except
  // an action, and a number gets a slider only if it has a range, falling through to a text field
  // otherwise.
  if (option->readOnly() && kind != OptionKind::Action) {
    row.value = UiBuilder::CreateText("Value", row.rect, option->GetText(), kFontSize);
    row.value->SetColor(kTextColor);
    row.value->SetAlignment(TextAnchor::MiddleRight);
    Sized(row.value->rectTransform(), kControlWidth, 0);
  } else if (kind == OptionKind::Bool) {
    row.toggle = UiBuilder::CreateToggle("Toggle", row.rect, "", {kControlWidth, 40});
    Sized(row.toggle->rectTransform(), kControlWidth, 0);
    row.toggle->onValueChanged().Subscribe([write](bool on) { write(on ? "True" : "False"); });
  } else if ((kind == OptionKind::Int || kind == OptionKind::Float) && option->hasRange()) {
    RectTransform* box = UiBuilder::CreateRect("Number", row.rect, {kControlWidth, kRowHeight});
    Sized(box, kControlWidth, 0);
    row.slider = UiBuilder::CreateSlider("Slider", box, {kControlWidth - 70, 24});
    RectTransform* srt = row.slider->rectTransform();
    srt->SetAnchors({0, 0.5f}, {0, 0.5f});
    srt->SetPivot({0, 0.5f});
    srt->SetAnchoredPosition({0, 0});
    row.slider->SetMinValue(static_cast<float>(option->min()));
    row.slider->SetMaxValue(static_cast<float>(option->max()));
    row.slider->SetWholeNumbers(kind == OptionKind::Int);
    row.value = UiBuilder::CreateText("Value", box, option->GetText(), kFontSize, {64, kRowHeight});
    row.value->SetColor(kTextColor);
    row.value->SetAlignment(TextAnchor::MiddleRight);
    row.value->SetRaycastTarget(false);
    RectTransform* vrt = row.value->rectTransform();
    vrt->SetAnchors({1, 0.5f}, {1, 0.5f});
    vrt->SetPivot({1, 0.5f});
    vrt->SetAnchoredPosition({0, 0});
    double step = option->step();
    double lo = option->min();
    bool whole = kind == OptionKind::Int;
    // Subscribed after the range and whole-number settings, so that any adjustment they make to
    // the slider is not written to the option.
    row.slider->onValueChanged().Subscribe([write, step, lo, whole](float v) {
      double value = v;
      // Steps are counted from the minimum, not from zero: with a minimum of 1 and a step of 2,
      // 4.2 gives 1 + round(1.6) * 2 = 5. A step of zero or less leaves the value as it is.
      if (step > 0.0) value = lo + std::round((value - lo) / step) * step;
      write(whole ? Invariant::Format(static_cast<long long>(std::llround(value)), "D")
                  : Invariant::ToString(value));
    });
  } else if (kind == OptionKind::Int || kind == OptionKind::Float || kind == OptionKind::Text) {
    row.field = UiBuilder::CreateInputField("Field", row.rect, "", {kControlWidth, 44});
    Sized(row.field->rectTransform(), kControlWidth, 0);
    row.field->textComponent()->SetFontSize(kFontSize);
    if (kind == OptionKind::Int) row.field->SetContentType(InputField::ContentType::IntegerNumber);
    if (kind == OptionKind::Float) row.field->SetContentType(InputField::ContentType::DecimalNumber);
    // Written when editing ends, so half-typed numbers do not reach the option.
    row.field->onEndEdit().Subscribe([write](const std::string& text) { write(text); });
  } else if (kind == OptionKind::Enum) {
    row.button = UiBuilder::CreateButton("Cycle", row.rect, option->GetText(), {kControlWidth, 44});
    Sized(row.button->rectTransform(), kControlWidth, 0);
    row.button->onClick().Subscribe([write, option, this, generation] {
      // Checked here as well as in SetValue, because the option is read below before anything is
      // written.
      if (generation != generation_) return;
      std::vector<std::string> names = option->enumNames();
      if (names.empty()) return;
      auto it = std::find(names.begin(), names.end(), option->GetText());
      // Wraps after the last name: from index 2 of 3 the next is (2 + 1) % 3 = 0. A current text
      // that is not among the names starts at the first.
      std::size_t next = it == names.end() ? 0 : (static_cast<std::size_t>(it - names.begin()) + 1) % names.size();
      write(names[next]);
    });
  } else if (kind == OptionKind::Action) {
    row.button = UiBuilder::CreateButton("Run", row.rect, option->displayName(), {kControlWidth, 44});
    Sized(row.button->rectTransform(), kControlWidth, 0);
    row.button->onClick().Subscribe([this, generation, option] {
      // An action bypasses SetValue, so it makes the generation check itself.
      if (generation == generation_) option->Invoke();
    });
  }
  rows_.push_back(row);
}

void DebugPanel::SetValue(int generation, DebugOption* option, const std::string& text) {
  // Must come before any use of the option, which may no longer exist when the generations differ.
  if (generation != generation_) return;
  option->SetFromText(text);
}

void DebugPanel::ShowValues() {
  for (const Row& row : rows_) {
    if (!IsAlive(row.rect)) continue;
    std::string text = row.option->GetText();
    if (row.value) row.value->SetText(text);
    // Matches the text that the toggle's handler writes. The setters without notification keep
    // showing a value from being taken for an edit and written back.
    if (row.toggle) row.toggle->SetIsOnWithoutNotify(text == "True");
    if (row.slider) {
      double v = 0.0;
      // Text that does not parse as a number leaves the slider where it was.
      if (Invariant::TryParseDouble(text, v)) row.slider->SetValueWithoutNotify(static_cast<float>(v));
    }
    // A focused field is left alone, or each refresh would overwrite what the user is typing.
    if (row.field && !row.field->isFocused()) row.field->SetTextWithoutNotify(text);
    // Only an enum's button shows its value; an action's button keeps the option's name.
    if (row.button && row.option->kind() == OptionKind::Enum) {
      if (Text* label = row.button->GetComponentInChildren<Text>()) label->SetText(text);
    }
  }
}

}  // namespace engine
