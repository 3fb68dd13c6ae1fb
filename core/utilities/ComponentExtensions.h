#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
class Component;
}

namespace RuzaduVaved {

class ComponentExtensions {
 public:
  // Every vertex of the own mesh of the mesh filter on the component's object takes the colour;
  // nothing happens without a filter or a mesh.
  static void ChangeMeshColor(const engine::Component* component, engine::Color color);
  static void ChangeMeshColor(const engine::Component* component, engine::Color32 color);
  // The code read as 0xRRGGBBAA.
  static void ChangeMeshColor(const engine::Component* component, std::uint32_t code);
};

}  // namespace RuzaduVaved
