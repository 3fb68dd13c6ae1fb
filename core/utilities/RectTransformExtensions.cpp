/*
 * Derives plain rectangles and boxes from UI transforms and tests them against each other, a
 * circle or the screen. The overlap and circle tests work on the centred world rectangle, which
 * ignores rotation and pivot; the bounds and visibility methods use the four real world corners
 * instead. Apart from the bounds method, transforms are dereferenced unchecked and must not be
 * null.
 */
#include "core/utilities/RectTransformExtensions.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace RuzaduVaved {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// The rectangle turned round where its size is negative.
Rect Upright(Rect r) {
  // An x of 10 with width -4 becomes x 6 with width 4, the same span.
  if (r.width < 0.0f) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0.0f) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

// Edges taken as given: x to x + width, so a negative size is empty.
bool OverlapsAsGiven(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y && b.y < a.y + a.height;
}

}  // namespace

Rect RectTransformExtensions::WorldRect(const engine::RectTransform* rt) {
  Vector3 scale = rt->lossyScale();
  Vector2 size = Vector2::Scale(rt->rect().size(), {scale.x, scale.y});
  Vector3 p = rt->position();
  // The position is taken as the centre: at x 100 with width 50 and scale 2 the result starts at
  // 50 and is 100 wide. A negative scale gives a negative size.
  return {p.x - size.x / 2.0f, p.y - size.y / 2.0f, size.x, size.y};
}

Rect RectTransformExtensions::SimpleRect(const engine::RectTransform* rt) {
  Vector3 p = rt->position();
  Rect r = rt->rect();
  // Here the position serves as the corner and the size stays unscaled, unlike in WorldRect.
  return {p.x, p.y, r.width, r.height};
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform* a, const engine::RectTransform* b,
                                       bool allowInverse) {
  Rect ra = WorldRect(a), rb = WorldRect(b);
  if (allowInverse) {
    // Mirrored transforms have negative sizes, so both are turned round before the comparison.
    ra = Upright(ra);
    rb = Upright(rb);
  }
  return OverlapsAsGiven(ra, rb);
}

bool RectTransformExtensions::IsInsideCircle(const engine::RectTransform* circle, const engine::RectTransform* other) {
  // Only the width sets the radius; the height of the circle's transform plays no part.
  float radius = WorldRect(circle).width / 2.0f;
  Vector3 c = circle->position();
  Vector2 centre(c.x, c.y);
  Rect r = WorldRect(other);
  const Vector2 corners[] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}};
  for (Vector2 corner : corners) {
    // A single corner on or within the radius is enough.
    if (Vector2::Distance(corner, centre) <= radius) return true;
  }
  return false;
}

engine::Bounds RectTransformExtensions::TransformBoundsTo(const engine::RectTransform* source,
                                                          const engine::Transform* target) {
  engine::Bounds box;
  // A null source gives the default box.
  if (!source) return box;
  Vector3 corners[4];
  source->GetWorldCorners(corners);
  // Starting from the opposite infinities lets the first corner replace both limits.
  Vector3 min = Vector3::positiveInfinity(), max = Vector3::negativeInfinity();
  for (Vector3 corner : corners) {
    // Each corner is converted before the limits are taken, so the box is aligned to the target's
    // axes; a null target keeps world space.
    Vector3 p = target ? target->InverseTransformPoint(corner) : corner;
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  box.SetMinMax(min, max);
  return box;
}

int RectTransformExtensions::CountCornersVisibleFrom(const engine::RectTransform* rt, const engine::Camera* camera) {
  Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  int visible = 0;
  for (Vector3 corner : corners) {
    // The test is made in screen pixels, and a result of 4 means that all corners are on screen.
    if (screen.Contains(engine::RectTransformUtility::WorldToScreenPoint(camera, corner))) ++visible;
  }
  return visible;
}

}  // namespace RuzaduVaved
