/*
 * Turns a label's string into draw commands in three lazy steps: parsing into runs, laying the
 * runs out in the rectangle, and emitting text per run. The setters only mark results in run_ as
 * stale; the const getters rebuild them when next asked. Layouts and preferred sizes also remember
 * the metrics version they were measured with, so a change of font refreshes them without any
 * setter being called. Drawing and link lookup both go through layout() and parsed(), so they
 * agree on where each run stands.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/Utf8.h"

namespace engine {

// For changes that can alter the parsed runs or the preferred sizes. The -1 marks the height as
// unmeasured; it differs from the -2 that preferredHeight() uses for unwrapped text.
void Text::Changed() {
  run_->parsedValid_ = false;
  run_->layoutValid_ = false;
  run_->preferredWidthValid_ = false;
  run_->preferredHeightFor_ = -1.0f;
  SetLayoutDirty();
}

void Text::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Changed();
}

void Text::SetFontSize(float size) {
  if (size == fontSize_ || size < 0.0f) return;
  fontSize_ = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
  if (anchor == alignment_) return;
  alignment_ = anchor;
  // Alignment moves lines without resizing them, so the parsed runs and preferred sizes stay valid
  // and no new layout pass is requested.
  run_->layoutValid_ = false;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (mode == verticalOverflow_) return;
  verticalOverflow_ = mode;
  // Preferred sizes are measured with truncation off, so only the placed layout depends on this
  // mode.
  run_->layoutValid_ = false;
}

void Text::SetLineSpacing(float value) {
  if (value == lineSpacing_) return;
  lineSpacing_ = value;
  Changed();
}

void Text::SetCharacterSpacing(float value) {
  if (value == characterSpacing_) return;
  characterSpacing_ = value;
  Changed();
}

void Text::SetSupportRichText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  Changed();
}

// Drops only the placed layout; the parsed runs and preferred sizes are kept.
void Text::SetVerticesDirty() { run_->layoutValid_ = false; }

std::uint64_t Text::MetricsVersion() const {
  UiModule* m = UiModule::Current();
  return m ? m->textMetricsVersion() : 0;
}

// Returns a reference into the cache, whose contents are replaced by the first call after a change
// to the text, size, style or rich text setting.
const RichText::Parsed& Text::parsed() const {
  if (!run_->parsedValid_) {
    if (richText_) {
      RichText::Parse(text_, fontSize_, bold(), italic(), run_->parsed_);
    } else {
      RichText::Plain(text_, fontSize_, bold(), italic(), run_->parsed_);
    }
    run_->parsedValid_ = true;
  }
  return run_->parsed_;
}

TextLayout::Settings Text::SettingsFor(const Rect& rect, bool wrap, bool truncate) const {
  TextLayout::Settings s;
  s.rect = rect;
  s.alignment = alignment_;
  s.wrap = wrap;
  s.truncate = truncate;
  s.lineSpacing = lineSpacing_;
  s.characterSpacing = characterSpacing_;
  s.baseSize = fontSize_;
  return s;
}

const TextLayout& Text::layout() const {
  Rect rect = rectTransform()->rect();
  std::uint64_t version = MetricsVersion();
  // The rectangle is compared as a whole, since its position shifts the lines even when its size
  // stays the same.
  if (!run_->layoutValid_ || rect != run_->layoutRect_ || version != run_->layoutMetrics_) {
    run_->layout_.Build(parsed(), SettingsFor(rect, wordWrapping(), verticalOverflow_ == VerticalWrapMode::Truncate),
                  TextMetrics::Current());
    run_->layoutRect_ = rect;
    run_->layoutMetrics_ = version;
    run_->layoutValid_ = true;
  }
  return run_->layout_;
}

float Text::preferredWidth() const {
  std::uint64_t version = MetricsVersion();
  if (!run_->preferredWidthValid_ || version != run_->preferredMetrics_) {
    TextLayout& l = run_->measure_;
    // With wrapping and truncation off, the empty rectangle limits nothing, and the width is that
    // of the widest unbroken line.
    l.Build(parsed(), SettingsFor(Rect(), false, false), TextMetrics::Current());
    run_->preferredWidth_ = l.width();
    run_->preferredWidthValid_ = true;
    run_->preferredMetrics_ = version;
    // Width and height share preferredMetrics_. Stamping the new version without clearing this
    // would make a height measured with the old metrics look current.
    run_->preferredHeightFor_ = -1.0f;
  }
  return run_->preferredWidth_;
}

float Text::preferredHeight() const {
  Rect rect = rectTransform()->rect();
  std::uint64_t version = MetricsVersion();
  // Unwrapped text has the same height at any width, so a fixed key of -2 keeps a resize from
  // measuring it again. Wrapped text is keyed by its width: going from 100 to 80 measures anew.
  float width = wordWrapping() ? rect.width : -2.0f;
  if (run_->preferredHeightFor_ != width || version != run_->preferredMetrics_) {
    // Brings preferredMetrics_ up to date. It has to run before the height is stored, because a
    // rebuild there resets preferredHeightFor_ and reuses measure_.
    preferredWidth();
    TextLayout& l = run_->measure_;
    l.Build(parsed(), SettingsFor(Rect(0, 0, rect.width, 0), wordWrapping(), false), TextMetrics::Current());
    run_->preferredHeight_ = l.height();
    run_->preferredHeightFor_ = width;
  }
  return run_->preferredHeight_;
}

int Text::FindLinkAt(Vector2 screenPoint, const Camera* camera) const {
  // Text without links answers here, before any projection or layout work.
  if (parsed().links.empty()) return -1;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local)) return -1;
  int run = layout().RunAt(local);
  return run < 0 ? -1 : parsed().runs[run].link;
}

int Text::FindLinkAt(Vector2 screenPoint) const {
  Canvas* c = canvas();
  return FindLinkAt(screenPoint, c ? c->eventCamera() : nullptr);
}

std::string Text::LinkIdAt(Vector2 screenPoint, const Camera* camera) const {
  int link = FindLinkAt(screenPoint, camera);
  return link < 0 ? std::string() : parsed().links[link].id;
}

void Text::PopulateDraw(UiDrawList& list, const DrawContext& context) const {
  const TextLayout& l = layout();
  const auto& runs = parsed().runs;
  float scale = context.PixelScale();
  Color own = DrawColor(context);
  for (const TextLayout::Line& line : l.lines()) {
    int k = 0;
    while (k < line.glyphCount) {
      const TextLayout::Glyph& first = l.glyphs()[line.firstGlyph + k];
      const RichText::Run& run = runs[first.run];
      // One command per stretch of the line in one run; with extra spacing, one per character,
      // each at its laid-out place.
      UiDrawList::TextRun out;
      // The glyph at k always matches its own run, so `end` moves at least one past k and the
      // outer loop advances. A line with "ab" in one run and "c" in the next gives two commands,
      // or three with character spacing.
      int end = k;
      while (end < line.glyphCount && l.glyphs()[line.firstGlyph + end].run == first.run) {
        Utf8::Append(out.text, l.glyphs()[line.firstGlyph + end].code);
        ++end;
        if (characterSpacing_ != 0.0f) break;
      }
      out.origin = context.ToScreen({line.x + first.x, line.baseline, 0});
      // Projecting a second point one unit along the baseline gives the direction of the text on
      // screen, so rotated labels draw along their own axis. If both points coincide, the
      // direction falls back to (1, 0) rather than dividing by zero.
      Vector2 right = context.ToScreen({line.x + first.x + 1.0f, line.baseline, 0}) - out.origin;
      float len = right.magnitude();
      out.right = len > 0.0f ? right / len : Vector2(1, 0);
      out.pixelSize = run.size * scale;
      out.bold = run.bold;
      out.italic = run.italic;
      if (run.hasColor) {
        // A colour from the run replaces the label's own red, green and blue, but the label's
        // alpha and the context's still multiply in, so fading the label fades its coloured parts
        // too. With alphas 1, 0.5 and 0.5 and an opaque tint, the result is 0.25.
        Color c = run.color * tint();
        c.a *= color().a * context.alpha;
        out.color = c;
      } else {
        out.color = own;
      }
      bool blank = true;
      for (char ch : out.text) {
        if (ch != ' ') blank = false;
      }
      // Under a pixel (a panel scaled to nothing) it cannot be read; the painter would still
      // draw it at its smallest size.
      if (!blank && out.pixelSize >= 1.0f) list.AddText(std::move(out));
      k = end;
    }
  }
}

}  // namespace engine
