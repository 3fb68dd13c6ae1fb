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

Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      lineSpacing_(other.lineSpacing_),
      characterSpacing_(other.characterSpacing_),
      richText_(other.richText_) {}

void Text::Changed() {
  parsedValid_ = false;
  layoutValid_ = false;
  preferredWidthValid_ = false;
  preferredHeightFor_ = -1.0f;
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
  layoutValid_ = false;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (mode == verticalOverflow_) return;
  verticalOverflow_ = mode;
  layoutValid_ = false;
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

void Text::SetVerticesDirty() { layoutValid_ = false; }

std::uint64_t Text::MetricsVersion() const {
  UiModule* m = UiModule::Current();
  return m ? m->textMetricsVersion() : 0;
}

const RichText::Parsed& Text::parsed() const {
  if (!parsedValid_) {
    parsed_ = richText_ ? RichText::Parse(text_, fontSize_, bold(), italic())
                        : RichText::Plain(text_, fontSize_, bold(), italic());
    parsedValid_ = true;
  }
  return parsed_;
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
  if (!layoutValid_ || rect != layoutRect_ || version != layoutMetrics_) {
    layout_.Build(parsed(), SettingsFor(rect, wordWrapping(), verticalOverflow_ == VerticalWrapMode::Truncate),
                  TextMetrics::Current());
    layoutRect_ = rect;
    layoutMetrics_ = version;
    layoutValid_ = true;
  }
  return layout_;
}

float Text::preferredWidth() const {
  std::uint64_t version = MetricsVersion();
  if (!preferredWidthValid_ || version != preferredMetrics_) {
    TextLayout l;
    l.Build(parsed(), SettingsFor(Rect(), false, false), TextMetrics::Current());
    preferredWidth_ = l.width();
    preferredWidthValid_ = true;
    preferredMetrics_ = version;
    preferredHeightFor_ = -1.0f;
  }
  return preferredWidth_;
}

float Text::preferredHeight() const {
  Rect rect = rectTransform()->rect();
  std::uint64_t version = MetricsVersion();
  float width = wordWrapping() ? rect.width : -2.0f;
  if (preferredHeightFor_ != width || version != preferredMetrics_) {
    preferredWidth();
    TextLayout l;
    l.Build(parsed(), SettingsFor(Rect(0, 0, rect.width, 0), wordWrapping(), false), TextMetrics::Current());
    preferredHeight_ = l.height();
    preferredHeightFor_ = width;
  }
  return preferredHeight_;
}

int Text::FindLinkAt(Vector2 screenPoint, const Camera* camera) const {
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
      int end = k;
      while (end < line.glyphCount && l.glyphs()[line.firstGlyph + end].run == first.run) {
        Utf8::Append(out.text, l.glyphs()[line.firstGlyph + end].code);
        ++end;
        if (characterSpacing_ != 0.0f) break;
      }
      out.origin = context.ToScreen({line.x + first.x, line.baseline, 0});
      Vector2 right = context.ToScreen({line.x + first.x + 1.0f, line.baseline, 0}) - out.origin;
      float len = right.magnitude();
      out.right = len > 0.0f ? right / len : Vector2(1, 0);
      out.pixelSize = run.size * scale;
      out.bold = run.bold;
      out.italic = run.italic;
      if (run.hasColor) {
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
      if (!blank) list.AddText(std::move(out));
      k = end;
    }
  }
}

}  // namespace engine
