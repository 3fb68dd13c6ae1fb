#pragma once

namespace content::kit {

// Builds every mesh, texture and clip of the 3D kit now (each is otherwise made on first use
// and kept for the run), for start-up and to measure what that costs.
class KitBuild {
 public:
  struct Summary {
    int meshes = 0;
    int triangles = 0;
    int textures = 0;
    int clips = 0;
  };
  static Summary BuildAll();
};

}  // namespace content::kit
