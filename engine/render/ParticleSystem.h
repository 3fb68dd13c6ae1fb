#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

// A value picked between two bounds for each new particle (equal bounds: a constant).
struct ParticleMinMax {
  float min = 0.0f;
  float max = 0.0f;
  constexpr ParticleMinMax() = default;
  constexpr ParticleMinMax(float value) : min(value), max(value) {}
  constexpr ParticleMinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Circle, Point, MeshRenderer, SkinnedMeshRenderer };

class MeshRenderer;
class SkinnedMeshRenderer;

struct ParticleSystemMain {
  float duration = 5.0f;
  bool loop = true;
  float startDelay = 0.0f;
  ParticleMinMax startLifetime{5.0f};
  ParticleMinMax startSpeed{5.0f};
  ParticleMinMax startSize{1.0f};
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  bool playOnAwake = true;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
};

struct ParticleBurst {
  float time = 0.0f;
  int count = 30;
  int cycleCount = 1;  // 0: every repeatInterval for as long as the system emits
  float repeatInterval = 0.01f;
};

struct ParticleSystemEmission {
  bool enabled = true;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
};

// Particles start on the shape and fly outward from it (along the cone's axis, spread by its
// angle); the shape's axis is the object's forward (+z). The two renderer shapes start them at
// random points of the renderer's surface as it is drawn now (evenly over its area, the skinned
// one with its blend shapes applied), flying along the surface normal; without a live renderer
// with a mesh they start at the particle system's origin.
struct ParticleSystemShape {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float angle = 25.0f;
  float radius = 1.0f;
  Ref<::engine::MeshRenderer> meshRenderer;
  Ref<::engine::SkinnedMeshRenderer> skinnedMeshRenderer;
};

struct ParticleSystemColorOverLifetime {
  bool enabled = false;
  Color start = Color::white();
  Color end = Color::white();
};

struct ParticleSystemSizeOverLifetime {
  bool enabled = false;
  float start = 1.0f;
  float end = 1.0f;
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  Color startColor;
  float startSize = 1.0f;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
};

// Emits, moves and ages particles on the engine clock (scaled time unless main.useUnscaledTime),
// drawn as camera-facing quads with its material (unlit, tinted by each particle's colour).
class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  ParticleSystemMain& main() { return main_; }
  const ParticleSystemMain& main() const { return main_; }
  ParticleSystemEmission& emission() { return emission_; }
  ParticleSystemShape& shape() { return shape_; }
  ParticleSystemColorOverLifetime& colorOverLifetime() { return colorOverLifetime_; }
  ParticleSystemSizeOverLifetime& sizeOverLifetime() { return sizeOverLifetime_; }
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  std::uint32_t randomSeed() const { return seed_; }
  void SetRandomSeed(std::uint32_t seed);

  // `withChildren` reaches the particle systems of the child objects too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  void OnCloned(const CloneMap& map) override;
  // Advances the simulation by `seconds` at once (as if that much time passed).
  void Simulate(float seconds);

  // Playing from Play until it stops: Stop, or the end of a non-looping run once its last
  // particle died.
  bool isPlaying() const { return run_->playing_; }
  bool isEmitting() const { return run_->playing_ && run_->emitting_; }
  bool isPaused() const { return run_->paused_; }
  bool isStopped() const { return !run_->playing_ && !run_->paused_ && run_->particles_.empty(); }
  bool IsAlive() const { return run_->playing_ || !run_->particles_.empty(); }
  int particleCount() const { return static_cast<int>(run_->particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return run_->time_; }
  const std::vector<Particle>& particles() const { return run_->particles_; }

  // Where a particle is drawn, and its current colour and size.
  Vector3 WorldPosition(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;
  float CurrentSize(const Particle& p) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void Step(float dt);
  void Spawn(int count);
  float Next01();
  float Pick(const ParticleMinMax& v) { return v.min + (v.max - v.min) * Next01(); }
  // A point of the shape's renderer surface and its normal, in world space; false without one.
  bool SurfacePoint(Vector3& position, Vector3& normal);

  // Cumulative triangle areas of the emitting surface, rebuilt when it changes.
  struct SurfaceCache {
    const void* source = nullptr;
    std::uint64_t version = 0;
    std::vector<int> triangles;
    std::vector<float> cumulativeArea;
  };

  ParticleSystemMain main_;
  ParticleSystemEmission emission_;
  ParticleSystemShape shape_;
  ParticleSystemColorOverLifetime colorOverLifetime_;
  ParticleSystemSizeOverLifetime sizeOverLifetime_;
  std::shared_ptr<Material> material_;
  struct Runtime {
    std::vector<Particle> particles_;
    std::uint32_t rng_[4] = {0, 0, 0, 0};  // seeded from seed_ when first used
    bool rngSeeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<int> burstsDone_;  // cycles fired per burst in this cycle
    SurfaceCache surface_;
  };
  Transient<Runtime> run_;
  std::uint32_t seed_ = 12345u;
};

}  // namespace engine
