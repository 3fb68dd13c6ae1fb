#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Base of everything that draws in the 3D view. `sharedMaterials` are the materials as
// assigned (shared with every other user); reading `materials` replaces each slot that does
// not yet hold this renderer's own copy by a copy named "<name> (Instance)", once, so later
// writes to it change this renderer only.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  // World-space box around what it draws; the local box in its own space.
  virtual Bounds localBounds() const { return Bounds(); }
  Bounds bounds() const;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Whether it darkens what lies behind it from the sun (opaque meshes only), and whether it
  // shows the shadows that fall on it.
  ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool value) { receiveShadows_ = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The box, in this object's space, around points given in world space.
  Bounds LocalBoxAround(const std::vector<Vector3>& worldPoints) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  struct Runtime {
    std::vector<const Material*> owned_;  // copies this renderer made through `materials`
  };
  Transient<Runtime> run_;
  int sortingOrder_ = 0;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
};

// The axis-aligned box round `local` carried by `m`.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local);

}  // namespace engine
