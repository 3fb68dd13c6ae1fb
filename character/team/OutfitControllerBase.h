#pragma once

#include "character/team/OutfitType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace RuzaduVaved {

class TeamUniformManager;

// A uniform part of a character (helmet, jersey, trousers, shoes): it asks the team uniform
// manager to dress it once, when it is created. An extra whose root carries a manager of its
// own is dressed by that one; everyone else by the first active manager of the loaded scenes.
class OutfitControllerBase : public engine::Behaviour {
 public:
  OutfitControllerBase() = default;
  // The type set before the part dresses itself (a part added to a live object dresses at once).
  explicit OutfitControllerBase(OutfitType type) : outfitType(type) {}

  OutfitType outfitType = OutfitType::Team;

  virtual void Init() = 0;
  // Switches the outfit slot on the same object, when there is one.
  virtual void ControlUgpradeableObjectActivation(bool isActive);

  TeamUniformManager* Manager();
  engine::SkinnedMeshRenderer* SkinnedRenderer();
  engine::MeshRenderer* Renderer();
  engine::MeshFilter* Filter();

 protected:
  void Awake() override { Init(); }

 private:
  // Found on the part's own object (or above it), so a copy finds its own.
  struct Runtime {
    engine::Ref<TeamUniformManager> manager;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedRenderer;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshFilter> meshFilter;
  };
  engine::Transient<Runtime> run;
};

}  // namespace RuzaduVaved
