#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"

namespace engine {

class Texture;
class RenderTexture;

struct RenderVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color32 color;
};

// The bones that move one vertex of a skinned source, with weights summing to 1 (all 0: the
// vertex stays where it is).
struct SkinVertex {
  std::uint8_t bones[4] = {0, 0, 0, 0};
  float weights[4] = {0, 0, 0, 0};
};

// The most bones a draw may be moved by; a renderer with more is skinned before it is drawn.
constexpr std::uint32_t kMaxDrawBones = 32;

// Interleaved vertices and indices of one source (a mesh, a deformed renderer, or a camera's
// billboards of one frame), as the backends take them.
struct GeometryBuffer {
  std::uint64_t id = 0;       // stable for the source
  std::uint64_t version = 0;  // changes with the contents
  std::uint64_t indexVersion = 0;  // changes with the indices (not when only vertices move)
  std::vector<RenderVertex> vertices;
  std::vector<std::uint32_t> indices;
  struct Range {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  std::vector<Range> submeshes;
  // One per vertex when the draws move the vertices by bones (see DrawItem::boneCount).
  std::vector<SkinVertex> skin;
};

// One draw: a range of a geometry buffer with a model matrix and resolved material values.
struct DrawItem {
  const GeometryBuffer* geometry = nullptr;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Matrix4x4 model;
  Color tint = Color::white();
  Color emission = Color::clear();
  const Texture* texture = nullptr;
  Vector4 textureST{1, 1, 0, 0};
  bool lit = true;
  bool transparent = false;
  bool cullBackFaces = true;
  int queue = 2000;
  int sortingOrder = 0;
  float distance = 0.0f;
  bool castShadows = false;
  bool receiveShadows = true;
  bool shadowOnly = false;  // drawn into the sun's shadows only
  std::uint32_t sequence = 0;  // the order it was added in, the last tie-breaker of the sort
  // Not 0: the vertices are moved by the pass's bone matrices from `firstBone` on, by the
  // geometry's skin, before the model matrix.
  std::uint32_t firstBone = 0;
  std::uint32_t boneCount = 0;
};

// Colours as authored (sRGB).
struct LightSetup {
  bool hasSun = false;
  Vector3 sunDirection{0, -1, 0};  // the way the light travels
  Color sunColor = Color::white();  // colour times intensity
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};  // from above (the flat ambient when all three match)
  Color ambientEquator{0.2f, 0.2f, 0.2f, 1.0f};
  Color ambientGround{0.2f, 0.2f, 0.2f, 1.0f};
  // The sun's shadows: on, how dark (0..1), soft or hard edges, and how far they reach.
  bool sunShadows = false;
  float shadowStrength = 1.0f;
  bool softShadows = true;
  float shadowDistance = 50.0f;
  // Fog: mode 0 off, 1 linear, 2 exponential, 3 exponential squared.
  int fogMode = 0;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  // The sky gradient of a camera clearing to the sky.
  Color skyZenith{0.25f, 0.52f, 0.88f, 1.0f};
  Color skyHorizon{0.76f, 0.87f, 0.96f, 1.0f};
  Color skyGround{0.42f, 0.45f, 0.48f, 1.0f};
};

// What one camera draws: where, how to clear, and the draws in order.
struct CameraPass {
  Camera* camera = nullptr;
  bool overlay = false;
  RenderTexture* target = nullptr;  // none: the screen
  int targetWidth = 0;
  int targetHeight = 0;
  Rect viewport;  // pixels, bottom-left origin
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color background;
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 cameraPosition;
  LightSetup light;
  std::vector<DrawItem> items;
  GeometryBuffer billboards;  // sprites, lines, trails and particles of this pass, in world space
  std::vector<Matrix4x4> bones;  // of the skinned draws, from bind pose to each renderer's space
};

}  // namespace engine
