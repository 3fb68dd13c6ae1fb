#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"

namespace engine {

class Texture;

struct Vertex2D {
  Vector2 position;  // target pixels, origin bottom-left
  Vector2 uv;
  Color32 color;
};

// 2D drawing onto the current target for the canvas UI: textured, tinted triangles in pixels
// (origin at the bottom-left), nested clip rects, and runs of text.
class Painter2D {
 public:
  virtual ~Painter2D() = default;

  virtual Vector2Int size() const = 0;
  // Alpha-blended triangles; no texture draws the vertex colours alone.
  virtual void DrawTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                             std::size_t indexCount, const Texture* texture) = 0;

  // Each rect is intersected with the one around it; drawing outside the current one is cut.
  void PushClipRect(Rect rect);
  void PopClipRect();
  bool hasClipRect() const { return !clips_.empty(); }
  Rect clipRect() const;

  // `uv` is the part of the texture shown, normalised.
  void DrawQuad(Rect rect, Color color, const Texture* texture = nullptr, Rect uv = Rect(0, 0, 1, 1));
  // Corners bottom-left, top-left, top-right, bottom-right (rotated or skewed rects).
  void DrawQuad(const Vector2 corners[4], Color color, const Texture* texture = nullptr, Rect uv = Rect(0, 0, 1, 1));
  // Draws a run from the left end of its baseline; returns its advance width.
  float DrawText(std::string_view utf8, Vector2 baselineOrigin, const TextStyle& style);

 protected:
  virtual void OnClipChanged() {}

 private:
  std::vector<Rect> clips_;
  std::vector<Vertex2D> textVertices_;
  std::vector<std::uint32_t> textIndices_;
};

}  // namespace engine
