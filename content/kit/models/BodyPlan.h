#pragma once

#include <array>

#include "content/kit/models/BodyTube.h"
#include "content/kit/models/BodyType.h"

namespace content::kit {

// The tubes a body of one build is made of, at rest in the model's space, weighted to the
// bones of HumanoidRig. Index 0 of the paired parts is the left one. Clothes are made from the
// same tubes, so they fit every build.
class BodyPlan {
 public:
  BodyTube torso;  // rings from the crotch (0) to the base of the neck (7)
  BodyTube neck;
  BodyTube head;   // chin (0) to crown (5)
  std::array<BodyTube, 2> arms;   // shoulder (0), elbow (3), wrist (6)
  std::array<BodyTube, 2> hands;  // wrist (0) to fingertips (3)
  std::array<BodyTube, 2> legs;   // hip (0), knee (3), ankle (6)
  std::array<BodyTube, 2> feet;   // heel (0) to toes (3)
  BodyType type = BodyType::Athlete;
  bool far = false;  // the copy for figures seen from afar

  static const BodyPlan& Of(BodyType type);
  // The same rings (so every part sits where it does on the full plan) with fewer sides to the
  // torso and limbs; the head keeps its sides for the face.
  static const BodyPlan& Far(BodyType type);
};

}  // namespace content::kit
