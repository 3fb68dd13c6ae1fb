#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class Collider;
class Renderer;

// Breaks an object into pieces cut beforehand: the children of `piecesRoot` (this object when
// it is not set), kept inactive while the object is whole. Fracture hides the object's own
// renderers and colliders, shows the pieces at `pieceScale` of their size and makes each a
// dynamic body (a piece without a collider gets a box around its mesh), pushed apart by an
// optional explosion from the object's position. While whole, `scalePreview` shows the pieces in place,
// each shrunk by `previewScale`, so the cuts can be seen.
class MeshFracture : public Behaviour {
 public:
  MeshFracture() = default;
  MeshFracture(const MeshFracture& other) = default;

  Transform* piecesRoot() const { return piecesRoot_.get(); }
  void SetPiecesRoot(Transform* root) { piecesRoot_ = root; }
  float pieceScale = 1.0f;
  float pieceMass = 1.0f;
  float explosionForce = 0.0f;
  float explosionRadius = 1.0f;
  float upwardsModifier = 0.0f;
  ForceMode explosionMode = ForceMode::Impulse;

  float previewScale() const { return previewScale_; }
  void SetPreviewScale(float value);
  bool scalePreview() const { return scalePreview_; }
  void SetScalePreview(bool value);

  void Fracture();
  // Whole again: pieces hidden at their cut poses without bodies, the object's colliders back.
  void Restore();
  bool isFractured() const { return fractured_; }
  // The pieces of the last fracture (or of the preview), in sibling order.
  const std::vector<Ref<GameObject>>& fragments() const { return fragments_; }

  void OnCloned(const CloneMap& map) override;

 private:
  struct Cut {
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale;
  };
  void Gather();
  void ApplyPreview();

  Ref<Transform> piecesRoot_;
  float previewScale_ = 0.0f;
  bool scalePreview_ = false;
  bool fractured_ = false;
  std::vector<Ref<GameObject>> fragments_;
  std::vector<Cut> cuts_;
  std::vector<Ref<Collider>> hidden_;
  std::vector<Ref<Renderer>> hiddenRenderers_;
  std::vector<Ref<Component>> added_;
};

}  // namespace engine
