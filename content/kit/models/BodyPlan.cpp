/*
 * Builds the tube models of every body type from tables of ring sizes, scaled by the type's
 * proportions and placed on the rig's rest joints. Make produces the full plan, and MakeFar copies
 * it and lowers the side counts. Of and Far each build all types on their first call, keep them in
 * a function static and hand out references through Pick. Ring order within each tube is a
 * contract, since other code addresses rings by index.
 */
#include "content/kit/models/BodyPlan.h"

#include "content/kit/models/HumanoidRig.h"

namespace content::kit {

using engine::HumanBone;
using engine::Vector3;

namespace {

int B(HumanBone b) { return static_cast<int>(b); }

// Multipliers on the table sizes, except belly and bust, which are distances that push torso rings
// along their front.
struct Shape {
  float width, depth, waist, hips, limbs, belly, bust, neck;
};

// The default build has factors of 1 and no offsets, so it shows the torso tables unscaled.
Shape ShapeOf(BodyType type) {
  switch (type) {
    case BodyType::Lineman: return {1.14f, 1.18f, 1.22f, 1.15f, 1.15f, 0.045f, 0.0f, 1.15f};
    case BodyType::Slim: return {0.9f, 0.9f, 0.88f, 0.92f, 0.85f, 0.0f, 0.0f, 0.9f};
    case BodyType::Woman: return {0.8f, 0.85f, 0.72f, 1.02f, 0.78f, 0.0f, 0.035f, 0.78f};
    default: return {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f};
  }
}

// Sets only place, size and weights; shift, muscle, fat and the ring's axes stay at their defaults
// until the caller sets them.
TubeRing Ring(Vector3 centre, float rx, float rz, engine::BoneWeight w) {
  TubeRing r;
  r.centre = centre;
  r.rx = rx;
  r.rz = rz;
  r.weights = w;
  return r;
}

// Rings across a limb: `side` turned to lie across the limb's direction.
TubeRing LimbRing(Vector3 centre, Vector3 dir, float rx, float rz, engine::BoneWeight w) {
  TubeRing r = Ring(centre, rx, rz, w);
  // The cross product gives a direction square to the limb, and the sign flips keep side from
  // pointing to -x and front from pointing to -z, so angles mean the same on left and right limbs.
  // For a limb straight down, side is +x and front is +z. A limb along z would give a zero vector,
  // so it can't use this function.
  r.side = Vector3::Cross(Vector3::forward(), dir).normalized();
  if (r.side.x < 0.0f) r.side = -r.side;
  r.front = Vector3::Cross(dir, r.side).normalized();
  if (r.front.z < 0.0f) r.front = -r.front;
  return r;
}

BodyPlan Make(BodyType type) {
  using MB = MeshBuilder;
  const Shape s = ShapeOf(type);
  const auto& J = HumanoidRig::RestPositions(type);
  auto at = [&](HumanBone b) { return J[static_cast<std::size_t>(b)]; };
  // The tables' heights suit a head joint at 1.63. With the joint at 1.55, h is about 0.951 and
  // the ring at 1.42 sits near 1.35. Only torso, neck and head heights use it; limbs follow the
  // joints, and radii aren't scaled by it.
  float h = at(HumanBone::Head).y / 1.63f;  // height scale of this build
  BodyPlan p;
  p.type = type;

  // Torso, crotch to neck.
  struct T {
    // Height, half width and half depth, forward shift, then growth as fractions of the radii:
    // muscle across and in depth, fat at the sides, front and back.
    float y, rx, rz, shift, mx, mz, fx, ff, fb;
    engine::BoneWeight w;
  };
  // Rows run upwards and become rings 0 to 7. A waist factor above 1 also widens the ring above
  // the waist by 1.08, so a lineman's is 0.172 * 1.14 * 1.08, about 0.212, and the belly doesn't
  // stop abruptly.
  const T torso[] = {
      {0.88f, 0.150f * s.hips, 0.110f * s.hips, 0.0f, 0.08f, 0.08f, 0.14f, 0.16f, 0.14f, MB::Bone(B(HumanBone::Hips))},
      {0.98f, 0.170f * s.hips, 0.122f * s.hips, 0.0f, 0.1f, 0.12f, 0.16f, 0.2f, 0.16f, MB::Bone(B(HumanBone::Hips))},
      {1.10f, 0.158f * s.waist, 0.116f * s.waist, s.belly * 0.6f, 0.06f, 0.06f, 0.3f, 0.55f, 0.14f,
       MB::Bones(B(HumanBone::Hips), B(HumanBone::Spine), 0.6f)},
      {1.21f, 0.172f * s.width * (s.waist > 1.0f ? 1.08f : 1.0f), 0.124f * s.depth, s.belly, 0.1f, 0.12f, 0.26f, 0.5f, 0.12f,
       MB::Bone(B(HumanBone::Spine))},
      {1.33f, 0.202f * s.width, 0.138f * s.depth, s.bust * 0.8f, 0.16f, 0.22f, 0.16f, 0.26f, 0.08f,
       MB::Bones(B(HumanBone::Spine), B(HumanBone::Chest), 0.6f)},
      {1.42f, 0.224f * s.width, 0.143f * s.depth, s.bust * 0.5f, 0.2f, 0.2f, 0.1f, 0.12f, 0.06f, MB::Bone(B(HumanBone::Chest))},
      {1.49f, 0.212f * s.width, 0.122f * s.depth, 0.0f, 0.22f, 0.15f, 0.06f, 0.06f, 0.06f, MB::Bone(B(HumanBone::Chest))},
      {1.545f, 0.085f * s.neck, 0.075f * s.neck, 0.0f, 0.3f, 0.25f, 0.1f, 0.1f, 0.1f,
       MB::Bones(B(HumanBone::Chest), B(HumanBone::Neck), 0.5f)},
  };
  // Ten sides from phase 0 put corners at 72 and 108 degrees, so one flat face is centred on 90,
  // the front.
  p.torso.sides = 10;
  p.torso.phase = 0.0f;
  for (const T& t : torso) {
    TubeRing r = Ring({0, t.y * h, 0}, t.rx, t.rz, t.w);
    r.shift = t.shift;
    r.muscleX = t.mx;
    r.muscleZ = t.mz;
    r.fatX = t.fx;
    r.fatFront = t.ff;
    r.fatBack = t.fb;
    p.torso.rings.push_back(r);
  }

  // Neck.
  p.neck.sides = 8;
  // Half a step of 45 degrees, which again centres a face on the front.
  p.neck.phase = 22.5f;
  const float neckR[] = {0.066f, 0.062f, 0.06f};
  // The lowest ring lies below the torso's top ring (1.545) and the highest above the chin ring
  // (1.605), so the tubes overlap and leave no gap.
  const float neckY[] = {1.50f, 1.58f, 1.655f};
  const engine::BoneWeight neckW[] = {MB::Bones(B(HumanBone::Chest), B(HumanBone::Neck), 0.5f), MB::Bone(B(HumanBone::Neck)),
                                      MB::Bones(B(HumanBone::Neck), B(HumanBone::Head), 0.5f)};
  for (int i = 0; i < 3; ++i) {
    TubeRing r = Ring({0, neckY[i] * h, -0.005f}, neckR[i] * s.neck, neckR[i] * s.neck * 0.95f, neckW[i]);
    r.muscleX = r.muscleZ = 0.32f;
    r.fatX = r.fatFront = r.fatBack = 0.15f;
    p.neck.rings.push_back(r);
  }

  // Head, chin to crown.
  struct H {
    float y, rx, rz, shift, fat;
  };
  const H head[] = {{1.605f, 0.046f, 0.05f, 0.035f, 0.2f}, {1.655f, 0.080f, 0.086f, 0.016f, 0.14f},
                    {1.725f, 0.092f, 0.100f, 0.006f, 0.1f}, {1.790f, 0.094f, 0.102f, 0.0f, 0.02f},
                    {1.845f, 0.082f, 0.094f, -0.006f, 0.0f}, {1.882f, 0.046f, 0.056f, -0.012f, 0.0f}};
  // Shrinks the head's radii and shifts but not its ring heights.
  float headScale = type == BodyType::Woman ? 0.96f : 1.0f;
  p.head.sides = 10;
  p.head.phase = 0.0f;
  for (const H& x : head) {
    TubeRing r = Ring({0, x.y * h, 0}, x.rx * headScale, x.rz * headScale, MB::Bone(B(HumanBone::Head)));
    r.shift = x.shift * headScale;
    r.fatX = r.fatFront = r.fatBack = x.fat;
    // A strong jaw goes with the muscle.
    r.muscleX = r.muscleZ = x.y < 1.7f ? 0.08f : 0.0f;
    p.head.rings.push_back(r);
  }

  for (int side = 0; side < 2; ++side) {
    bool left = side == 0;
    HumanBone shoulder = left ? HumanBone::LeftShoulder : HumanBone::RightShoulder;
    HumanBone upper = left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
    HumanBone lower = left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
    HumanBone hand = left ? HumanBone::LeftHand : HumanBone::RightHand;
    Vector3 S = at(upper), E = at(lower), W = at(hand);
    Vector3 d1 = (E - S).normalized(), d2 = (W - E).normalized();
    // Arm and hand thickness: 1.16 for the default build, 1.15 * 1.16 = 1.334 for a lineman and
    // 0.78 for a woman, who skips the extra factor.
    float L = s.limbs * (type == BodyType::Woman ? 1.0f : 1.16f);
    BodyTube& arm = p.arms[static_cast<std::size_t>(side)];
    arm.sides = 8;
    arm.phase = 22.5f;
    struct A {
      Vector3 c, d;
      float rx, rz, m, f;
      engine::BoneWeight w;
    };
    // Ring distances from a joint are fixed, not shares of the bone's length, so the upper arm
    // must be longer than 0.17 for the rings to stay in order. Rings at the joints are weighted to
    // both bones, so the skin bends there rather than breaking.
    const A rings[] = {
        {S + Vector3(0, 0.01f, 0), d1, 0.074f, 0.076f, 0.3f, 0.1f, MB::Bones(B(shoulder), B(upper), 0.6f)},
        {S + d1 * 0.08f, d1, 0.071f, 0.074f, 0.36f, 0.16f, MB::Bone(B(upper))},
        {S + d1 * 0.17f, d1, 0.063f, 0.068f, 0.42f, 0.22f, MB::Bone(B(upper))},
        {E, d1, 0.047f, 0.05f, 0.12f, 0.12f, MB::Bones(B(upper), B(lower), 0.5f)},
        {E + d2 * 0.08f, d2, 0.052f, 0.056f, 0.28f, 0.12f, MB::Bone(B(lower))},
        {W - d2 * 0.03f, d2, 0.037f, 0.039f, 0.12f, 0.06f, MB::Bone(B(lower))},
        {W, d2, 0.033f, 0.035f, 0.1f, 0.05f, MB::Bones(B(lower), B(hand), 0.5f)},
    };
    for (const A& a : rings) {
      TubeRing r = LimbRing(a.c, a.d, a.rx * L, a.rz * L, a.w);
      r.muscleX = r.muscleZ = a.m;
      r.fatX = r.fatFront = r.fatBack = a.f;
      arm.rings.push_back(r);
    }
    // The hand: thin across its palm (side), wide from thumb to little finger (front).
    BodyTube& hd = p.hands[static_cast<std::size_t>(side)];
    hd.sides = 6;
    hd.phase = 30.0f;
    // Distances past the wrist along the forearm's direction, so the hand continues the arm in a
    // straight line. A woman's last ring is at 0.17 * 0.88, about 0.15.
    const float hs[] = {0.0f, 0.055f, 0.115f, 0.17f};
    const float hx[] = {0.026f, 0.029f, 0.023f, 0.014f};
    const float hz[] = {0.04f, 0.047f, 0.045f, 0.034f};
    for (int i = 0; i < 4; ++i) {
      TubeRing r = LimbRing(W + d2 * (hs[i] * (type == BodyType::Woman ? 0.88f : 1.0f)), d2, hx[i] * L, hz[i] * L,
                            MB::Bone(B(hand)));
      r.muscleX = r.muscleZ = 0.06f;
      hd.rings.push_back(r);
    }

    HumanBone hip = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
    HumanBone knee = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
    HumanBone foot = left ? HumanBone::LeftFoot : HumanBone::RightFoot;
    Vector3 Hp = at(hip), K = at(knee), F = at(foot);
    Vector3 l1 = (K - Hp).normalized(), l2 = (F - K).normalized();
    // A woman's legs don't use the limb factor of 0.78, which would make them as thin as the arms.
    float thigh = type == BodyType::Woman ? 0.95f : s.limbs;
    BodyTube& leg = p.legs[static_cast<std::size_t>(side)];
    leg.sides = 8;
    leg.phase = 22.5f;
    // As with the arms, fixed offsets need a thigh longer than 0.26 and a shin longer than 0.28.
    const A legRings[] = {
        {Hp + Vector3(0, 0.04f, 0), l1, 0.102f, 0.108f, 0.16f, 0.2f, MB::Bones(B(HumanBone::Hips), B(hip), 0.5f)},
        {Hp + l1 * 0.1f, l1, 0.098f, 0.102f, 0.24f, 0.24f, MB::Bone(B(hip))},
        {Hp + l1 * 0.26f, l1, 0.084f, 0.088f, 0.26f, 0.2f, MB::Bone(B(hip))},
        {K, l1, 0.058f, 0.061f, 0.1f, 0.1f, MB::Bones(B(hip), B(knee), 0.5f)},
        {K + l2 * 0.11f, l2, 0.062f, 0.066f, 0.26f, 0.12f, MB::Bone(B(knee))},
        {K + l2 * 0.28f, l2, 0.045f, 0.046f, 0.14f, 0.08f, MB::Bone(B(knee))},
        {F, l2, 0.040f, 0.042f, 0.08f, 0.04f, MB::Bones(B(knee), B(foot), 0.5f)},
    };
    for (const A& a : legRings) {
      TubeRing r = LimbRing(a.c, a.d, a.rx * thigh, a.rz * thigh, a.w);
      r.muscleX = r.muscleZ = a.m;
      r.fatX = r.fatFront = r.fatBack = a.f;
      leg.rings.push_back(r);
    }
    // The foot, heel to toes, lying along +z: `front` is up.
    BodyTube& ft = p.feet[static_cast<std::size_t>(side)];
    ft.sides = 6;
    ft.phase = 30.0f;
    const float fz[] = {-0.06f, 0.03f, 0.125f, 0.18f};
    // Heights above the model's origin, not offsets from the ankle. At full scale each is within
    // 0.002 of the vertical radius below it, which puts the sole at about y = 0.
    const float fy[] = {0.045f, 0.045f, 0.034f, 0.026f};
    const float frx[] = {0.04f, 0.047f, 0.05f, 0.04f};
    const float fry[] = {0.044f, 0.046f, 0.034f, 0.024f};
    float footScale = type == BodyType::Woman ? 0.88f : 1.0f;
    for (int i = 0; i < 4; ++i) {
      TubeRing r = Ring({F.x, fy[i], F.z + fz[i] * footScale}, frx[i] * footScale, fry[i] * footScale, MB::Bone(B(foot)));
      // Set by hand because the foot runs along z, where LimbRing has no valid side direction.
      r.side = Vector3::right();
      r.front = Vector3::up();
      ft.rings.push_back(r);
    }
  }
  return p;
}

// Only side counts and phases change. Ring indices and positions stay those of the full plan, so
// code that addresses rings works on either.
BodyPlan MakeFar(BodyType type) {
  BodyPlan p = BodyPlan::Of(type);
  p.far = true;
  auto fewer = [](BodyTube& t, int sides, float phase) {
    t.sides = sides;
    t.phase = phase;
  };
  // Phases keep a face where the paint looks for one: the chest, the pants' side stripes, the
  // soles.
  fewer(p.torso, 8, 22.5f);
  fewer(p.neck, 6, 0.0f);
  for (std::size_t s = 0; s < 2; ++s) {
    // Pentagons mirrored left to right, with a face on the outside of each leg.
    fewer(p.arms[s], 5, 90.0f);
    // Steps are 72 degrees. Phase 144 spans 144 to 216, a face centred on 180 for the left leg;
    // phase 36 leaves one from 324 to 36, centred on 0, for the right.
    fewer(p.legs[s], 5, s == 0 ? 144.0f : 36.0f);
    fewer(p.hands[s], 4, 45.0f);
    fewer(p.feet[s], 4, 45.0f);
  }
  return p;
}

using Plans = std::array<BodyPlan, static_cast<int>(BodyType::Count)>;

// A value outside the enum falls back to the first type instead of reading past the array.
const BodyPlan& Pick(const Plans& all, BodyType type) {
  int t = static_cast<int>(type);
  if (t < 0 || t >= static_cast<int>(BodyType::Count)) t = 0;
  return all[static_cast<std::size_t>(t)];
}

// Runs the given builder once per type, in enum order, so that Pick can index by the type's value.
Plans MakeAll(BodyPlan (*make)(BodyType)) {
  Plans a{};
  for (int t = 0; t < static_cast<int>(BodyType::Count); ++t) a[static_cast<std::size_t>(t)] = make(static_cast<BodyType>(t));
  return a;
}

}  // namespace

const BodyPlan& BodyPlan::Of(BodyType type) {
  // Initialised once, even with several threads calling, and the returned references stay valid
  // until the program's statics are destroyed.
  static const Plans all = MakeAll(Make);
  return Pick(all, type);
}

// Built after the full plans, which it copies.
const BodyPlan& BodyPlan::Far(BodyType type) {
  // The dependency must stay one way: if building the full plans called Far, the static would be
  // re-entered during its own initialisation.
  static const Plans all = MakeAll(MakeFar);
  return Pick(all, type);
}

}  // namespace content::kit
