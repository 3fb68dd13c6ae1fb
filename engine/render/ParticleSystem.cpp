/*
 * Simulates particles on the CPU: Update scales the frame time and hands it to Step, which ages
 * and moves the live particles, removes the dead and then emits new ones through Spawn. Play,
 * Pause and Stop only set flags and counters in run_ that Step and Update read, so particles left
 * after a plain Stop go on moving until they die. Random choices draw from one seeded stream, so
 * the order of the draws decides what a seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

// Setting a seed restarts the stream, even if it is the same seed as before.
void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
  seed_ = seed;
  run_->rngSeeded_ = true;
  RandomState s = Random::Seeded(seed);
  run_->rng_[0] = s.s0;
  run_->rng_[1] = s.s1;
  run_->rng_[2] = s.s2;
  run_->rng_[3] = s.s3;
}

float ParticleSystem::Next01() {
  // xorshift128, its own stream so particles do not disturb the game's random sequence
  if (!run_->rngSeeded_) SetRandomSeed(seed_);
  std::uint32_t t = run_->rng_[3];
  std::uint32_t s = run_->rng_[0];
  run_->rng_[3] = run_->rng_[2];
  run_->rng_[2] = run_->rng_[1];
  run_->rng_[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  run_->rng_[0] = t ^ s ^ (s >> 19);
  // Dropping 8 bits leaves 24, which a float holds exactly; the range is 0 to 1 with both ends
  // included.
  return static_cast<float>(run_->rng_[0] >> 8) / 16777215.0f;
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(false)) fn(ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* ps) {
    // Resuming keeps the cycle time, the remaining delay and the burst counts, where a fresh start
    // below resets them.
    if (ps->run_->paused_) {
      ps->run_->paused_ = false;
      ps->run_->playing_ = true;
      return;
    }
    if (ps->run_->playing_) return;
    ps->run_->playing_ = true;
    ps->run_->emitting_ = true;
    ps->run_->time_ = 0.0f;
    ps->run_->delayLeft_ = ps->main_.startDelay;
    ps->run_->emitCarry_ = 0.0f;
    ps->run_->burstsDone_.assign(ps->emission_.bursts.size(), 0);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem* ps) {
    ps->run_->playing_ = false;
    // Clearing the pause as well makes the next Play start over instead of resuming.
    ps->run_->paused_ = false;
    ps->run_->emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->run_->particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* ps) {
    // Only a playing system can be paused; after a Stop, the remaining particles can't be frozen
    // this way.
    if (!ps->run_->playing_) return;
    ps->run_->paused_ = true;
    ps->run_->playing_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* ps) { ps->run_->particles_.clear(); });
}

// Works without Play, as Spawn looks at neither the playing nor the emitting flag; maxParticles
// still applies.
void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Simulate(float seconds) {
  // Whole steps keep the rate and burst timing the same as frame-by-frame play.
  const float step = 1.0f / 60.0f;
  // 0.04 seconds runs as two steps of 1/60 and a last one of about 0.0067. Pause and
  // simulationSpeed have no effect here, since Update applies them.
  while (seconds > 0.0f) {
    float dt = std::min(step, seconds);
    Step(dt);
    seconds -= dt;
  }
}

void ParticleSystem::OnEnable() {
  RenderWorld::Add(RenderWorld::Get().particleSystems, this);
  // Leaves the children out, since a child system starts from its own OnEnable.
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  if (auto* w = RenderWorld::Find()) RenderWorld::Remove(w->particleSystems, this);
  Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
  if (run_->paused_) return;
  float dt = (main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main_.simulationSpeed;
  if (dt > 0.0f) Step(dt);
}

void ParticleSystem::Step(float dt) {
  Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * main_.gravityModifier;
  if (main_.simulationSpace == ParticleSystemSimulationSpace::Local) {
    // Local particles live in the object's axes, so world-down has to be turned into them for
    // particles to fall down when the object is tilted.
    gravity = transform()->InverseTransformDirection(gravity);
  }
  for (Particle& p : run_->particles_) {
    p.remainingLifetime -= dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emitting frees their places under maxParticles. Particles born below
  // are first moved and aged in the next step.
  std::erase_if(run_->particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (run_->playing_ && run_->emitting_) {
    float t = dt;
    // Only the time left after the delay emits: a delay of 0.1 in a step of 0.15 leaves 0.05.
    if (run_->delayLeft_ > 0.0f) {
      float used = std::min(run_->delayLeft_, t);
      run_->delayLeft_ -= used;
      t -= used;
    }
    // Splits the step at cycle ends, so none of the time is lost: at 4.9 of a 5 second cycle, a
    // step of 0.3 runs as 0.1 and then 0.2 in the next cycle.
    while (t > 0.0f && run_->emitting_) {
      // A duration of zero would give empty slices and the loop would not end.
      float duration = main_.duration > 0.0f ? main_.duration : 0.0001f;
      float slice = std::min(t, duration - run_->time_);
      run_->time_ += slice;
      t -= slice;
      if (emission_.enabled) {
        // The fraction carries over: 10 per second at 1/60 adds about 0.17 a step, so a particle
        // appears about every sixth step instead of never.
        run_->emitCarry_ += emission_.rateOverTime * slice;
        int n = static_cast<int>(run_->emitCarry_);
        run_->emitCarry_ -= static_cast<float>(n);
        Spawn(n);
        // Bursts can be added through emission() after Play; new ones start at zero and the others
        // keep their counts.
        run_->burstsDone_.resize(emission_.bursts.size(), 0);
        for (std::size_t i = 0; i < emission_.bursts.size(); ++i) {
          const ParticleBurst& b = emission_.bursts[i];
          float interval = b.repeatInterval > 0.0f ? b.repeatInterval : 0.0001f;
          // Fires each repeat that has come due, so a long step catches up. Time 1 with interval
          // 0.5 is due at 1, 1.5 and 2.
          while ((b.cycleCount <= 0 || run_->burstsDone_[i] < b.cycleCount) && run_->time_ >= b.time + run_->burstsDone_[i] * interval) {
            Spawn(b.count);
            ++run_->burstsDone_[i];
          }
        }
      }
      if (run_->time_ >= duration) {
        if (main_.loop) {
          run_->time_ = 0.0f;
          std::fill(run_->burstsDone_.begin(), run_->burstsDone_.end(), 0);
        } else {
          run_->emitting_ = false;
        }
      }
    }
  }
  // A run that doesn't loop counts as playing until its last particle is gone.
  if (run_->playing_ && !run_->emitting_ && run_->particles_.empty()) run_->playing_ = false;
}

void ParticleSystem::Spawn(int count) {
  // If maxParticles was lowered below the live count this is negative, and the loop spawns
  // nothing.
  count = std::min(count, main_.maxParticles - static_cast<int>(run_->particles_.size()));
  for (int i = 0; i < count; ++i) {
    Vector3 pos, dir = Vector3::forward();
    if (shape_.enabled) {
      switch (shape_.shapeType) {
        case ParticleSystemShapeType::Cone:
        case ParticleSystemShapeType::Circle: {
          float a = Next01() * 2.0f * Mathf::PI;
          // The square root spreads points evenly over the disc: a quarter of them fall within
          // half the radius, which has a quarter of the area.
          float r = std::sqrt(Next01());
          Vector3 radial(std::cos(a), std::sin(a), 0.0f);
          pos = radial * (r * shape_.radius);
          if (shape_.shapeType == ParticleSystemShapeType::Circle) {
            dir = radial;
          } else {
            // The clamp stops short of 90 degrees, where the tangent grows without bound.
            float spread = std::tan(std::clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            // Reusing r makes particles at the rim lean by the full angle and those at the centre
            // fly straight. With no radius the lean gets its own draw.
            float k = shape_.radius > 0.0f ? r : std::sqrt(Next01());
            dir = (Vector3::forward() + radial * (k * spread)).normalized();
          }
          break;
        }
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
          // An even z with an even angle covers the sphere's surface evenly, without crowding at
          // the poles.
          float z = Next01() * 2.0f - 1.0f;
          if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) z = std::fabs(z);
          float a = Next01() * 2.0f * Mathf::PI;
          float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
          dir = Vector3(s * std::cos(a), s * std::sin(a), z);
          // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius.
          pos = dir * (shape_.radius * std::cbrt(Next01()));
          break;
        }
        case ParticleSystemShapeType::Point:
          break;
        case ParticleSystemShapeType::MeshRenderer:
        case ParticleSystemShapeType::SkinnedMeshRenderer: {
          Vector3 worldPos, worldNormal;
          // On failure pos and dir keep their defaults, the origin and forward.
          if (!SurfacePoint(worldPos, worldNormal)) break;
          // Back into the object's space, which the code after the switch expects for every shape.
          pos = transform()->InverseTransformPoint(worldPos);
          dir = transform()->InverseTransformDirection(worldNormal);
          break;
        }
      }
    }
    Particle p;
    float speed = Pick(main_.startSpeed);
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
      p.position = transform()->TransformPoint(pos);
      p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    p.startColor = main_.startColor;
    p.startSize = Pick(main_.startSize);
    // Kept above zero because CurrentColor and CurrentSize divide by it.
    p.startLifetime = std::max(Pick(main_.startLifetime), 0.0001f);
    p.remainingLifetime = p.startLifetime;
    run_->particles_.push_back(p);
  }
}

bool ParticleSystem::SurfacePoint(Vector3& position, Vector3& normal) {
  const Mesh* mesh = nullptr;
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<Vector3>* normals = nullptr;
  const Renderer* renderer = nullptr;
  std::uint64_t version = 0;
  if (shape_.shapeType == ParticleSystemShapeType::MeshRenderer) {
    if (MeshRenderer* mr = shape_.meshRenderer.get()) {
      mesh = mr->drawnMesh();
      renderer = mr;
      if (mesh) version = mesh->version();
    }
  } else if (SkinnedMeshRenderer* sr = shape_.skinnedMeshRenderer.get()) {
    mesh = sr->sharedMesh().get();
    renderer = sr;
    // A deformed skin uses its current vertices and its own version number, so the cached areas
    // follow the pose and not the rest mesh.
    if (mesh && sr->deformed()) {
      vertices = &sr->deformedVertices();
      normals = &sr->deformedNormals();
      version = sr->deformVersion();
    } else if (mesh) {
      version = mesh->version();
    }
  }
  if (!mesh) return false;
  if (!vertices) {
    vertices = &mesh->vertices();
    normals = &mesh->normals();
  }
  const std::vector<Vector3>& v = *vertices;
  // The area table costs a pass over all triangles, so it is kept until the renderer or the
  // version differs.
  if (run_->surface_.source != renderer || run_->surface_.version != version) {
    run_->surface_.source = renderer;
    run_->surface_.version = version;
    run_->surface_.triangles.clear();
    run_->surface_.cumulativeArea.clear();
    float total = 0.0f;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const std::vector<int>& tris = mesh->GetTriangles(s);
      for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        // Skips triangles that point past the end of the vertex array in use.
        if (std::max({a, b, c}) >= static_cast<int>(v.size())) continue;
        total += 0.5f * Vector3::Cross(v[b] - v[a], v[c] - v[a]).magnitude();
        run_->surface_.triangles.insert(run_->surface_.triangles.end(), {a, b, c});
        run_->surface_.cumulativeArea.push_back(total);
      }
    }
  }
  // No triangles, or only ones without area, leave nothing to pick from.
  if (run_->surface_.cumulativeArea.empty() || run_->surface_.cumulativeArea.back() <= 0.0f) return false;
  float pick = Next01() * run_->surface_.cumulativeArea.back();
  // Picks triangles in proportion to area: areas 1 and 3 are stored as 1 and 4, so a pick of 2.5
  // finds the second, as three quarters of the picks do.
  auto it = std::lower_bound(run_->surface_.cumulativeArea.begin(), run_->surface_.cumulativeArea.end(), pick);
  std::size_t t = std::min(static_cast<std::size_t>(it - run_->surface_.cumulativeArea.begin()),
                           run_->surface_.cumulativeArea.size() - 1);
  int a = run_->surface_.triangles[t * 3], b = run_->surface_.triangles[t * 3 + 1], c = run_->surface_.triangles[t * 3 + 2];
  // An even point of the triangle.
  float r1 = std::sqrt(Next01()), r2 = Next01();
  // The weights add up to 1: draws of 0.25 and 0.5 give 0.5, 0.25 and 0.25.
  float wa = 1.0f - r1, wb = r1 * (1.0f - r2), wc = r1 * r2;
  Vector3 local = v[a] * wa + v[b] * wb + v[c] * wc;
  Vector3 n;
  const std::vector<Vector3>& nv = *normals;
  // Vertex normals count only when there is one for each vertex. Otherwise, or when they cancel
  // out, the triangle's own normal is used.
  if (nv.size() == v.size()) n = nv[a] * wa + nv[b] * wb + nv[c] * wc;
  if (n.sqrMagnitude() < 1e-12f) n = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
  Transform* rt = renderer->transform();
  position = rt->TransformPoint(local);
  normal = rt->TransformDirection(n.normalized());
  return true;
}

// Passes both renderer references through the clone map, so a copied system can emit from the
// copied renderer.
void ParticleSystem::OnCloned(const CloneMap& map) {
  shape_.meshRenderer = map.Remap(shape_.meshRenderer.get());
  shape_.skinnedMeshRenderer = map.Remap(shape_.skinnedMeshRenderer.get());
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  // Local particles follow the object as it moves; world ones stay where they were released.
  return main_.simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  if (!colorOverLifetime_.enabled) return p.startColor;
  // Runs from 0 at birth to 1 at death: with 1 second left of 4, t is 0.75.
  float t = 1.0f - p.remainingLifetime / p.startLifetime;
  return p.startColor * Color::Lerp(colorOverLifetime_.start, colorOverLifetime_.end, t);
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  if (!sizeOverLifetime_.enabled) return p.startSize;
  float t = 1.0f - p.remainingLifetime / p.startLifetime;
  // The curve multiplies the start size: 2 shrinking from 1 to 0 is 0.5 at t = 0.75.
  return p.startSize * Mathf::Lerp(sizeOverLifetime_.start, sizeOverLifetime_.end, t);
}

}  // namespace engine
