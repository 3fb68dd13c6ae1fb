#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter2D.h"

namespace engine {

class Texture;

// Colour and depth pixels a CPU renderer draws into (bottom row first).
struct SoftwareTarget {
  int width = 0;
  int height = 0;
  std::vector<Color32>* color = nullptr;
  std::vector<float> depth;
  void Resize(int w, int h, std::vector<Color32>* colorBuffer);
};

// Draws camera passes on the CPU as the GL backend does: per-vertex lighting (one directional
// light and ambient), textures sampled bilinearly, depth test, clockwise front faces, alpha
// blending for transparent draws.
class SoftwareRasterizer {
 public:
  static void DrawPass(const CameraPass& pass, SoftwareTarget& target);
  // Bilinear sample of a Texture2D or RenderTexture; white without a texture.
  static Color Sample(const Texture* texture, float u, float v);
};

// The canvas painter on a SoftwareTarget.
class SoftwarePainter : public Painter2D {
 public:
  explicit SoftwarePainter(SoftwareTarget& target) : target_(target) {}
  Vector2Int size() const override { return {target_.width, target_.height}; }
  void DrawTriangles(const Vertex2D* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                     std::size_t indexCount, const Texture* texture) override;

 private:
  SoftwareTarget& target_;
};

}  // namespace engine
