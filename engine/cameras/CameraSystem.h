#pragma once

#include <cstdint>
#include <vector>

#include "engine/cameras/ImpulseDefinition.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// Per-engine driver of the virtual cameras: after the late updates (and the IK) it updates
// every live virtual camera, then every brain. It also keeps the impulses raised until they
// have died away.
class CameraSystem : public EngineModule {
 public:
  static constexpr int kOrder = 1000;

  explicit CameraSystem(Engine& engine);
  ~CameraSystem() override;
  static CameraSystem& Get();

  // Returns the camera's activation sequence.
  std::uint64_t Register(VirtualCamera* camera);
  void Unregister(VirtualCamera* camera);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);

  // The live camera of highest priority, ties to the one made live last; null when none. Only
  // cameras on a layer of `layerMask` count.
  VirtualCamera* HighestPriority(int layerMask = -1) const;
  const std::vector<VirtualCamera*>& liveCameras() const { return cameras_; }

  void AddImpulse(const ImpulseDefinition& definition, Vector3 position, Vector3 velocity);
  // The sum of the impulses felt at `position` at scaled time `time`.
  Vector3 ImpulseAt(Vector3 position, float time) const;
  std::size_t impulseCount() const { return impulses_.size(); }

  void Update();

 private:
  struct Impulse {
    ImpulseDefinition definition;
    Vector3 position;
    Vector3 velocity;
    float start;
  };

  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::uint64_t nextActivation_ = 1;
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  std::vector<Impulse> impulses_;
  std::vector<VirtualCamera*> cameraScratch_;
  std::vector<CameraBrain*> brainScratch_;
};

}  // namespace engine
