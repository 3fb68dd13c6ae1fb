#pragma once

namespace engine {

// The GL backend's shader sources. Colours arrive as authored (sRGB) and are lit in linear
// space; what is written to the target is sRGB again.
struct GlShaders {
  static const char* const kMeshVertex;
  static const char* const kMeshFragment;
  static const char* const k2DVertex;
  static const char* const k2DFragment;
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  static const char* const kDepthVertex;
  static const char* const kDepthFragment;
  static const char* const kFxaaFragment;
};

}  // namespace engine
