/*
 * Keeps the size, the CPU pixels and the content version of a render target in step, and forwards
 * the active target to the current engine's RenderSystem.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), depthBits_(depthBits) {
  // Widened before multiplying, so large sides do not overflow int.
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(0, 0, 0, 0));
  SetWrapMode(TextureWrapMode::Clamp);
  BumpVersion();
}

void RenderTexture::SetSize(int width, int height) {
  // Sides below 1 become 1: SetSize(0, -5) leaves one transparent pixel.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(0, 0, 0, 0));
  BumpVersion();
}

RenderTexture* RenderTexture::active() { return RenderSystem::Get().activeTarget(); }
void RenderTexture::SetActive(RenderTexture* texture) { RenderSystem::Get().SetActiveTarget(texture); }

}  // namespace engine
