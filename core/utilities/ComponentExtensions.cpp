/*
 * Paints the whole mesh of a component's mesh filter in one colour; the other overloads convert
 * their argument and forward to the first.
 */
#include "core/utilities/ComponentExtensions.h"

#include <vector>

#include "core/utilities/IntegerExtensions.h"
#include "engine/render/MeshFilter.h"

namespace RuzaduVaved {

// The component must not be null, but one without a filter or a mesh is left alone.
void ComponentExtensions::ChangeMeshColor(const engine::Component* component, engine::Color color) {
  auto* filter = component->GetComponent<engine::MeshFilter>();
  if (!filter) return;
  const auto& mesh = filter->mesh();
  if (!mesh) return;
  // One entry for each vertex.
  mesh->SetColors(std::vector<engine::Color>(static_cast<std::size_t>(mesh->vertexCount()), color));
}

void ComponentExtensions::ChangeMeshColor(const engine::Component* component, engine::Color32 color) {
  ChangeMeshColor(component, engine::Color(color));
}

void ComponentExtensions::ChangeMeshColor(const engine::Component* component, std::uint32_t code) {
  ChangeMeshColor(component, IntegerExtensions::ToColor(code));
}

}  // namespace RuzaduVaved
