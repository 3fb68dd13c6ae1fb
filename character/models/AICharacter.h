#pragma once

#include <memory>
#include <vector>

#include "character/models/AITeamTag.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace RuzaduVaved {

class AITeams;
struct AITeam;

// An opponent: an opponent team's kit and a back number on its body, and a random build. A one-
// digit number leaves the tens slot as it was.
class AICharacter : public engine::Behaviour {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> baseBodyReference;
  engine::Ref<AITeams> aiTeams;

  void SetTeamUniform(int backNumber, AITeamTag tag);
  // The last team with the tag, or null.
  const AITeam* GetAITeam(AITeamTag tag) const;
  std::shared_ptr<engine::Texture> GetMaterialTextureForTeamUniformNumber(int digit, AITeamTag tag) const;
  static std::vector<int> IntToArray(int value);
  static void SetMaterialTexture(engine::Material* material, std::shared_ptr<engine::Texture> texture);
  // A random body of the asset, muscle weight (0..98) and uniform size within its range.
  void SetRandomSkin();
};

}  // namespace RuzaduVaved
