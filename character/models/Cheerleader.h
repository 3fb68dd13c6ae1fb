#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace RuzaduVaved {

struct Team;
class TeamUniformManager;

// A cheerleader in the current team's uniform and logo, pompons in the uniform's colours;
// dressed once, when it starts, by the manager on its own object.
class Cheerleader : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> renderer;
  std::vector<engine::Ref<engine::Renderer>> pomponRenderers;
  std::shared_ptr<Team> currentTeam;

  void SetTeamUniform();
  static std::shared_ptr<engine::Material> GetInstantiateMaterial(const std::shared_ptr<engine::Material>& material);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override { SetTeamUniform(); }

 private:
  TeamUniformManager* Manager();
  engine::Transient<engine::Ref<TeamUniformManager>> manager;
};

}  // namespace RuzaduVaved
