/*
 * Turns one table of rest joint positions per body type into bone objects and bind poses.
 * RestPositions is the shared source: Create subtracts a parent's position from its child's to get
 * local offsets, and Bindposes negates the same positions, so a change of proportions reaches
 * skeleton and skinning together. Parent gives the hierarchy, and the order list in Create has to
 * agree with it.
 */
#include "content/kit/models/HumanoidRig.h"

#include "engine/animation/BoneMap.h"
#include "engine/core/GameObject.h"

namespace content::kit {

using engine::HumanBone;
using engine::Vector3;

namespace {

// Factors on the default body. Height scales all the y values, arm lengths included; shoulders and
// hips scale only sideways distances.
struct Scale {
  float height, shoulders, hips, arms;
};

// A body type without a case of its own gets the unscaled skeleton, which is how several types
// come to share one.
Scale ScaleOf(BodyType type) {
  switch (type) {
    case BodyType::Woman: return {0.93f, 0.84f, 1.02f, 0.92f};
    default: return {1.0f, 1.0f, 1.0f, 1.0f};
  }
}

std::array<Vector3, HumanoidRig::kBones> Make(BodyType type) {
  Scale s = ScaleOf(type);
  std::array<Vector3, HumanoidRig::kBones> p{};
  // Only y is scaled here, so the heights passed in are those of the default body: hips at 0.98
  // become 0.98 * 0.93 = 0.911 for a woman.
  auto set = [&](HumanBone b, float x, float y, float z) { p[static_cast<std::size_t>(b)] = Vector3(x, y * s.height, z); };
  set(HumanBone::Hips, 0, 0.98f, 0);
  set(HumanBone::Spine, 0, 1.10f, 0);
  set(HumanBone::Chest, 0, 1.30f, 0);
  set(HumanBone::Neck, 0, 1.54f, 0);
  set(HumanBone::Head, 0, 1.63f, 0);
  for (int side = -1; side <= 1; side += 2) {
    bool left = side < 0;
    // Left bones lie at negative x. Elbow and hand are measured from the shoulder joint, so
    // narrower shoulders move the whole arm inwards. A woman's elbow is at x = 0.21 * 0.84 + 0.055
    // * 0.92 = 0.227 and y = (1.47 - 0.28 * 0.92) * 0.93 = 1.128.
    float x = static_cast<float>(side);
    set(left ? HumanBone::LeftShoulder : HumanBone::RightShoulder, x * 0.05f * s.shoulders, 1.49f, 0);
    set(left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm, x * 0.21f * s.shoulders, 1.47f, 0);
    set(left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm, x * (0.21f * s.shoulders + 0.055f * s.arms),
        1.47f - 0.28f * s.arms, -0.01f);
    set(left ? HumanBone::LeftHand : HumanBone::RightHand, x * (0.21f * s.shoulders + 0.09f * s.arms), 1.47f - 0.54f * s.arms,
        0.01f);
    set(left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg, x * 0.10f * s.hips, 0.93f, 0);
    set(left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg, x * 0.11f * s.hips, 0.51f, 0.015f);
    set(left ? HumanBone::LeftFoot : HumanBone::RightFoot, x * 0.12f * s.hips, 0.09f, -0.01f);
  }
  return p;
}

}  // namespace

const std::array<Vector3, HumanoidRig::kBones>& HumanoidRig::RestPositions(BodyType type) {
  static const std::array<std::array<Vector3, kBones>, static_cast<int>(BodyType::Count)> all = [] {
    std::array<std::array<Vector3, kBones>, static_cast<int>(BodyType::Count)> a{};
    for (int t = 0; t < static_cast<int>(BodyType::Count); ++t) a[static_cast<std::size_t>(t)] = Make(static_cast<BodyType>(t));
    return a;
  }();
  int t = static_cast<int>(type);
  // Count itself or a number outside the enum falls back to the first body type, which keeps the
  // index inside the table.
  if (t < 0 || t >= static_cast<int>(BodyType::Count)) t = 0;
  return all[static_cast<std::size_t>(t)];
}

// A bone that has no case also gives -1, and Create would then hang it directly under the model's
// parent like the hips.
int HumanoidRig::Parent(HumanBone bone) {
  switch (bone) {
    case HumanBone::Hips: return -1;
    case HumanBone::LeftUpperLeg:
    case HumanBone::RightUpperLeg:
    case HumanBone::Spine: return static_cast<int>(HumanBone::Hips);
    case HumanBone::LeftLowerLeg: return static_cast<int>(HumanBone::LeftUpperLeg);
    case HumanBone::RightLowerLeg: return static_cast<int>(HumanBone::RightUpperLeg);
    case HumanBone::LeftFoot: return static_cast<int>(HumanBone::LeftLowerLeg);
    case HumanBone::RightFoot: return static_cast<int>(HumanBone::RightLowerLeg);
    case HumanBone::Chest: return static_cast<int>(HumanBone::Spine);
    case HumanBone::Neck:
    case HumanBone::LeftShoulder:
    case HumanBone::RightShoulder: return static_cast<int>(HumanBone::Chest);
    case HumanBone::Head: return static_cast<int>(HumanBone::Neck);
    case HumanBone::LeftUpperArm: return static_cast<int>(HumanBone::LeftShoulder);
    case HumanBone::RightUpperArm: return static_cast<int>(HumanBone::RightShoulder);
    case HumanBone::LeftLowerArm: return static_cast<int>(HumanBone::LeftUpperArm);
    case HumanBone::RightLowerArm: return static_cast<int>(HumanBone::RightUpperArm);
    case HumanBone::LeftHand: return static_cast<int>(HumanBone::LeftLowerArm);
    case HumanBone::RightHand: return static_cast<int>(HumanBone::RightLowerArm);
    default: return -1;
  }
}

float HumanoidRig::Height(BodyType type) { return 1.885f * ScaleOf(type).height; }

std::array<engine::Transform*, HumanoidRig::kBones> HumanoidRig::Create(engine::Transform* parent, BodyType type) {
  const auto& rest = RestPositions(type);
  std::array<engine::Transform*, kBones> bones{};
  // Parents come before their children in this order.
  const HumanBone order[] = {HumanBone::Hips,          HumanBone::Spine,         HumanBone::Chest,        HumanBone::Neck,
                             HumanBone::Head,          HumanBone::LeftShoulder,  HumanBone::LeftUpperArm, HumanBone::LeftLowerArm,
                             HumanBone::LeftHand,      HumanBone::RightShoulder, HumanBone::RightUpperArm,
                             HumanBone::RightLowerArm, HumanBone::RightHand,     HumanBone::LeftUpperLeg,
                             HumanBone::LeftLowerLeg,  HumanBone::LeftFoot,      HumanBone::RightUpperLeg,
                             HumanBone::RightLowerLeg, HumanBone::RightFoot};
  for (HumanBone b : order) {
    int p = Parent(b);
    // Reads a slot filled by an earlier pass of the loop; a child listed before its parent would
    // find null here.
    engine::Transform* up = p < 0 ? parent : bones[static_cast<std::size_t>(p)];
    engine::GameObject* go = engine::GameObject::Create(engine::BoneMap::Default().boneName(b), up);
    // Since no bone is turned or scaled at rest, the local offset is a plain difference: the spine
    // sits 1.10 - 0.98 = 0.12 above the hips.
    Vector3 local = rest[static_cast<std::size_t>(b)] - (p < 0 ? Vector3::zero() : rest[static_cast<std::size_t>(p)]);
    go->transform()->SetLocalPosition(local);
    bones[static_cast<std::size_t>(b)] = go->transform();
  }
  return bones;
}

// A bind pose undoes the bone's rest transform. With unturned bones that is just a shift by the
// negated joint position, which takes a vertex at the joint to the bone's origin. Walking the
// table in order keeps matrix i with bone i.
std::vector<engine::Matrix4x4> HumanoidRig::Bindposes(BodyType type) {
  const auto& rest = RestPositions(type);
  std::vector<engine::Matrix4x4> out;
  out.reserve(kBones);
  for (const Vector3& p : rest) out.push_back(engine::Matrix4x4::Translate(-p));
  return out;
}

}  // namespace content::kit
