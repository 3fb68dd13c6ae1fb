/*
 * Declares the component that plays the draft character's approval; the mini game's handler passes
 * itself to Init and later asks for the animation.
 */
#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::DraftOffer {

// Declared here rather than included, because the handler's header includes this one.
class DraftOfferMiniGameHandler;

// On the draft scene's character: his animator, which nods the deal through.
class DraftOfferManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftOfferManager";

  void Init(DraftOfferMiniGameHandler* handler);
  void PlayApproveAnimation();

 private:
  // Looks the animator up on first use and keeps it; null when none is found.
  engine::Animator* Animator();

  const int sitHash = engine::Animator::StringToHash("Sit");
  const int approveHash = engine::Animator::StringToHash("Approve");
  engine::Ref<engine::Animator> animator;
  engine::Ref<DraftOfferMiniGameHandler> miniGameHandler;
};

}  // namespace RuzaduVaved::DraftOffer
