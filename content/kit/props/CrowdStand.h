#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace content::kit {

// A block of the stadium's crowd drawn as one mesh: sitting calmly, or, while cheering, two
// poses of waving arms shown in turn.
class CrowdStand : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Mesh> calm;
  std::shared_ptr<engine::Mesh> cheerA;
  std::shared_ptr<engine::Mesh> cheerB;
  float interval = 0.3f;

  bool cheering() const { return cheering_; }
  void SetCheering(bool cheering);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(const std::shared_ptr<engine::Mesh>& mesh);
  bool cheering_ = false;
  bool second_ = false;
  float clock_ = 0.0f;
};

}  // namespace content::kit
