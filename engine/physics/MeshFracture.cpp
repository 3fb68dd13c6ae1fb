/*
 * Swaps a whole object for its prepared pieces and back again. Gather records the pieces and their
 * original local poses once; fragments_ and cuts_ share an index, so both must grow together.
 * Fracture hides the whole, then poses, activates and pushes the pieces, noting what it switched
 * off or added. Restore uses those notes to undo this, and ApplyPreview shows shrunken pieces only
 * while the object is unfractured.
 */
#include "engine/physics/MeshFracture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshFracture::Gather() {
  // A second gathering would record poses already altered by the preview or by physics.
  if (!fragments_.empty()) return;
  Transform* root = piecesRoot_ ? piecesRoot_.get() : transform();
  for (Transform* child : root->children()) {
    fragments_.emplace_back(child->gameObject());
    cuts_.push_back(Cut{child->localPosition(), child->localRotation(), child->localScale()});
  }
}

void MeshFracture::Fracture() {
  if (fractured_) return;
  Gather();
  fractured_ = true;
  hidden_.clear();
  for (Collider* c : GetComponents<Collider>()) {
    // Components that were already off are not noted, so Restore won't switch them on.
    if (!c->enabled()) continue;
    c->SetEnabled(false);
    hidden_.emplace_back(c);
  }
  hiddenRenderers_.clear();
  for (Renderer* r : GetComponents<Renderer>()) {
    if (!r->enabled()) continue;
    r->SetEnabled(false);
    hiddenRenderers_.emplace_back(r);
  }
  Vector3 centre = transform()->position();
  for (std::size_t i = 0; i < fragments_.size(); ++i) {
    GameObject* piece = fragments_[i].get();
    // A destroyed piece leaves its slot empty, which keeps the later indices matched to cuts_.
    if (!piece) continue;
    Transform* t = piece->transform();
    t->SetLocalPosition(cuts_[i].localPosition);
    t->SetLocalRotation(cuts_[i].localRotation);
    // Scales from the recorded cut, not the current value, so preview shrinkage does not carry
    // over.
    t->SetLocalScale(cuts_[i].localScale * pieceScale);
    piece->SetActive(true);
    if (!piece->GetComponent<Collider>()) {
      auto* box = piece->AddComponent<BoxCollider>();
      if (auto* filter = piece->GetComponent<MeshFilter>(); filter && filter->sharedMesh()) {
        // The box takes the mesh's local bounds; without a mesh it keeps its default size.
        const Bounds& b = filter->sharedMesh()->bounds();
        box->SetCenter(b.center);
        box->SetSize(b.size());
      }
      added_.emplace_back(box);
    }
    Rigidbody* rb = piece->GetComponent<Rigidbody>();
    if (!rb) {
      rb = piece->AddComponent<Rigidbody>();
      added_.emplace_back(rb);
    }
    // Set on bodies the piece already had as well, and before the push, since mass can affect how
    // far a force moves it.
    rb->SetMass(pieceMass);
    rb->SetIsKinematic(false);
    if (explosionForce > 0.0f) rb->AddExplosionForce(explosionForce, centre, explosionRadius, upwardsModifier, explosionMode);
  }
}

void MeshFracture::Restore() {
  // Only components added by Fracture are destroyed; a piece's own collider or body stays.
  for (Ref<Component>& c : added_) {
    if (c) Object::Destroy(c.get());
  }
  added_.clear();
  for (std::size_t i = 0; i < fragments_.size(); ++i) {
    GameObject* piece = fragments_[i].get();
    if (!piece) continue;
    piece->SetActive(false);
    Transform* t = piece->transform();
    t->SetLocalPosition(cuts_[i].localPosition);
    t->SetLocalRotation(cuts_[i].localRotation);
    t->SetLocalScale(cuts_[i].localScale);
  }
  for (Ref<Collider>& c : hidden_) {
    if (c) c->SetEnabled(true);
  }
  hidden_.clear();
  for (Ref<Renderer>& r : hiddenRenderers_) {
    if (r) r->SetEnabled(true);
  }
  hiddenRenderers_.clear();
  // Must be cleared before ApplyPreview, which returns at once while fractured.
  fractured_ = false;
  ApplyPreview();
}

void MeshFracture::SetPreviewScale(float value) {
  previewScale_ = value;
  ApplyPreview();
}

void MeshFracture::SetScalePreview(bool value) {
  scalePreview_ = value;
  ApplyPreview();
}

void MeshFracture::ApplyPreview() {
  if (fractured_) return;
  Gather();
  for (std::size_t i = 0; i < fragments_.size(); ++i) {
    GameObject* piece = fragments_[i].get();
    if (!piece) continue;
    // A preview scale of 0.25 shows pieces at 0.75 of their cut size; with the preview off they
    // return to full size and go inactive.
    piece->transform()->SetLocalScale(cuts_[i].localScale * (scalePreview_ ? 1.0f - previewScale_ : 1.0f));
    piece->SetActive(scalePreview_);
  }
}

// Remaps the references one by one and in place, so fragments_ keeps its order and still matches
// the copied cuts_.
void MeshFracture::OnCloned(const CloneMap& map) {
  piecesRoot_ = map.Remap(piecesRoot_.raw());
  for (auto& f : fragments_) f = map.Remap(f.raw());
  for (auto& c : hidden_) c = map.Remap(c.raw());
  for (auto& r : hiddenRenderers_) r = map.Remap(r.raw());
  for (auto& c : added_) c = map.Remap(c.raw());
}

}  // namespace engine
