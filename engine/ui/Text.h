#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Transient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A text label. With rich text on, tags in the text style runs of it (see RichText); links can be
// found under a screen point. Its preferred width is the widest line without wrapping, its
// preferred height that of all its lines wrapped to its width. Sizes come from the program's
// font when it has one, else from the monospace estimate (see TextMetrics).
class Text : public Graphic, public ILayoutElement {
 public:
  Text() = default;
  Text(const Text&) = default;

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  // Word wrapping on is horizontal wrap.
  bool wordWrapping() const { return horizontalOverflow_ == HorizontalWrapMode::Wrap; }
  void SetWordWrapping(bool value) {
    SetHorizontalOverflow(value ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
  }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value);
  // Extra canvas units after every character.
  float characterSpacing() const { return characterSpacing_; }
  void SetCharacterSpacing(float value);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool value);

  // The text as parsed into runs, and its links.
  const RichText::Parsed& parsed() const;
  const std::vector<RichText::Link>& links() const { return parsed().links; }
  // The laid-out text in the rectangle's local space.
  const TextLayout& layout() const;

  // The index of the link under a screen point (through the camera of the text's canvas; null
  // for overlays), or -1.
  int FindLinkAt(Vector2 screenPoint, const Camera* camera) const;
  // The id of that link, or empty.
  std::string LinkIdAt(Vector2 screenPoint, const Camera* camera) const;
  // The same through the camera of the text's own canvas.
  int FindLinkAt(Vector2 screenPoint) const;

  // ILayoutElement
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  void SetVerticesDirty() override;
  void PopulateDraw(UiDrawList& list, const DrawContext& context) const override;

 private:
  void Changed();
  bool bold() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }
  bool italic() const { return fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic; }
  TextLayout::Settings SettingsFor(const Rect& rect, bool wrap, bool truncate) const;
  std::uint64_t MetricsVersion() const;

  std::string text_;
  float fontSize_ = 14.0f;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  float characterSpacing_ = 0.0f;
  bool richText_ = true;

  // Caches, rebuilt when what they depend on changes.
  struct Runtime {
    RichText::Parsed parsed_;
    bool parsedValid_ = false;
    TextLayout layout_;
    TextLayout measure_;  // the preferred sizes' layouts, kept for their storage
    Rect layoutRect_;
    bool layoutValid_ = false;
    std::uint64_t layoutMetrics_ = 0;
    float preferredWidth_ = 0.0f;
    bool preferredWidthValid_ = false;
    float preferredHeight_ = 0.0f;
    float preferredHeightFor_ = -1.0f;
    std::uint64_t preferredMetrics_ = 0;
  };
  mutable Transient<Runtime> run_;
};

}  // namespace engine
