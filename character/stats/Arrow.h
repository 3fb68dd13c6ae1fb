#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace RuzaduVaved {

// The muscle-mass panel's arrow: hidden when it starts, shown while the value counts.
class Arrow : public engine::Behaviour {
 public:
  // Editor data.
  engine::Ref<engine::Image> skin;

  // A copy in a copied tree points at the copied skin.
  void OnCloned(const engine::CloneMap& map) override;

  engine::Tween Appear(float duration, engine::Ease ease);
  engine::Tween Disappear(float duration, engine::Ease ease);

 protected:
  void Start() override;
};

}  // namespace RuzaduVaved
