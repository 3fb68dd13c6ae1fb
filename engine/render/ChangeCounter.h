#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableTexture;

// Counts the pixels of a painted texture that still match their reference: by default the
// pixels the texture had when counting began (or at Reset), else a reference texture. Only
// pixels whose mask alpha is at least one half count (no mask: every pixel). A pixel matches
// while no channel differs by more than `threshold` (0..1). The ratio, count over total,
// starts at 1 and falls as the texture is painted; painting the same pixels again leaves it.
class ChangeCounter : public Behaviour {
 public:
  float threshold = 0.1f;

  ChangeCounter() = default;
  ChangeCounter(const ChangeCounter&) = default;

  void SetPaintable(PaintableTexture* paintable);
  void SetTexture(std::shared_ptr<Texture2D> texture);
  // Sampled at each pixel's texture coordinate, so its size need not match.
  void SetMask(std::shared_ptr<Texture2D> mask);
  void SetReference(std::shared_ptr<Texture2D> reference);
  // The watched texture's pixels now become the reference.
  void Reset();

  int count();
  int total();
  // NaN while nothing counts (total 0).
  float ratio();

 protected:
  void Start() override;

 private:
  Texture2D* Watched();
  void Recount();

  struct Runtime {
    Ref<PaintableTexture> paintable_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<Color32> startPixels_;
    const Texture2D* counted_ = nullptr;
    std::uint64_t countedVersion_ = 0;
    float countedThreshold_ = -1.0f;
    int count_ = 0;
    int total_ = 0;
  };
  Transient<Runtime> run_;
  std::shared_ptr<Texture2D> mask_;
  std::shared_ptr<Texture2D> reference_;
};

}  // namespace engine
