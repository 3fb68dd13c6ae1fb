#pragma once

namespace engine {

// How two touching surfaces combine a value: when the colliders ask for different modes the
// one listed last wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

// Surface of a collider: friction and bounciness (0..1) and how they combine with the other side.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // Inline: the step asks it for every contact point it finds.
  static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
    PhysicMaterialCombine mode = Priority(ma) >= Priority(mb) ? ma : mb;
    switch (mode) {
      case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
      case PhysicMaterialCombine::Minimum: return b < a ? b : a;
      case PhysicMaterialCombine::Multiply: return a * b;
      case PhysicMaterialCombine::Maximum: return a < b ? b : a;
    }
    return (a + b) * 0.5f;
  }

 private:
  static int Priority(PhysicMaterialCombine m) {
    switch (m) {
      case PhysicMaterialCombine::Average: return 0;
      case PhysicMaterialCombine::Minimum: return 1;
      case PhysicMaterialCombine::Multiply: return 2;
      case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
  }
};

}  // namespace engine
