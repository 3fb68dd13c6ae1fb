/*
 * Tweens one weight and writes it to the listed blend shapes of the mesh on this object. The
 * renderer is looked up once and shared by later calls, and the running sequence is kept so that
 * the next call can stop it.
 */
#include "character/models/UpgradeableFitnessObjectController.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::Fitness {

engine::SkinnedMeshRenderer* UpgradeableFitnessObjectController::FitnessObjectReference() {
  // A flag rather than a null test marks the lookup as done, so a missing renderer is not searched
  // for again.
  if (!run->lookedUp) {
    run->lookedUp = true;
    run->fitnessObjectReference = GetComponent<engine::SkinnedMeshRenderer>();
  }
  return run->fitnessObjectReference.get();
}

void UpgradeableFitnessObjectController::SetFitnessValue(int fitnessValue, float duration, engine::Ease ease) {
  engine::SkinnedMeshRenderer* renderer = FitnessObjectReference();
  // Shape 0 is read below as the start weight, so at least one shape must exist.
  if (!renderer || !renderer->sharedMesh() || renderer->blendShapeCount() == 0) return;
  if (run->fitnessSequence) run->fitnessSequence.Kill();
  // The callback holds its own reference and index list, and stops writing once the renderer is
  // gone.
  engine::Ref<engine::SkinnedMeshRenderer> target(renderer);
  std::vector<int> indexes = fitnessIndexes;
  auto apply = [target, indexes](float weight) {
    if (!target) return;
    const int count = target->blendShapeCount();
    for (int index : indexes) {
      if (index >= 0 && index < count) target->SetBlendShapeWeight(index, weight);
    }
  };
  engine::Sequence& fitnessSequence = run->fitnessSequence;
  fitnessSequence = engine::Tweens::Sequence();
  // With shape 0 at 40 and a value of 70, every listed shape runs from 40 to 70, whatever its own
  // weight was.
  fitnessSequence.Append(engine::Tweens::Virtual::Float(renderer->GetBlendShapeWeight(0), static_cast<float>(fitnessValue),
                                                        duration, apply)
                             .SetEase(ease));
  fitnessSequence.SetTarget(this);
}

}  // namespace RuzaduVaved::Fitness
