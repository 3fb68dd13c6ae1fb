#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace RuzaduVaved {

struct Team;
class TeamUniformManager;

// A crowd member in the current team's uniform, with a random back number when its manager
// dresses extras; dressed once, a second after it starts.
class LowPolyCharacter : public engine::Behaviour {
 public:
  static constexpr float kDressDelay = 1.0f;

  engine::Ref<engine::SkinnedMeshRenderer> renderer;
  std::shared_ptr<Team> currentTeam;

  void SetTeamUniform();
  static std::shared_ptr<engine::Material> GetInstantiateMaterial(const std::shared_ptr<engine::Material>& material);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  TeamUniformManager* Manager();
  engine::Task<> DressLater();
  engine::Transient<engine::Ref<TeamUniformManager>> manager;
};

}  // namespace RuzaduVaved
