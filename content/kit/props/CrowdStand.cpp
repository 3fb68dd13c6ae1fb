/*
 * Animates a crowd block by swapping the shared mesh of its MeshFilter, with a timer that runs
 * only while cheering.
 */
#include "content/kit/props/CrowdStand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"

namespace content::kit {

void CrowdStand::Start() { Show(cheering_ ? cheerA : calm); }

void CrowdStand::SetCheering(bool cheering) {
  // Repeating the current state must not restart the timer or the pose.
  if (cheering_ == cheering) return;
  cheering_ = cheering;
  clock_ = 0.0f;
  second_ = false;
  Show(cheering ? cheerA : calm);
}

void CrowdStand::Update() {
  if (!cheering_) return;
  clock_ += engine::Time::deltaTime();
  if (clock_ < interval) return;
  clock_ = 0.0f;
  second_ = !second_;
  Show(second_ ? cheerB : cheerA);
}

void CrowdStand::Show(const std::shared_ptr<engine::Mesh>& mesh) {
  if (auto* filter = gameObject()->GetComponent<engine::MeshFilter>()) {
    // An unset mesh leaves the current one showing.
    if (mesh && filter->sharedMesh() != mesh) filter->SetSharedMesh(mesh);
  }
}

}  // namespace content::kit
