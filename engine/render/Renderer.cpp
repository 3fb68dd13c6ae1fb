/*
 * Manages a renderer's material slots, its world box and its place in RenderWorld. Both setters
 * end in SetSharedMaterials, which keeps the list of owned copies in line with the slots;
 * materials() adds to that list as it replaces shared materials.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // Forgets copies that left the slots. A stale pointer could match a new material allocated at
  // the same address, which would then pass for an owned copy.
  std::erase_if(run_->owned_, [this](const Material* m) {
    return std::none_of(materials_.begin(), materials_.end(), [m](auto& s) { return s.get() == m; });
  });
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  auto list = materials_;
  if (list.empty()) {
    list.push_back(std::move(material));
  } else {
    list[0] = std::move(material);
  }
  SetSharedMaterials(std::move(list));
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (auto& slot : materials_) {
    // Empty slots stay empty. Two slots sharing one material end up with two separate copies.
    if (!slot || std::find(run_->owned_.begin(), run_->owned_.end(), slot.get()) != run_->owned_.end()) continue;
    auto copy = std::make_shared<Material>(*slot);
    copy->SetName(slot->name() + " (Instance)");
    run_->owned_.push_back(copy.get());
    slot = std::move(copy);
  }
  return materials_;
}

std::shared_ptr<Material> Renderer::material() {
  auto& list = materials();
  return list.empty() ? nullptr : list[0];
}

Bounds Renderer::bounds() const { return TransformBounds(transform()->localToWorldMatrix(), localBounds()); }

// Carries the three half-axes and sums their absolute parts per world axis. Extents (1, 2, 3)
// turned 90 degrees about z become (2, 1, 3); Bounds takes the full size, hence the doubling.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
  Vector3 c = m.MultiplyPoint3x4(local.center);
  Vector3 e = local.extents;
  Vector3 ax = m.MultiplyVector({e.x, 0, 0}), ay = m.MultiplyVector({0, e.y, 0}), az = m.MultiplyVector({0, 0, e.z});
  Vector3 ext(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
  return Bounds(c, ext * 2.0f);
}

Bounds Renderer::LocalBoxAround(const std::vector<Vector3>& worldPoints) const {
  Bounds local;
  if (worldPoints.empty()) return local;
  Matrix4x4 inv = transform()->worldToLocalMatrix();
  Vector3 first = inv.MultiplyPoint3x4(worldPoints[0]);
  // Starts at the first point, so the default box does not get included.
  local.SetMinMax(first, first);
  for (const Vector3& p : worldPoints) local.Encapsulate(inv.MultiplyPoint3x4(p));
  return local;
}

void Renderer::OnEnable() { RenderWorld::Add(RenderWorld::Get().renderers, this); }

void Renderer::OnDisable() {
  // Find, unlike Get, copes with there being no current engine or no RenderWorld.
  if (auto* w = RenderWorld::Find()) RenderWorld::Remove(w->renderers, static_cast<Renderer*>(this));
}

}  // namespace engine
