#pragma once

#include <cstdint>

namespace engine {

// Which pairs of the 32 layers may touch. Every pair touches until told otherwise.
class LayerCollisionMatrix {
 public:
  bool Ignores(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (ignored_[a] >> b) & 1u;
  }
  void Set(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
      ignored_[a] |= 1u << b;
      ignored_[b] |= 1u << a;
    } else {
      ignored_[a] &= ~(1u << b);
      ignored_[b] &= ~(1u << a);
    }
  }
  // Mask of the layers that touch `layer`.
  std::uint32_t CollisionMask(int layer) const {
    return (layer < 0 || layer > 31) ? 0xFFFFFFFFu : ~ignored_[layer];
  }

 private:
  std::uint32_t ignored_[32] = {};
};

}  // namespace engine
