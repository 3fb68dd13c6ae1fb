/*
 * Assembles the character meshes and hands out one shared instance per variant. A method forms a
 * key from its arguments, and Cached runs the building lambda if that key is new: it takes a
 * BodyPlan, lets HumanoidParts write into the sub-meshes of a MeshBuilder, and finishes through
 * Skinned, Rigid or a direct build. Two side tables, keyed by mesh address, link a finished figure
 * to its far copy and its shadow outline, which FarCopy and ShadowCopy look up. The tables and
 * caches have no lock, so calls must not overlap on different threads.
 */
#include "content/kit/models/HumanoidMeshes.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "content/kit/models/BodyPlan.h"
#include "content/kit/models/HumanoidParts.h"
#include "content/kit/models/HumanoidRig.h"
#include "content/kit/models/UniformPalette.h"
#include "engine/math/Mathf.h"

namespace content::kit {

using engine::Color;
using engine::HumanBone;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector3;
using MeshPtr = std::shared_ptr<Mesh>;
using UP = UniformPalette;

namespace {

const char* TypeName(BodyType t) {
  switch (t) {
    case BodyType::Lineman: return "Lineman";
    case BodyType::Slim: return "Slim";
    case BodyType::Woman: return "Woman";
    default: return "Athlete";
  }
}

// Built on first use, kept for the run.
template <class F>
MeshPtr Cached(const std::string& key, F make) {
  // As this is a template, each lambda type gets a map of its own. A key therefore has to tell
  // apart the variants of one call site, and must name every argument that changes the mesh. The
  // maps own their meshes for good, which keeps the raw pointers in the side tables valid.
  static std::map<std::string, MeshPtr> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  MeshPtr m = make();
  cache.emplace(key, m);
  return m;
}

MeshPtr Skinned(const MeshBuilder& b, const std::string& name, BodyType t) {
  // The bind poses belong to one body type, so the plan the builder was filled from must be of the
  // same type.
  return b.Build(name, HumanoidRig::Bindposes(t), true);
}

// Rigid pieces are modelled on the body at rest and moved into the space of their bone.
MeshPtr Rigid(MeshBuilder& b, const std::string& name, BodyType t, HumanBone bone) {
  // Shifts the bone's rest point to the origin: with a bone resting at height 1.6, a vertex at
  // 1.93 ends up at 0.33. Nothing is rotated, and the caller's builder itself is changed.
  b.Transform(0, Matrix4x4::Translate(-HumanoidRig::RestPosition(t, bone)));
  return b.Build(name);
}

// A coarser copy of a plan for figures seen from afar.
BodyPlan Coarse(const BodyPlan& p) {
  BodyPlan c = p;
  // The lists name the rings to keep, and the result numbers them afresh: old torso ring 4 becomes
  // 2 and ring 7 becomes 5. Code that draws a coarse plan has to use the new numbers, as
  // CrowdMember does.
  c.torso = p.torso.Thinned({0, 2, 4, 5, 6, 7}, 6);
  c.neck = p.neck.Thinned({0, 2}, 5);
  c.head = p.head.Thinned({0, 2, 3, 4, 5}, 6);
  for (std::size_t s = 0; s < 2; ++s) {
    c.arms[s] = p.arms[s].Thinned({0, 3, 6}, 5);
    c.hands[s] = p.hands[s].Thinned({0, 2, 3}, 4, 45.0f);
    c.legs[s] = p.legs[s].Thinned({0, 3, 6}, 5);
    c.feet[s] = p.feet[s].Thinned({0, 2, 3}, 4, 45.0f);
  }
  return c;
}

const Color kBrows(0.2f, 0.13f, 0.09f, 1.0f);

// The coarser copy of each full mesh that has one, made when first asked for.
std::map<const Mesh*, std::function<MeshPtr()>>& FarCopies() {
  static std::map<const Mesh*, std::function<MeshPtr()>> copies;
  return copies;
}

MeshPtr WithFarCopy(MeshPtr mesh, std::function<MeshPtr()> far) {
  // The maker is stored, not run, so the far mesh costs nothing until FarCopy asks for it. The
  // mesh passes through unchanged, which lets this call nest inside WithShadowCopy.
  FarCopies().emplace(mesh.get(), std::move(far));
  return mesh;
}

// The outline each figure's shadow is cast from.
std::map<const Mesh*, MeshPtr>& ShadowCopies() {
  static std::map<const Mesh*, MeshPtr> copies;
  return copies;
}

MeshPtr WithShadowCopy(MeshPtr mesh, MeshPtr caster) {
  ShadowCopies().emplace(mesh.get(), std::move(caster));
  return mesh;
}

}  // namespace

MeshPtr HumanoidMeshes::Body(BodyType t, bool inked) {
  return Cached(std::string("Body_") + TypeName(t) + (inked ? "_Inked" : ""), [&] {
    const BodyPlan& p = BodyPlan::Of(t);
    MeshBuilder b(2);
    HumanoidParts::Skin(b, p);
    // The face needs its own slot because it is coloured by vertex colours; the tattoos are too,
    // so they stay in this sub-mesh.
    b.SetSubmesh(1);
    HumanoidParts::Face(b, p, kBrows);
    if (inked) HumanoidParts::Tattoos(b, p, Color(0.14f, 0.22f, 0.3f, 1.0f));
    return Skinned(b, std::string("Body") + TypeName(t) + (inked ? "Inked" : ""), t);
  });
}

MeshPtr HumanoidMeshes::Jersey(BodyType t, bool training) {
  return Cached(std::string("Jersey_") + TypeName(t) + (training ? "_Training" : ""), [&] {
    MeshBuilder b(4);
    HumanoidParts::Jersey(b, BodyPlan::Of(t), {}, training ? HumanoidParts::Top::TrainingShirt : HumanoidParts::Top::MatchJersey);
    // The mesh name leaves out the body type; the key above is what tells the types apart.
    return Skinned(b, training ? "TrainingShirt" : "Jersey", t);
  });
}

MeshPtr HumanoidMeshes::Pants(BodyType t, bool shorts) {
  return Cached(std::string("Pants_") + TypeName(t) + (shorts ? "_Shorts" : ""), [&] {
    MeshBuilder b(1);
    HumanoidParts::Pants(b, BodyPlan::Of(t), shorts);
    return Skinned(b, shorts ? "TrainingShorts" : "Pants", t);
  });
}

MeshPtr HumanoidMeshes::Shoes(BodyType t) {
  return Cached(std::string("Shoes_") + TypeName(t), [&] {
    MeshBuilder b(1);
    HumanoidParts::Shoes(b, BodyPlan::Of(t));
    return Skinned(b, "Shoes", t);
  });
}

MeshPtr HumanoidMeshes::Helmet(BodyType t) {
  return Cached(std::string("Helmet_") + TypeName(t), [&] {
    MeshBuilder b(2);
    HumanoidParts::Helmet(b, BodyPlan::Of(t), 0, 1);
    return Rigid(b, "Helmet", t, HumanBone::Head);
  });
}

MeshPtr HumanoidMeshes::Hair(BodyType t, HairStyle style) {
  return Cached(std::string("Hair_") + TypeName(t) + "_" + HairStyleName(style), [&] {
    MeshBuilder b(1);
    // Bald adds no geometry, so that style hands an empty builder on to Rigid.
    HumanoidParts::Hair(b, BodyPlan::Of(t), style);
    return Rigid(b, std::string("Hair_") + HairStyleName(style), t, HumanBone::Head);
  });
}

MeshPtr HumanoidMeshes::FarCopy(const Mesh& mesh) {
  auto it = FarCopies().find(&mesh);
  // Looks up by address, so a duplicate of a mesh is not recognised. The stored maker runs on each
  // call, but it goes through Cached and returns the same far mesh again. A far mesh has no entry
  // itself and gives null.
  return it == FarCopies().end() ? nullptr : it->second();
}

MeshPtr HumanoidMeshes::ShadowCaster(BodyType t, bool pads, bool helmet) {
  return Cached(std::string("Caster_") + TypeName(t) + (pads ? "_Pads" : "") + (helmet ? "_Helmet" : ""), [&] {
    MeshBuilder b(1);
    // Pads and helmet change the outline and are both in the key, so figures of equal build and
    // kit share one caster.
    HumanoidParts::Silhouette(b, BodyPlan::Of(t), pads, helmet);
    return b.BuildWelded(std::string("Caster") + TypeName(t), HumanoidRig::Bindposes(t));
  });
}

MeshPtr HumanoidMeshes::ShadowCopy(const Mesh& mesh) {
  auto it = ShadowCopies().find(&mesh);
  return it == ShadowCopies().end() ? nullptr : it->second;
}

MeshPtr HumanoidMeshes::Opponent(BodyType t, bool far) {
  std::string key = std::string("Opponent_") + TypeName(t);
  // Used for the full and the far plan alike, which keeps slots and bones the same in both.
  auto make = [t](const BodyPlan& p) {
    MeshBuilder b(5);
    b.SetSubmesh(0);
    HumanoidParts::Skin(b, p, true, HumanoidParts::Cover::MatchUniform, true);
    // The slots are cloth, logo, tens and units; -1 leaves the logo out.
    HumanoidParts::Jersey(b, p, {1, -1, 2, 3});
    // Jersey selects sub-meshes itself and leaves the units slot active, so the kit slot must be
    // chosen again or the pants would land among the digits.
    b.SetSubmesh(1);
    HumanoidParts::Pants(b, p);
    HumanoidParts::Shoes(b, p);
    HumanoidParts::Helmet(b, p, -1, 1);
    b.SetSubmesh(4);
    HumanoidParts::Face(b, p, kBrows);
    return Skinned(b, std::string("Opponent") + TypeName(t), t);
  };
  if (far) return Cached(key + "_Far", [&] { return WithShadowCopy(make(BodyPlan::Far(t)), ShadowCaster(t, true, true)); });
  return Cached(key, [&] {
    // The inner lambda is kept in FarCopies beyond this call and so takes t by value; the outer
    // one runs at once and may use references. Full and far mesh get the same caster from the
    // cache.
    return WithShadowCopy(WithFarCopy(make(BodyPlan::Of(t)), [t] { return Opponent(t, true); }), ShadowCaster(t, true, true));
  });
}

MeshPtr HumanoidMeshes::Teammate(BodyType t, bool training, bool helmet, bool far) {
  std::string key = std::string("Teammate_") + TypeName(t) + (training ? "_Training" : "") + (helmet ? "_Helmet" : "");
  auto make = [=](const BodyPlan& p) {
    MeshBuilder b(6);
    b.SetSubmesh(0);
    // Cover has to match the clothes added below: the training kit leaves part of the legs bare,
    // the match uniform hides them. Without a helmet the whole head is drawn, but no hair is added
    // to this mesh.
    HumanoidParts::Skin(b, p, true, training ? HumanoidParts::Cover::TrainingKit : HumanoidParts::Cover::MatchUniform, helmet);
    HumanoidParts::Jersey(b, p, {1, 5, 2, 3}, training ? HumanoidParts::Top::TrainingShirt : HumanoidParts::Top::MatchJersey);
    b.SetSubmesh(1);
    HumanoidParts::Pants(b, p, training);
    HumanoidParts::Shoes(b, p);
    if (helmet) HumanoidParts::Helmet(b, p, 5, 1);
    // The helmet ends on the logo slot 5, or on the kit slot if there is none, so the face slot
    // has to be set explicitly.
    b.SetSubmesh(4);
    HumanoidParts::Face(b, p, kBrows);
    return Skinned(b, std::string("Teammate") + TypeName(t), t);
  };
  if (far) return Cached(key + "_Far", [&] { return WithShadowCopy(make(BodyPlan::Far(t)), ShadowCaster(t, !training, helmet)); });
  return Cached(key, [&] {
    return WithShadowCopy(WithFarCopy(make(BodyPlan::Of(t)), [=] { return Teammate(t, training, helmet, true); }),
                          ShadowCaster(t, !training, helmet));
  });
}

MeshPtr HumanoidMeshes::CrowdMember(BodyType t) {
  return Cached(std::string("Crowd_") + TypeName(t), [&] {
    BodyPlan p = Coarse(BodyPlan::Of(t));
    MeshBuilder b(5);
    b.SetSubmesh(3);
    // Detail must stay off here: the thumbs read the fourth ring of a hand, and a coarse hand
    // keeps three.
    HumanoidParts::Skin(b, p, false);
    // A fan's shirt in the team colour over dark trousers; the number on the back only.
    BodyTube shirt = p.torso;
    b.SetSubmesh(0);
    // Ring numbers are those of the thinned torso: 5 is its top and 1 the old ring 2, where the
    // trousers further down take over.
    shirt.Emit(b, 1.0f, 5.0f, 0.016f, BodyTube::Plain(UP::Uv(UP::JerseyMain)));
    for (int s = 0; s < 2; ++s) {
      p.arms[static_cast<std::size_t>(s)].Emit(b, 0, 0.8f, 0.016f, BodyTube::Plain(UP::Uv(UP::JerseyMain)), true);
      p.legs[static_cast<std::size_t>(s)].Emit(b, 0, 1.9f, 0.012f, BodyTube::Plain(UP::Uv(UP::TrainingShorts)));
      p.feet[static_cast<std::size_t>(s)].Emit(b, 0, 2, 0.01f, BodyTube::Plain(UP::Uv(UP::ShoeMain)), true, true);
    }
    shirt.Emit(b, 0, 1.0f, 0.012f, BodyTube::Plain(UP::Uv(UP::TrainingShorts)), true);
    b.SetSubmesh(1);
    // The digits float 0.008 above the shirt so that the cloth does not hide them. Angle 270 is
    // the middle of the back; the tens lie on the wearer's left, which is also the left for
    // someone behind.
    shirt.EmitPatch(b, 1.55f, 3.75f, 234.0f, 268.0f, 2, 2, 0.024f);
    b.SetSubmesh(2);
    shirt.EmitPatch(b, 1.55f, 3.75f, 272.0f, 306.0f, 2, 2, 0.024f);
    b.SetSubmesh(4);
    // The last two angles are the gap left open for the face, centred on 90, the front.
    p.head.Emit(b, 1.4f, 2.3f, 0.01f, BodyTube::Plain({0.5f, 0.5f}), false, false, 45.0f, 135.0f);
    p.head.Emit(b, 2.3f, 4.0f, 0.01f, BodyTube::Plain({0.5f, 0.5f}), false, true);
    return Skinned(b, std::string("CrowdMember") + TypeName(t), t);
  });
}

MeshPtr HumanoidMeshes::Cheerleader() {
  return Cached("Cheerleader", [&] {
    const BodyType t = BodyType::Woman;
    const BodyPlan& p = BodyPlan::Of(t);
    MeshBuilder b(5);
    b.SetSubmesh(0);
    HumanoidParts::Skin(b, p);
    HumanoidParts::Jersey(b, p, {1, 2, -1, -1}, HumanoidParts::Top::CropTop);
    b.SetSubmesh(1);
    HumanoidParts::Skirt(b, p);
    HumanoidParts::Shoes(b, p);
    // The socks run on to 5.6 beneath the shoe cuffs, which begin at 5.55, so no skin shows
    // between them.
    for (int s = 0; s < 2; ++s) p.legs[static_cast<std::size_t>(s)].Emit(b, 4.7f, 5.6f, 0.008f, BodyTube::Plain(UP::Uv(UP::Socks)));
    b.SetSubmesh(3);
    // Hair goes in as modelled, without Rigid, since this mesh is skinned as a whole and the
    // hair's weights tie it to the head.
    HumanoidParts::Hair(b, p, HairStyle::Ponytail);
    b.SetSubmesh(4);
    HumanoidParts::Face(b, p, kBrows);
    return WithShadowCopy(Skinned(b, "Cheerleader", t), ShadowCaster(t, false, false));
  });
}

MeshPtr HumanoidMeshes::Coach() {
  return Cached("Coach", [&] {
    const BodyType t = BodyType::Lineman;
    const BodyPlan& p = BodyPlan::Of(t);
    MeshBuilder b(5);
    b.SetSubmesh(0);
    HumanoidParts::Skin(b, p);
    HumanoidParts::Jersey(b, p, {1, -1, -1, -1}, HumanoidParts::Top::Polo);
    b.SetSubmesh(2);
    HumanoidParts::Trousers(b, p, Color(0.78f, 0.7f, 0.52f, 1.0f));
    for (int s = 0; s < 2; ++s) {
      p.feet[static_cast<std::size_t>(s)].Emit(b, 0, 3, 0.012f, BodyTube::Plain(UP::Uv(UP::Belt)), true, true, 1.0f, 0.0f,
                                               Color(0.15f, 0.12f, 0.1f, 1.0f));
    }
    // A clipboard in the left hand.
    b.SetWeights(MeshBuilder::Bone(static_cast<int>(HumanBone::LeftHand)));
    Vector3 hand = p.hands[0].rings[1].centre;
    b.SetPaint(UP::Uv(UP::Belt), Color(0.55f, 0.38f, 0.2f, 1.0f));
    b.Box(hand + Vector3(0.03f, -0.02f, 0.06f), {0.012f, 0.3f, 0.22f});
    b.SetPaint(UP::Uv(UP::Belt), Color(0.96f, 0.96f, 0.94f, 1.0f));
    // The paper's centre lies 0.008 further out than the board's, so it stands clear of that face.
    b.Box(hand + Vector3(0.038f, -0.03f, 0.06f), {0.006f, 0.24f, 0.19f});
    // A cap in the team colour over short hair.
    b.SetSubmesh(3);
    HumanoidParts::Hair(b, p, HairStyle::Buzz);
    // Hair has left its own paint behind and slot 3 active, so the cap picks slot and paint again.
    b.SetSubmesh(1);
    b.SetWeights(MeshBuilder::Bone(static_cast<int>(HumanBone::Head)));
    b.SetPaint(UP::Uv(UP::Casual));
    Vector3 crown = p.head.rings[3].centre;
    b.Ball(crown + Vector3(0, 0.035f, -0.005f), {0.105f, 0.07f, 0.112f}, 10, 4);
    b.Box(crown + Vector3(0, 0.01f, 0.14f), {0.17f, 0.012f, 0.1f}, engine::Quaternion::Euler(-8, 0, 0));
    b.SetSubmesh(4);
    HumanoidParts::Face(b, p, kBrows);
    return WithShadowCopy(Skinned(b, "Coach", t), ShadowCaster(t, false, false));
  });
}

MeshPtr HumanoidMeshes::Pompon() {
  return Cached("Pompon", [&] {
    MeshBuilder b(1);
    // Streamers round a ball, half in the main colour and half in the accent.
    for (int i = 0; i < 14; ++i) {
      b.SetPaint(UP::Uv(i % 2 == 0 ? UP::JerseyMain : UP::JerseyAccent));
      // Steps of 2.4 radians spread the streamers round the ball without lining them up, while e
      // cycles through -1.2, -0.6, 0, 0.6 and 1.2 for their slope. dir has length 1, so the tips
      // lie 0.2 from the centre.
      float a = static_cast<float>(i) * 2.4f, e = 0.6f * static_cast<float>(i % 5) - 1.2f;
      Vector3 dir(std::cos(a) * std::cos(e), std::sin(e), std::sin(a) * std::cos(e));
      b.Cylinder(dir * 0.01f, dir * 0.2f, 0.045f, 0.006f, 4, false);
    }
    b.SetPaint(UP::Uv(UP::JerseyMain));
    b.Ball({0, 0, 0}, {0.09f, 0.09f, 0.09f}, 6, 4);
    return b.Build("Pompon");
  });
}

}  // namespace content::kit
