#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Transform;

// Settings for a whole branch of UI: an alpha that multiplies down through nested groups, and
// whether the branch takes input (interactable) and is hit by the pointer (blocks raycasts).
// A group that ignores its parent groups starts the chain afresh.
class CanvasGroup : public UIBehaviour {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float alpha() const { return alpha_; }
  void SetAlpha(float value);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // The product of the enabled groups' alphas at and above `t`, up to and including the first
  // that ignores its parents.
  static float InheritedAlpha(const Transform* t);
  // False when an enabled group at or above `t` (up to the first that ignores its parents) is not
  // interactable.
  static bool InheritedInteractable(const Transform* t);
  // The same for blocking raycasts.
  static bool InheritedBlocksRaycasts(const Transform* t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;

 private:
  void NotifyBranch();
  template <class Fn>
  static bool AllGroups(const Transform* t, Fn&& test);

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
