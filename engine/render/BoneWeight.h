#pragma once

namespace engine {

// Up to four bones that move one vertex, by weight (the weights of a vertex add up to 1).
struct BoneWeight {
  int boneIndex0 = 0;
  int boneIndex1 = 0;
  int boneIndex2 = 0;
  int boneIndex3 = 0;
  float weight0 = 0.0f;
  float weight1 = 0.0f;
  float weight2 = 0.0f;
  float weight3 = 0.0f;

  int boneIndex(int slot) const;
  float weight(int slot) const;
  void Set(int slot, int bone, float value);
};

}  // namespace engine
