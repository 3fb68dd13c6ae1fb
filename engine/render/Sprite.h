#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture with a pivot, drawn at `pixelsPerUnit` texture pixels per world unit.
// Sprites registered by name are found again with Find (which also asks Resources).
class Sprite : public Asset {
 public:
  // `pivot` is normalised within the rect ((0.5, 0.5) is the centre); `border` is left,
  // bottom, right, top in pixels, for sliced drawing.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        Vector4 border = {});
  // The whole texture, centred, 100 pixels per unit.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  // In pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // The rect's size in pixels.
  Vector2 nativeSize() const { return {rect_.width, rect_.height}; }
  // The rect in normalised texture coordinates.
  Rect uvRect() const;
  // Local box in world units, the pivot at the origin.
  Bounds bounds() const;

  // Outlines for 2D colliders, each a closed path of points in world units about the pivot.
  int GetPhysicsShapeCount() const { return static_cast<int>(physicsShapes_.size()); }
  // Empty for an index out of range.
  std::vector<Vector2> GetPhysicsShape(int index) const;
  void SetPhysicsShapes(std::vector<std::vector<Vector2>> shapes) { physicsShapes_ = std::move(shapes); }

  // Per engine. Registering a second sprite under a name replaces the first.
  static void Register(std::shared_ptr<Sprite> sprite);
  static void Register(std::string name, std::shared_ptr<Sprite> sprite);
  static std::shared_ptr<Sprite> Find(std::string_view name);
  static void Unregister(std::string_view name);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
  std::vector<std::vector<Vector2>> physicsShapes_;
};

}  // namespace engine
