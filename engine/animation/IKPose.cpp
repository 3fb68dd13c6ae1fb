/*
 * Remembers for each tracked bone the local pose before a solve and the one the solve left. A
 * solver calls Restore, turns the bones, then calls Record.
 */
#include "engine/animation/IKPose.h"

namespace engine {

namespace {
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

void IKPose::Track(Transform* bone) {
  if (!bone) return;
  for (const Entry& e : entries_) {
    if (e.bone.get() == bone) return;
  }
  Entry& e = entries_.emplace_back();
  e.bone = bone;
}

void IKPose::Restore() {
  for (Entry& e : entries_) {
    Transform* t = e.bone.get();
    if (!t) continue;
    Vector3 p = t->localPosition();
    Quaternion q = t->localRotation();
    // The compare is exact on purpose: an untouched bone reads back the very values Record stored.
    // Any difference means other code posed it, so that pose becomes the new base.
    if (e.solved && Same(p, e.solvedPosition) && Same(q, e.solvedRotation)) {
      t->SetLocalPosition(e.basePosition);
      t->SetLocalRotation(e.baseRotation);
    } else {
      e.basePosition = p;
      e.baseRotation = q;
    }
  }
}

void IKPose::Record() {
  for (Entry& e : entries_) {
    Transform* t = e.bone.get();
    if (!t) continue;
    e.solvedPosition = t->localPosition();
    e.solvedRotation = t->localRotation();
    e.solved = true;
  }
}

void IKPose::Release() {
  Restore();
  for (Entry& e : entries_) e.solved = false;
}

}  // namespace engine
