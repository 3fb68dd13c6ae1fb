/*
 * Maps slots 0 to 3 onto the separate bone and weight fields, to read either or write both.
 */
#include "engine/render/BoneWeight.h"

namespace engine {

int BoneWeight::boneIndex(int slot) const {
  switch (slot) {
    case 0: return boneIndex0;
    case 1: return boneIndex1;
    case 2: return boneIndex2;
    case 3: return boneIndex3;
    default: return 0;
  }
}

// Slots out of range weigh 0, so they add nothing to a weighted sum.
float BoneWeight::weight(int slot) const {
  switch (slot) {
    case 0: return weight0;
    case 1: return weight1;
    case 2: return weight2;
    case 3: return weight3;
    default: return 0.0f;
  }
}

// Doesn't normalise: the caller keeps the sum at 1.
void BoneWeight::Set(int slot, int bone, float value) {
  switch (slot) {
    case 0: boneIndex0 = bone; weight0 = value; break;
    case 1: boneIndex1 = bone; weight1 = value; break;
    case 2: boneIndex2 = bone; weight2 = value; break;
    case 3: boneIndex3 = bone; weight3 = value; break;
    default: break;
  }
}

}  // namespace engine
