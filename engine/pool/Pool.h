#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// Copies of templates, kept for reuse. Spawn hands out a kept copy of the template when there is
// one (re-parented, its local pose reset to that of a fresh copy, re-activated), else a new copy.
// Despawn switches a copy off and keeps it under a hidden root that survives scene loads. A copy
// destroyed while handed out is simply forgotten. Templates are told apart as Prefab's == does:
// by name, and by the original object for copies of a live object. Per-engine state.
class Pool {
 public:
  // Null (with a log line) when the template's pool is empty and may not grow.
  static GameObject* Spawn(const Prefab& prefab, Transform* parent = nullptr);
  static GameObject* Spawn(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

  // A copy not from the pool is destroyed, with a warning; a kept copy is left as it is.
  static void Despawn(GameObject* object);
  // After `delaySeconds` of scaled time, unless the copy is despawned or spawned again before.
  static void Despawn(GameObject* object, float delaySeconds);
  // Takes back every copy that is handed out.
  static void DespawnAll();
  // Destroys every kept copy and forgets every copy handed out; the settings stay.
  static void Clear();

  // Makes kept copies until `count` are kept.
  static void Preload(const Prefab& prefab, int count);
  // The most copies kept for the template; a despawn beyond it destroys the copy. -1: no limit.
  static void SetMaxSize(const Prefab& prefab, int maxSize);
  static int MaxSize(const Prefab& prefab);
  // Whether Spawn may make a new copy when none is kept (default true).
  static void SetCanGrow(const Prefab& prefab, bool canGrow);
  static bool CanGrow(const Prefab& prefab);

  static bool IsSpawned(const GameObject* object);
  static int SpawnedCount(const Prefab& prefab);
  static int KeptCount(const Prefab& prefab);
};

}  // namespace engine
