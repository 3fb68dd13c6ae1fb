/*
 * Counts the pixels of a watched texture that still match a reference within a threshold, out of
 * those the mask lets through. The reference is a set texture or else a snapshot of the starting
 * pixels, taken by Reset. The getters all go through Recount, which scans only when its cached key
 * no longer fits.
 */
#include "engine/render/ChangeCounter.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/render/PaintableTexture.h"

namespace engine {

void ChangeCounter::SetPaintable(PaintableTexture* paintable) {
  run_->paintable_ = paintable;
  run_->texture_ = nullptr;
  Reset();
}

void ChangeCounter::SetTexture(std::shared_ptr<Texture2D> texture) {
  // Watched prefers the paintable, so it must be cleared for the texture to be used.
  run_->paintable_ = nullptr;
  run_->texture_ = std::move(texture);
  Reset();
}

void ChangeCounter::SetMask(std::shared_ptr<Texture2D> mask) {
  mask_ = std::move(mask);
  // The cache key doesn't cover the mask or the reference, so changing either has to force a
  // recount.
  run_->counted_ = nullptr;
}

void ChangeCounter::SetReference(std::shared_ptr<Texture2D> reference) {
  reference_ = std::move(reference);
  run_->counted_ = nullptr;
}

Texture2D* ChangeCounter::Watched() {
  if (run_->paintable_) return run_->paintable_->texture().get();
  if (!run_->texture_) {
    // With neither source set, a PaintableTexture on the same object is adopted and remembered.
    if (auto* p = GetComponent<PaintableTexture>()) run_->paintable_ = p;
    if (run_->paintable_) return run_->paintable_->texture().get();
  }
  return run_->texture_.get();
}

void ChangeCounter::Reset() {
  Texture2D* tex = Watched();
  run_->startPixels_ = tex ? tex->GetPixels32() : std::vector<Color32>{};
  run_->counted_ = nullptr;
}

void ChangeCounter::Start() {
  if (run_->startPixels_.empty()) Reset();
}

void ChangeCounter::Recount() {
  Texture2D* tex = Watched();
  if (!tex) {
    run_->count_ = run_->total_ = 0;
    return;
  }
  // Keeps the snapshot's pixel count equal to the texture's, so the index below stays in range.
  if (!reference_ && run_->startPixels_.size() != tex->GetPixels32().size()) run_->startPixels_ = tex->GetPixels32();
  if (run_->counted_ == tex && run_->countedVersion_ == tex->version() && run_->countedThreshold_ == threshold) return;
  run_->counted_ = tex;
  run_->countedVersion_ = tex->version();
  run_->countedThreshold_ = threshold;
  const int w = tex->width(), h = tex->height();
  // A threshold of 0.2 allows a difference of 51 in each channel.
  const int limit = static_cast<int>(std::lround(threshold * 255.0f));
  const Color32* px = tex->data();
  run_->count_ = run_->total_ = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixel centres let the mask and reference differ in size: x = 3 of 4 gives u = 0.875,
      // column 7 of 8.
      float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      if (mask_ && mask_->GetPixel32(static_cast<int>(u * mask_->width()), static_cast<int>(v * mask_->height())).a < 128) {
        continue;
      }
      ++run_->total_;
      Color32 ref = reference_ ? reference_->GetPixel32(static_cast<int>(u * reference_->width()),
                                                        static_cast<int>(v * reference_->height()))
                               : run_->startPixels_[static_cast<std::size_t>(y) * w + x];
      const Color32& p = px[y * w + x];
      if (std::abs(p.r - ref.r) <= limit && std::abs(p.g - ref.g) <= limit && std::abs(p.b - ref.b) <= limit &&
          std::abs(p.a - ref.a) <= limit) {
        ++run_->count_;
      }
    }
  }
}

int ChangeCounter::count() {
  Recount();
  return run_->count_;
}

int ChangeCounter::total() {
  Recount();
  return run_->total_;
}

float ChangeCounter::ratio() {
  Recount();
  // NaN means nothing was counted; comparisons with it are false.
  return run_->total_ > 0 ? static_cast<float>(run_->count_) / static_cast<float>(run_->total_) : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace engine
