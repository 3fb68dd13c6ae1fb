#pragma once

#include "content/kit/models/BodyPlan.h"
#include "content/kit/models/HairStyle.h"
#include "content/kit/models/MeshBuilder.h"
#include "engine/math/Color.h"

namespace content::kit {

// The pieces a character is made of, added to a builder in the model's space at rest and
// weighted to the rig's bones: skin, face, clothes, helmet, hair. Uniform pieces point at the
// cells of UniformPalette. A slot of -1 leaves that part out.
class HumanoidParts {
 public:
  struct JerseySlots {
    int cloth = 0, logo = 1, tens = 2, units = 3;
  };
  enum class Top { MatchJersey, TrainingShirt, CropTop, Polo };

  // What a figure drawn as one mesh wears over its skin: the skin it covers is left out.
  enum class Cover { None, MatchUniform, TrainingKit };

  // Body, head, limbs, nose and ears, in the current submesh; `underHelmet`: a helmet of the
  // same mesh covers the head.
  static void Skin(MeshBuilder& b, const BodyPlan& p, bool detailed = true, Cover cover = Cover::None, bool underHelmet = false);
  // Eyes, brows and mouth in vertex colours.
  static void Face(MeshBuilder& b, const BodyPlan& p, engine::Color brows);
  static void Tattoos(MeshBuilder& b, const BodyPlan& p, engine::Color ink);
  // Number patches sit on the back (large) and chest (small); the logo on both sleeves (or
  // the chest of a crop top).
  static void Jersey(MeshBuilder& b, const BodyPlan& p, JerseySlots slots, Top top = Top::MatchJersey);
  static void Pants(MeshBuilder& b, const BodyPlan& p, bool shorts = false);
  static void Trousers(MeshBuilder& b, const BodyPlan& p, engine::Color color);
  static void Skirt(MeshBuilder& b, const BodyPlan& p);
  static void Shoes(MeshBuilder& b, const BodyPlan& p);
  // Shell with stripe and facemask; logos on both sides.
  static void Helmet(MeshBuilder& b, const BodyPlan& p, int logoSlot, int shellSlot);
  static void Hair(MeshBuilder& b, const BodyPlan& p, HairStyle style);
  // A closed outline of the dressed body with few faces, to cast its shadow: the shirt with
  // or without shoulder pads, the head or a helmet.
  static void Silhouette(MeshBuilder& b, const BodyPlan& p, bool pads, bool helmet);

  // The jersey's own tube (the torso with shoulder pads, or a plain shirt) and how far its
  // cloth stands off it; items worn over the jersey sit on this.
  static BodyTube JerseyTube(const BodyPlan& p, bool pads);
  static constexpr float kCloth = 0.02f;
};

}  // namespace content::kit
