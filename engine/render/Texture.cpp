/*
 * Issues content versions from one atomic counter; a copied texture keeps its sampling settings
 * but takes a fresh version.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

std::uint64_t NextContentVersion() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

Texture::Texture(const Texture& other)
    : Asset(other), filterMode_(other.filterMode_), wrapMode_(other.wrapMode_), version_(NextContentVersion()) {}

void Texture::BumpVersion() { version_ = NextContentVersion(); }

}  // namespace engine
