#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Sprite;

// A picture (a sprite) in the element's rectangle, tinted by the colour; without a sprite, a
// plain rectangle of the colour. Simple stretches the sprite over the rectangle (or fits it
// keeping its aspect, about the pivot, with preserve aspect); sliced keeps the sprite's borders
// at their size and stretches the middle; filled shows the part given by the fill amount:
// horizontally from the left or right, vertically from the bottom or top, or as a pie from the
// bottom, right, top or left, clockwise or not. Its preferred size is the sprite's size in canvas
// units.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
  // Fill origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial Bottom 0, Right 1,
  // Top 2, Left 3.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // The registered sprite of that name (see Sprite::Find); an unknown name logs a warning and
  // clears the picture.
  void SetSprite(std::string_view name);

  Type type() const { return type_; }
  void SetType(Type value);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { fillCenter_ = value; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod value);
  // 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int value) { fillOrigin_ = value; }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value);

  // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's size (keeping the lower anchor).
  void SetNativeSize() override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  void PopulateDraw(UiDrawList& list, const DrawContext& context) const override;

 private:
  Rect DrawingRect() const;
  void DrawSimple(UiDrawList& list, const DrawContext& context, Color color) const;
  void DrawSliced(UiDrawList& list, const DrawContext& context, Color color) const;
  void DrawFilled(UiDrawList& list, const DrawContext& context, Color color) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
