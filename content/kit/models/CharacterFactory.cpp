/*
 * Assembles a character from a kind and a look, then redresses, arms and measures it. Spawn
 * creates root, bones and animator first, since the skinned and bone-mounted meshes need them, and
 * then lets the kind choose the meshes and their material lists. The order of those lists is a
 * contract: Dress and SetBackNumber find materials by slot index, so a list changed in Spawn must
 * be changed there too. Dress swaps entries of a renderer's list, while SetBackNumber edits the
 * digit materials in place. AddRagdoll needs only the finished bones and root.
 */
#include "content/kit/models/CharacterFactory.h"

#include <algorithm>

#include "content/kit/animation/KitAnimators.h"
#include "content/kit/models/CharacterLod.h"
#include "content/kit/models/CharacterShadow.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/OutfitMeshes.h"
#include "content/kit/models/TeamKits.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::kit {

using engine::GameObject;
using engine::HumanBone;
using engine::Material;
using engine::Transform;
using engine::Vector3;
using MaterialList = std::vector<std::shared_ptr<Material>>;

namespace {

// Cheerleaders and coaches ignore look.body, because their meshes take no build argument and the
// skeleton has to match them.
BodyType BuildOf(CharacterKind kind, const CharacterLook& look) {
  if (kind == CharacterKind::Cheerleader) return BodyType::Woman;
  if (kind == CharacterKind::Coach) return BodyType::Lineman;
  return look.body;
}

// The player's digit rule: one digit shows 0 before it.
std::pair<int, int> Digits(int number) {
  // Clamping keeps both results within 0 to 9, as they index a kit's digit textures: 7 gives {0,
  // 7}, 42 gives {4, 2}, 120 becomes 99 and gives {9, 9}, and -5 gives {0, 0}.
  number = std::clamp(number, 0, 99);
  return {number / 10, number % 10};
}

// Needs rig.root and rig.bones filled in already. The new object hangs under the root, beside the
// armature, and the bones alone pose its mesh.
engine::SkinnedMeshRenderer* Skinned(CharacterRig& rig, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                     MaterialList materials) {
  GameObject* go = GameObject::Create(name, rig.root->transform());
  auto* smr = go->AddComponent<engine::SkinnedMeshRenderer>();
  smr->SetSharedMesh(std::move(mesh));
  // Skin weights refer to bones by their place in this list, so it keeps the order of rig.bones,
  // which is indexed by HumanBone.
  smr->SetBones(std::vector<Transform*>(rig.bones.begin(), rig.bones.end()));
  smr->SetRootBone(rig.bone(HumanBone::Hips));
  smr->SetSharedMaterials(std::move(materials));
  return smr;
}

// Figures that stand about the field in numbers draw a coarser copy from afar.
void AddLod(CharacterRig& rig) { rig.root->AddComponent<CharacterLod>()->renderer = rig.body; }

// Figures cast their shadow from a coarse outline of their mesh.
void AddShadow(CharacterRig& rig) { CharacterShadow::Attach(*rig.root, *rig.body); }

// The training kit shows no number.
void HideNumber(Material& m) {
  // Only alpha changes, and on the material itself, so whatever else shares this material loses
  // its number as well.
  engine::Color c = m.color();
  c.a = 0.0f;
  m.SetColor(c);
}

// For meshes that follow a single bone without skinning: the parent transform carries them. The
// mesh may be null, which leaves an empty filter to be filled later, as the outfit slots do.
engine::MeshRenderer* Rigid(Transform* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, MaterialList materials) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* mr = go->AddComponent<engine::MeshRenderer>();
  mr->SetSharedMaterials(std::move(materials));
  return mr;
}

}  // namespace

GameObject* CharacterRig::slot(const std::string& category) const {
  for (const auto& [id, go] : slots) {
    if (id == category) return go;
  }
  // Callers must expect null: for an unknown category, and for every kind but Player, the one
  // branch of Spawn that fills the slots.
  return nullptr;
}

CharacterRig CharacterFactory::Spawn(CharacterKind kind, const CharacterLook& look, Transform* parent, const std::string& name) {
  KitMaterials& mats = KitMaterials::Get();
  BodyType type = BuildOf(kind, look);
  CharacterRig rig;
  rig.kind = kind;
  rig.root = GameObject::Create(name.empty() ? CharacterKindName(kind) : name, parent);
  rig.armature = GameObject::Create("Armature", rig.root->transform());
  // The same build shapes the skeleton here and picks the meshes below; mixing two builds would
  // bind a mesh to bones it was not made for.
  rig.bones = HumanoidRig::Create(rig.armature->transform(), type);
  rig.animator = rig.root->AddComponent<engine::Animator>();
  rig.animator->SetRuntimeAnimatorController(KitAnimators::For(kind));

  auto [tens, units] = Digits(look.backNumber);
  Transform* head = rig.bone(HumanBone::Head);
  switch (kind) {
    case CharacterKind::Teammate: {
      // No outfit slots: the uniform is one mesh with the body.
      rig.body = Skinned(rig, "Body", HumanoidMeshes::Teammate(type, look.training, look.helmet),
                         {mats.Skin(look.skinTone), mats.Uniform(look.kit), KitMaterials::NewBackNumber(look.kit, tens),
                          KitMaterials::NewBackNumber(look.kit, units), mats.VertexColor(), mats.Logo(look.kit)});
      if (look.training) {
        // Slots 2 and 3 are the tens and units materials in the list above. The digits stay in
        // place at zero alpha, so the slot numbers used by Dress and SetBackNumber still hold.
        for (std::size_t slot : {std::size_t{2}, std::size_t{3}}) HideNumber(*rig.body->sharedMaterials()[slot]);
      }
      AddLod(rig);
      AddShadow(rig);
      // A teammate's headgear is settled at spawn: with a helmet no hair object is made, so there
      // is none to switch on later, unlike the player's.
      if (!look.helmet && look.hair != HairStyle::Bald) {
        auto* mr = Rigid(head, std::string("Hair_") + HairStyleName(look.hair), HumanoidMeshes::Hair(type, look.hair),
                         {mats.Hair(look.hairColor)});
        rig.hair.emplace_back(look.hair, mr->gameObject());
      }
      break;
    }
    case CharacterKind::Player: {
      rig.body = Skinned(rig, "Body", HumanoidMeshes::Body(type, look.inked), {mats.Skin(look.skinTone), mats.VertexColor()});
      rig.jersey = Skinned(rig, "Jersey", HumanoidMeshes::Jersey(type, look.training),
                           {mats.Uniform(look.kit), mats.Logo(look.kit), KitMaterials::NewBackNumber(look.kit, tens),
                            KitMaterials::NewBackNumber(look.kit, units)});
      if (look.training) {
        // The jersey keeps its digits in slots 2 and 3 too, but after uniform and logo instead of
        // skin and uniform.
        for (std::size_t slot : {std::size_t{2}, std::size_t{3}}) HideNumber(*rig.jersey->sharedMaterials()[slot]);
      }
      rig.pants = Skinned(rig, "Pants", HumanoidMeshes::Pants(type, look.training), {mats.Uniform(look.kit)});
      rig.shoes = Skinned(rig, "Shoes", HumanoidMeshes::Shoes(type), {mats.Uniform(look.kit)});
      MaterialList facials;
      for (int i = 0; i < OutfitMeshes::FacialCount(); ++i) {
        // Each face paint gets its own copy of the material, because its alpha is set to zero
        // next; doing that on the material from KitMaterials would change it for its other users.
        // The paints therefore start invisible, and one shows once its alpha is raised.
        auto m = std::make_shared<Material>(*mats.Facial(i));
        engine::Color a = m->GetColor("_AlbedoColor");
        a.a = 0.0f;
        m->SetColor("_AlbedoColor", a);
        facials.push_back(m);
      }
      rig.facials = Skinned(rig, "Facials", OutfitMeshes::Facials(), facials);
      // The helmet lists the logo first and the uniform second, the reverse of the jersey. It is
      // created even when not worn, so it can be switched on later.
      rig.helmet = Rigid(head, "Helmet", HumanoidMeshes::Helmet(type), {mats.Logo(look.kit), mats.Uniform(look.kit)});
      rig.helmet->gameObject()->SetActive(look.helmet);
      // Has to follow the body, jersey, pants, shoes and helmet, since it copies those pointers
      // from the rig and reads at once whether the helmet is active.
      CharacterShadow::AttachDressed(rig, type);
      for (const char* category : {"hats", "glass", "necklace", "wrists", "accessories"}) {
        Transform* bone = rig.bone(OutfitMeshes::BoneOf(category));
        auto* mr = Rigid(bone, std::string("Slot_") + category, nullptr, {mats.VertexColor()});
        rig.slots.emplace_back(category, mr->gameObject());
      }
      for (int s = 0; s < static_cast<int>(HairStyle::Count); ++s) {
        auto style = static_cast<HairStyle>(s);
        // Bald has no hair object. Without allHairStyles just the worn style passes, so a look
        // with Crop makes one object and a bald look makes none.
        if (style == HairStyle::Bald || (!look.allHairStyles && style != look.hair)) continue;
        auto* mr = Rigid(head, std::string("Hair_") + HairStyleName(style), HumanoidMeshes::Hair(type, style), {mats.Hair(look.hairColor)});
        // Under the helmet only its own shell shows.
        mr->gameObject()->SetActive(style == look.hair && !look.helmet);
        rig.hair.emplace_back(style, mr->gameObject());
      }
      break;
    }
    case CharacterKind::Opponent:
      rig.body = Skinned(rig, "Body", HumanoidMeshes::Opponent(type),
                         {mats.Skin(look.skinTone), mats.Uniform(look.kit), KitMaterials::NewBackNumber(look.kit, tens),
                          KitMaterials::NewBackNumber(look.kit, units), mats.VertexColor()});
      AddLod(rig);
      AddShadow(rig);
      break;
    case CharacterKind::CrowdMember:
      // With the uniform first and the skin after the digits, the digits sit in slots 1 and 2
      // here, not 2 and 3. This branch adds neither a coarser copy nor a shadow outline.
      rig.body = Skinned(rig, "Body", HumanoidMeshes::CrowdMember(type),
                         {mats.Uniform(look.kit), KitMaterials::NewBackNumber(look.kit, tens),
                          KitMaterials::NewBackNumber(look.kit, units), mats.Skin(look.skinTone), mats.Hair(look.hairColor)});
      break;
    case CharacterKind::Cheerleader: {
      rig.body = Skinned(rig, "Body", HumanoidMeshes::Cheerleader(),
                         {mats.Skin(look.skinTone), mats.Uniform(look.kit), mats.Logo(look.kit), mats.Hair(look.hairColor),
                          mats.VertexColor()});
      for (HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand}) {
        auto* mr = Rigid(rig.bone(hand), "Pompon", HumanoidMeshes::Pompon(), {mats.Uniform(look.kit)});
        mr->transform()->SetLocalPosition({0, -0.1f, 0.02f});
        // Kept in the rig so that Dress can recolour the pompons along with the uniform.
        rig.pompons.push_back(mr);
      }
      AddShadow(rig);
      break;
    }
    case CharacterKind::Coach:
      rig.body = Skinned(rig, "Body", HumanoidMeshes::Coach(),
                         {mats.Skin(look.skinTone), mats.Uniform(look.kit), mats.VertexColor(), mats.Hair(look.hairColor),
                          mats.VertexColor()});
      AddShadow(rig);
      break;
    // A kind without a branch still comes back with its bones and animator, but with a null body.
    default: break;
  }
  return rig;
}

// Fields not set here, such as helmet and training, keep the defaults of CharacterLook. The draws
// come from one shared random sequence, so adding or reordering them changes the looks that follow
// from a given state.
CharacterLook CharacterFactory::RandomLook(CharacterKind kind, int kit) {
  using engine::Random;
  CharacterLook look;
  look.kit = kit;
  look.skinTone = Random::Range(0, static_cast<int>(KitMaterials::SkinTones().size()));
  look.hairColor = Random::Range(0, static_cast<int>(KitMaterials::HairColors().size()) - 1);
  look.backNumber = Random::Range(0, 99);
  const HairStyle men[] = {HairStyle::Buzz, HairStyle::Crop, HairStyle::Afro, HairStyle::Mohawk, HairStyle::Curly, HairStyle::Bald};
  const HairStyle women[] = {HairStyle::Ponytail, HairStyle::Bun, HairStyle::Long, HairStyle::Curly};
  // The extra draw is made for crowd members alone, as the conditions before it short-circuit.
  // Other kinds apart from cheerleaders are never women.
  bool woman = kind == CharacterKind::Cheerleader || (kind == CharacterKind::CrowdMember && Random::Range(0, 3) == 0);
  // The bound 3 is the value of BodyType::Woman, which keeps the draw to Athlete, Lineman and
  // Slim.
  look.body = woman ? BodyType::Woman : static_cast<BodyType>(Random::Range(0, 3));
  // The bounds 4 and 6 are the lengths of the two arrays and must change with them.
  look.hair = woman ? women[Random::Range(0, 4)] : men[Random::Range(0, 6)];
  if (kind == CharacterKind::Coach) look.hairColor = 4;
  return look;
}

// Replaces just the textures of the existing digit materials, so a number hidden for training
// stays hidden: its zero alpha is untouched. Cheerleaders and coaches have no digits and fall
// through to the default.
void CharacterFactory::SetBackNumber(CharacterRig& rig, int kit, int backNumber) {
  auto [tens, units] = Digits(backNumber);
  const auto& k = TeamKits::Get(kit);
  auto put = [&](engine::SkinnedMeshRenderer* r, std::size_t a, std::size_t b) {
    if (!r) return;
    const auto& m = r->sharedMaterials();
    // Testing b alone covers both slots, because each call below passes a smaller than b.
    if (m.size() > b && m[a] && m[b]) {
      m[a]->SetMainTexture(k.digits[static_cast<std::size_t>(tens)]);
      m[b]->SetMainTexture(k.digits[static_cast<std::size_t>(units)]);
    }
  };
  switch (rig.kind) {
    case CharacterKind::Player: put(rig.jersey, 2, 3); break;
    case CharacterKind::Teammate:
    case CharacterKind::Opponent: put(rig.body, 2, 3); break;
    case CharacterKind::CrowdMember: put(rig.body, 1, 2); break;
    default: break;
  }
}

// Changes only the slots that depend on the kit; skin, hair and digit materials stay as Spawn set
// them. The indices in each case mirror the material lists in Spawn.
void CharacterFactory::Dress(CharacterRig& rig, int kit, int backNumber) {
  KitMaterials& mats = KitMaterials::Get();
  auto set = [&](engine::Renderer* r, std::size_t slot, std::shared_ptr<Material> m) {
    if (!r) return;
    // Works on a copy of the list and hands it back whole, so the other slots keep their
    // materials. A slot past the end is ignored, not added.
    MaterialList list = r->sharedMaterials();
    if (slot < list.size()) {
      list[slot] = std::move(m);
      r->SetSharedMaterials(std::move(list));
    }
  };
  switch (rig.kind) {
    case CharacterKind::Teammate:
      set(rig.body, 1, mats.Uniform(kit));
      set(rig.body, 5, mats.Logo(kit));
      break;
    case CharacterKind::Player:
      set(rig.jersey, 0, mats.Uniform(kit));
      set(rig.jersey, 1, mats.Logo(kit));
      set(rig.pants, 0, mats.Uniform(kit));
      set(rig.shoes, 0, mats.Uniform(kit));
      set(rig.helmet, 0, mats.Logo(kit));
      set(rig.helmet, 1, mats.Uniform(kit));
      break;
    case CharacterKind::Opponent: set(rig.body, 1, mats.Uniform(kit)); break;
    case CharacterKind::CrowdMember: set(rig.body, 0, mats.Uniform(kit)); break;
    case CharacterKind::Cheerleader:
      set(rig.body, 1, mats.Uniform(kit));
      set(rig.body, 2, mats.Logo(kit));
      for (auto* p : rig.pompons) set(p, 0, mats.Uniform(kit));
      break;
    case CharacterKind::Coach: set(rig.body, 1, mats.Uniform(kit)); break;
    default: break;
  }
  // The digit textures belong to a kit as well, so the number is written again even when it has
  // not changed.
  SetBackNumber(rig, kit, backNumber);
}

// Runs in two passes: first a capsule and a body on each listed bone, then the joints, which need
// the bodies at both ends to exist. Each call adds new components, so call it once per rig.
void CharacterFactory::AddRagdoll(CharacterRig& rig) {
  struct Part {
    HumanBone bone, end;
    float radius, mass;
  };
  // A capsule reaches from bone to end; equal values, as for the head, mean there is no further
  // bone to aim at. The masses add up to 62.
  const Part parts[] = {
      {HumanBone::Hips, HumanBone::Spine, 0.15f, 12.0f},          {HumanBone::Chest, HumanBone::Neck, 0.17f, 14.0f},
      {HumanBone::Head, HumanBone::Head, 0.11f, 5.0f},            {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, 0.06f, 2.5f},
      {HumanBone::LeftLowerArm, HumanBone::LeftHand, 0.05f, 2.0f}, {HumanBone::RightUpperArm, HumanBone::RightLowerArm, 0.06f, 2.5f},
      {HumanBone::RightLowerArm, HumanBone::RightHand, 0.05f, 2.0f}, {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, 0.08f, 7.0f},
      {HumanBone::LeftLowerLeg, HumanBone::LeftFoot, 0.06f, 4.0f}, {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, 0.08f, 7.0f},
      {HumanBone::RightLowerLeg, HumanBone::RightFoot, 0.06f, 4.0f},
  };
  std::vector<engine::Rigidbody*> bodies;
  // Indexed by HumanBone; null marks a bone without a body, which the search for a parent below
  // relies on.
  std::array<engine::Rigidbody*, HumanoidRig::kBones> byBone{};
  for (const Part& p : parts) {
    Transform* t = rig.bone(p.bone);
    Transform* e = rig.bone(p.end);
    Vector3 local = p.bone == p.end ? Vector3(0, 0.12f, 0.01f) : t->InverseTransformPoint(e->position());
    auto* col = t->gameObject()->AddComponent<engine::CapsuleCollider>();
    col->SetRadius(p.radius);
    // Length to the end bone plus one radius, but at least two radii, the least a capsule can
    // have. For the head: the offset is about 0.12 long, plus 0.11 gives 0.23, just above the
    // minimum of 0.22.
    col->SetHeight(std::max(local.magnitude() + p.radius, p.radius * 2.0f));
    col->SetCenter(local * 0.5f);
    col->SetDirection(1);
    auto* body = t->gameObject()->AddComponent<engine::Rigidbody>();
    body->SetMass(p.mass);
    body->SetIsKinematic(true);
    bodies.push_back(body);
    byBone[static_cast<std::size_t>(p.bone)] = body;
  }
  // Each body hangs from the nearest body up the bone chain.
  for (const Part& p : parts) {
    if (p.bone == HumanBone::Hips) continue;
    // Bones without a body, such as the neck, are stepped over until an ancestor with one is
    // found. A negative index means the chain has ended, and then no joint is made.
    int up = HumanoidRig::Parent(p.bone);
    while (up >= 0 && !byBone[static_cast<std::size_t>(up)]) up = HumanoidRig::Parent(static_cast<HumanBone>(up));
    if (up < 0) continue;
    auto* joint = rig.bone(p.bone)->gameObject()->AddComponent<engine::CharacterJoint>();
    joint->SetConnectedBody(byBone[static_cast<std::size_t>(up)]);
  }
  auto* ragdoll = rig.root->AddComponent<engine::Ragdoll>();
  ragdoll->SetBones(bodies);
}

int CharacterFactory::TriangleCount(const GameObject* root) {
  int n = 0;
  for (auto* r : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
    if (!r->sharedMesh() || !r->gameObject()->activeInHierarchy()) continue;
    if (r->shadowCastingMode() == engine::ShadowCastingMode::ShadowsOnly) continue;
    const auto& mats = r->sharedMaterials();
    // A submesh is counted only if a material stands at its index, so the shorter of the two lists
    // sets the limit. Three indices make a triangle: 36 indices count as 12.
    for (int s = 0; s < r->sharedMesh()->subMeshCount() && s < static_cast<int>(mats.size()); ++s) {
      n += static_cast<int>(r->sharedMesh()->GetTriangles(s).size() / 3);
    }
  }
  for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Mesh* m = r->drawnMesh();
    if (!m) continue;
    const auto& mats = r->sharedMaterials();
    for (int s = 0; s < m->subMeshCount() && s < static_cast<int>(mats.size()); ++s) {
      n += static_cast<int>(m->GetTriangles(s).size() / 3);
    }
  }
  return n;
}

}  // namespace content::kit
