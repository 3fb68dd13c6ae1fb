/*
 * Holds the virtual cameras, brains and impulses and runs them from one LateUpdateEnd hook. Update
 * drops spent impulses, then updates the live cameras, then the brains, so a brain reads camera
 * states of the same frame. Brains call back into HighestPriority to pick a camera, and impulse
 * listeners into ImpulseAt. The lists hold raw pointers, so cameras and brains must leave them
 * before their memory goes.
 */
#include "engine/cameras/CameraSystem.h"

#include <algorithm>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace engine {

CameraSystem::CameraSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::LateUpdateEnd, [this] { Update(); }, kOrder);
}

// The hook's lambda captures this, so it must not outlive the module.
CameraSystem::~CameraSystem() { engine_.RemoveHook(hook_); }

CameraSystem& CameraSystem::Get() { return Engine::current().Module<CameraSystem>(); }

// Erasing first keeps a camera in the list once. The number returned still grows, so a camera
// registered again ranks as the newest among equal priorities.
std::uint64_t CameraSystem::Register(VirtualCamera* camera) {
  std::erase(cameras_, camera);
  cameras_.push_back(camera);
  return nextActivation_++;
}

void CameraSystem::Unregister(VirtualCamera* camera) { std::erase(cameras_, camera); }

void CameraSystem::Add(CameraBrain* brain) {
  if (std::find(brains_.begin(), brains_.end(), brain) == brains_.end()) brains_.push_back(brain);
}

void CameraSystem::Remove(CameraBrain* brain) { std::erase(brains_, brain); }

VirtualCamera* CameraSystem::HighestPriority(int layerMask) const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    if (!c->alive() || !c->isLive()) continue;
    const int layer = c->gameObject()->layer();
    // The range test comes before the shift, which is undefined for a negative or too large count.
    // A mask of 5 takes layers 0 and 2; the default -1 has every bit set.
    if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) continue;
    if (!best || c->priority() > best->priority() ||
        (c->priority() == best->priority() && c->activationSequence() > best->activationSequence())) {
      best = c;
    }
  }
  return best;
}

void CameraSystem::AddImpulse(const ImpulseDefinition& definition, Vector3 position, Vector3 velocity) {
  impulses_.push_back({definition, position, velocity, Time::time()});
}

Vector3 CameraSystem::ImpulseAt(Vector3 position, float time) const {
  Vector3 sum;
  for (const Impulse& i : impulses_) {
    float t = time - i.start;
    float a = i.definition.Attenuation(Vector3::Distance(position, i.position));
    sum += i.velocity * (i.definition.Signal(t) * a);
  }
  return sum;
}

void CameraSystem::Update() {
  float now = Time::time();
  // The same bound at which Envelope reaches 0, so dropping an impulse here causes no jump in the
  // view.
  std::erase_if(impulses_, [now](const Impulse& i) { return now - i.start >= i.definition.duration(); });
  float dt = Time::deltaTime();
  float unscaled = Time::unscaledDeltaTime();
  // Over snapshots: a camera's update may not add or remove cameras, but a guarded call could.
  cameraScratch_.assign(cameras_.begin(), cameras_.end());
  for (VirtualCamera* c : cameraScratch_) {
    // An earlier call in this loop may have switched off a camera that the snapshot still lists.
    if (!c->alive() || !c->isLive()) continue;
    CallGuarded(typeid(*c), "UpdateCameraState", [&] { c->UpdateCameraState(dt); });
  }
  brainScratch_.assign(brains_.begin(), brains_.end());
  for (CameraBrain* b : brainScratch_) {
    if (!b->alive() || !b->isActiveAndEnabled()) continue;
    CallGuarded(typeid(*b), "ManualUpdate", [&] { b->ManualUpdate(dt, unscaled); });
  }
}

}  // namespace engine
