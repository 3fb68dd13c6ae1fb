#include "engine/render/ChangeCounter.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/render/PaintableTexture.h"

namespace engine {

ChangeCounter::ChangeCounter(const ChangeCounter& other)
    : Behaviour(other), threshold(other.threshold), mask_(other.mask_), reference_(other.reference_) {}

void ChangeCounter::SetPaintable(PaintableTexture* paintable) {
  paintable_ = paintable;
  texture_ = nullptr;
  Reset();
}

void ChangeCounter::SetTexture(std::shared_ptr<Texture2D> texture) {
  paintable_ = nullptr;
  texture_ = std::move(texture);
  Reset();
}

void ChangeCounter::SetMask(std::shared_ptr<Texture2D> mask) {
  mask_ = std::move(mask);
  counted_ = nullptr;
}

void ChangeCounter::SetReference(std::shared_ptr<Texture2D> reference) {
  reference_ = std::move(reference);
  counted_ = nullptr;
}

Texture2D* ChangeCounter::Watched() {
  if (paintable_) return paintable_->texture().get();
  if (!texture_) {
    if (auto* p = GetComponent<PaintableTexture>()) paintable_ = p;
    if (paintable_) return paintable_->texture().get();
  }
  return texture_.get();
}

void ChangeCounter::Reset() {
  Texture2D* tex = Watched();
  startPixels_ = tex ? tex->GetPixels32() : std::vector<Color32>{};
  counted_ = nullptr;
}

void ChangeCounter::Start() {
  if (startPixels_.empty()) Reset();
}

void ChangeCounter::Recount() {
  Texture2D* tex = Watched();
  if (!tex) {
    count_ = total_ = 0;
    return;
  }
  if (!reference_ && startPixels_.size() != tex->GetPixels32().size()) startPixels_ = tex->GetPixels32();
  if (counted_ == tex && countedVersion_ == tex->version() && countedThreshold_ == threshold) return;
  counted_ = tex;
  countedVersion_ = tex->version();
  countedThreshold_ = threshold;
  const int w = tex->width(), h = tex->height();
  const int limit = static_cast<int>(std::lround(threshold * 255.0f));
  const Color32* px = tex->data();
  count_ = total_ = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      if (mask_ && mask_->GetPixel32(static_cast<int>(u * mask_->width()), static_cast<int>(v * mask_->height())).a < 128) {
        continue;
      }
      ++total_;
      Color32 ref = reference_ ? reference_->GetPixel32(static_cast<int>(u * reference_->width()),
                                                        static_cast<int>(v * reference_->height()))
                               : startPixels_[static_cast<std::size_t>(y) * w + x];
      const Color32& p = px[y * w + x];
      if (std::abs(p.r - ref.r) <= limit && std::abs(p.g - ref.g) <= limit && std::abs(p.b - ref.b) <= limit &&
          std::abs(p.a - ref.a) <= limit) {
        ++count_;
      }
    }
  }
}

int ChangeCounter::count() {
  Recount();
  return count_;
}

int ChangeCounter::total() {
  Recount();
  return total_;
}

float ChangeCounter::ratio() {
  Recount();
  return total_ > 0 ? static_cast<float>(count_) / static_cast<float>(total_) : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace engine
