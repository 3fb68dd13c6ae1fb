/*
 * Draws a sprite, or a plain colour without one, over a rectangle: stretched whole, cut into nine
 * parts with fixed borders, or filled in part. PopulateDraw works out the colour and picks the
 * drawing method by type; the methods turn the rectangle and the sprite's texture area into quads
 * for the draw list. The preferred sizes and the sliced borders share pixelsPerUnit, so what
 * layout is told agrees with what is drawn. Changing the sprite or the type marks everything
 * dirty, while the fill settings are simply read at the next draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetSprite(std::string_view name) {
  std::shared_ptr<Sprite> found = Sprite::Find(name);
  // A name that finds nothing still clears the picture below; the warning is left out for an empty
  // name.
  if (!found && !name.empty()) Log::Warning("Image '" + this->name() + "': no sprite named '" + std::string(name) + "'");
  SetSprite(std::move(found));
}

void Image::SetType(Type value) {
  if (type_ == value) return;
  type_ = value;
  SetAllDirty();
}

void Image::SetPreserveAspect(bool value) { preserveAspect_ = value; }

void Image::SetFillMethod(FillMethod value) {
  fillMethod_ = value;
  // An origin means a different edge in each method, so the old one is dropped; set the origin
  // after the method.
  fillOrigin_ = 0;
}

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

void Image::SetPixelsPerUnitMultiplier(float value) {
  // Kept above 0 because border sizes are divided by it.
  pixelsPerUnitMultiplier_ = std::max(0.01f, value);
  SetLayoutDirty();
}

float Image::pixelsPerUnit() const {
  float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
  float reference = 100.0f;
  if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  // Sprite pixels per canvas unit: a sprite at 200 on a canvas reference of 100 gives 2, so 64
  // pixels span 32 units.
  return reference > 0.0f ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = rectTransform();
  float ppu = pixelsPerUnit();
  // With both anchors at one point, the size set next does not depend on the parent's size.
  rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
  rt->SetSizeDelta(sprite_->nativeSize() / ppu);
}

float Image::preferredWidth() const {
  if (!sprite_) return 0.0f;
  float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  // A sliced picture can shrink until only its borders are left, so they are its wish. The
  // multiplier scales borders only.
  if (type_ == Type::Sliced) return (sprite_->border().x + sprite_->border().z) / ppu;
  return sprite_->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  if (!sprite_) return 0.0f;
  float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  if (type_ == Type::Sliced) return (sprite_->border().y + sprite_->border().w) / ppu;
  return sprite_->rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt->rect();
  if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return r;
  Vector2 size = sprite_->nativeSize();
  // Empty sizes have no aspect ratio and would lead to a division by 0.
  if (size.x <= 0.0f || size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
  float spriteRatio = size.x / size.y;
  float rectRatio = r.width / r.height;
  Vector2 pivot = rt->pivot();
  // Shrink one side to the sprite's aspect, keeping the pivot where it is.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    // A square sprite in a 200 x 100 rectangle becomes 100 wide, and with pivot 0.5 it moves right
    // by 50.
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateDraw(UiDrawList& list, const DrawContext& context) const {
  Color c = DrawColor(context);
  if (!sprite_) {
    if (type_ == Type::Filled) {
      DrawFilled(list, context, c);
    } else {
      AddRect(list, context, rectTransform()->rect(), Rect(0, 0, 1, 1), c, nullptr);
    }
    return;
  }
  switch (type_) {
    case Type::Simple:
      DrawSimple(list, context, c);
      return;
    case Type::Sliced:
      DrawSliced(list, context, c);
      return;
    case Type::Filled:
      DrawFilled(list, context, c);
      return;
  }
}

void Image::DrawSimple(UiDrawList& list, const DrawContext& context, Color color) const {
  AddRect(list, context, DrawingRect(), sprite_->uvRect(), color, sprite_->texture());
}

void Image::DrawSliced(UiDrawList& list, const DrawContext& context, Color color) const {
  Vector4 border = sprite_->border();
  if (border.sqrMagnitude() <= 0.0f) {
    DrawSimple(list, context, color);
    return;
  }
  Rect r = rectTransform()->rect();
  float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  // Borders in canvas units, shrunk together when the rectangle is smaller than both.
  float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
  if (left + right > r.width && left + right > 0.0f) {
    // Borders of 30 and 30 in a width of 40 both shrink to 20; their texture coordinates stay as
    // they are.
    float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  Rect uv = sprite_->uvRect();
  const auto& texture = sprite_->texture();
  // Borders are in pixels and texture coordinates are fractions of the whole texture: 16 pixels of
  // 256 make 0.0625.
  float tw = texture ? static_cast<float>(texture->width()) : sprite_->rect().width;
  float th = texture ? static_cast<float>(texture->height()) : sprite_->rect().height;
  // Four cut lines on each axis bound the 3 x 3 cells; the corners keep their size while the cells
  // between them stretch.
  float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  float us[4] = {uv.xMin(), uv.xMin() + border.x / tw, uv.xMax() - border.z / tw, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + border.y / th, uv.yMax() - border.w / th, uv.yMax()};
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (x == 1 && y == 1 && !fillCenter_) continue;
      if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
      AddRect(list, context, Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
              Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color, texture);
    }
  }
}

void Image::DrawFilled(UiDrawList& list, const DrawContext& context, Color color) const {
  if (fillAmount_ < 0.001f) return;
  Rect r = DrawingRect();
  Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
  std::shared_ptr<Texture> texture;
  if (sprite_) texture = sprite_->texture();
  float f = fillAmount_;

  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    bool fromEnd = fillOrigin_ == 1;
    Vector2 rmin = r.min(), rmax = r.max(), umin = uv.min(), umax = uv.max();
    // The texture area is cut by the same fraction as the rectangle, so the picture is uncovered,
    // not squeezed: a width of 200 at 0.25 shows 50 units.
    if (fromEnd) {
      rmin[axis] = rmax[axis] - (rmax[axis] - rmin[axis]) * f;
      umin[axis] = umax[axis] - (umax[axis] - umin[axis]) * f;
    } else {
      rmax[axis] = rmin[axis] + (rmax[axis] - rmin[axis]) * f;
      umax[axis] = umin[axis] + (umax[axis] - umin[axis]) * f;
    }
    AddRect(list, context, Rect::MinMaxRect(rmin.x, rmin.y, rmax.x, rmax.y),
            Rect::MinMaxRect(umin.x, umin.y, umax.x, umax.y), color, texture);
    return;
  }

  // An almost full turn needs no pie, and one quad covers it.
  if (f > 0.999f) {
    AddRect(list, context, r, uv, color, texture);
    return;
  }
  // A pie cut from the square [-1, 1]^2 stretched over the rectangle, so that each quarter of
  // the fill covers one quarter of the rectangle whatever its shape.
  static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  // Angles grow counter-clockwise from the right, so origins 0 to 3 start at the bottom, right,
  // top and left.
  float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  float sweep = 360.0f * f * (fillClockwise_ ? -1.0f : 1.0f);
  auto onSquare = [](float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // Dividing by the larger part pushes the point from the circle out to the square's edge: 45
    // degrees gives (1, 1).
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
  };
  std::vector<Vector2> boundary{onSquare(start)};
  // The square's corners inside the sweep, in sweep order.
  float step = fillClockwise_ ? -90.0f : 90.0f;
  // The nearest corner before the start: from -90 it is -135, the first one met clockwise.
  // Counter-clockwise the first is one step on, at -45.
  float corner = 45.0f + 90.0f * std::floor((start - 45.0f) / 90.0f);
  if (!fillClockwise_) corner += 90.0f;
  for (int i = 0; i < 5; ++i, corner += step) {
    // The corner's place in the sweep, from 0 to 1. Half a fill clockwise from -90 keeps -135
    // (0.25) and -225 (0.75) and drops -315 (1.25).
    float along = (corner - start) / sweep;
    if (along > 0.0f && along < 1.0f) boundary.push_back(onSquare(corner));
  }
  boundary.push_back(onSquare(start + sweep));
  auto place = [&](Vector2 n, const Rect& area) {
    return Vector2(area.x + (n.x + 1.0f) * 0.5f * area.width, area.y + (n.y + 1.0f) * 0.5f * area.height);
  };
  Vector2 centreLocal = place({0, 0}, r);
  Vector2 centreUv = place({0, 0}, uv);
  // A fan of triangles around the centre, one for each pair of neighbouring boundary points; that
  // half fill has 4 points and so 3 triangles.
  for (std::size_t i = 0; i + 1 < boundary.size(); ++i) {
    UiDrawList::Quad q;
    Vector2 a = place(boundary[i], r), b = place(boundary[i + 1], r);
    q.corners[0] = context.ToScreen({centreLocal.x, centreLocal.y, 0});
    q.corners[1] = context.ToScreen({a.x, a.y, 0});
    q.corners[2] = context.ToScreen({b.x, b.y, 0});
    // Repeating the third corner folds the quad into a triangle.
    q.corners[3] = q.corners[2];
    q.uvs[0] = centreUv;
    q.uvs[1] = place(boundary[i], uv);
    q.uvs[2] = place(boundary[i + 1], uv);
    q.uvs[3] = q.uvs[2];
    q.color = color;
    q.texture = texture;
    list.AddQuad(std::move(q));
  }
}

}  // namespace engine
