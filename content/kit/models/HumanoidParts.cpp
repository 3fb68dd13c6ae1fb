/*
 * Shapes skin, face, clothes, helmet, hair and shadow outline from the tubes of a BodyPlan and
 * writes them into a MeshBuilder. A place on a tube is a ring number, with fractions between
 * rings, and an angle: on upright parts 0 is the figure's right, 90 the front, 180 the left and
 * 270 the back. Torso and head count their rings upwards, arms, legs and helmet downwards. Layers
 * are kept apart by their distance from the tube, so skin lies under cloth and cloth under digits.
 * Jersey and Helmet choose their sub-meshes from slots; the other parts write into whichever one
 * the caller selected.
 */
#include "content/kit/models/HumanoidParts.h"

#include <cmath>

#include "content/kit/models/HumanoidRig.h"
#include "content/kit/models/UniformPalette.h"
#include "engine/math/Mathf.h"

namespace content::kit {

using engine::Color;
using engine::HumanBone;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using UP = UniformPalette;

namespace {

int B(HumanBone b) { return static_cast<int>(b); }

bool Near(float angle, float target, float within) {
  // Handles the wrap at 360: angle 350 against target 0 gives d = 350, which passes for a
  // tolerance of 20 because it is at least 340. Negative angles work as well.
  float d = std::fmod(std::fabs(angle - target) + 360.0f, 360.0f);
  return d <= within || d >= 360.0f - within;
}

}  // namespace

// Turns the torso into a shirt with one extra ring between shoulder and collar, so the collar
// moves from index 7 to 8. Jersey and Silhouette both use it, which makes the shadow match the
// shirt. Pads widen the shoulders first, and the extra ring is derived from the widened one.
BodyTube HumanoidParts::JerseyTube(const BodyPlan& p, bool pads) {
  BodyTube t = p.torso;
  auto& r = t.rings;
  if (pads) {
    r[5].rx += 0.045f;
    r[5].rz += 0.025f;
    r[6].rx += 0.08f;
    r[6].rz += 0.04f;
    r[6].centre.y += 0.02f;
    // A copy, not a reference, because the insert below may move the rings in memory.
    TubeRing top = r[6];
    top.centre.y += 0.035f;
    top.rx = r[6].rx * 0.7f;
    top.rz = r[6].rz * 0.85f;
    r.insert(r.begin() + 7, top);
  } else {
    TubeRing top = r[6];
    top.centre.y += 0.03f;
    top.rx *= 0.62f;
    top.rz *= 0.9f;
    r.insert(r.begin() + 7, top);
  }
  // The collar stands a little above the base of the neck.
  r.back().centre.y += 0.012f;
  // Sized from the untouched torso, so the collar fits the neck the same way with and without
  // pads.
  r.back().rx = p.torso.rings[7].rx + 0.012f;
  r.back().rz = p.torso.rings[7].rz + 0.012f;
  return t;
}

namespace {

BodyTube SleeveTube(const BodyPlan& p, int side, bool pads) {
  BodyTube t = p.arms[static_cast<std::size_t>(side)];
  // Pads swell the two top rings alone; further down the sleeve follows the arm. The tube still
  // has the arm's full length, and the caller decides where the cloth ends.
  if (pads) {
    t.rings[0].rx *= 1.5f;
    t.rings[0].rz *= 1.4f;
    t.rings[0].centre.y += 0.03f;
    t.rings[1].rx *= 1.22f;
    t.rings[1].rz *= 1.18f;
  }
  return t;
}

}  // namespace

void HumanoidParts::Skin(MeshBuilder& b, const BodyPlan& p, bool detailed, Cover cover, bool underHelmet) {
  auto plain = BodyTube::Plain({0.5f, 0.5f});
  // Under a shirt only the top of the torso stays, closing the collar under the neck, and a
  // band where the shirt's hem meets the waistband; socks and shoes hide the feet and the
  // shins, long pants the whole leg.
  if (cover == Cover::None) {
    p.torso.Emit(b, 0, 7, 0, plain, true, true);
  } else {
    // The shirt starts at 1.95 and the waistband ends at 2.35; this band reaches past both, so no
    // hole opens between them.
    p.torso.Emit(b, 1.5f, 3.0f, 0, plain);
    p.torso.Emit(b, 6, 7, 0, plain, false, true);
  }
  p.neck.Emit(b, 0, 2, 0, plain);
  if (underHelmet) {
    // The shell hides the back of the head and its crown from every side; below its rim the
    // jaw shows all round.
    p.head.Emit(b, 0, 1, 0, plain, true, false);
    // The two angles name the part left out, here the back half from 180 to 360.
    p.head.Emit(b, 1, 5, 0, plain, false, false, 180.0f, 360.0f);
  } else {
    p.head.Emit(b, 0, 5, 0, plain, true, true);
  }
  for (int s = 0; s < 2; ++s) {
    p.arms[static_cast<std::size_t>(s)].Emit(b, 0, 6, 0, plain);
    p.hands[static_cast<std::size_t>(s)].Emit(b, 0, 3, 0, plain, true, true);
    if (cover == Cover::None) {
      p.legs[static_cast<std::size_t>(s)].Emit(b, 0, 6, 0, plain);
      p.feet[static_cast<std::size_t>(s)].Emit(b, 0, 3, 0, plain, true, true);
    } else if (cover == Cover::TrainingKit) {
      // Shorts end at 1.8 and socks begin at 4.6, so the bare leg reaches a little under both.
      p.legs[static_cast<std::size_t>(s)].Emit(b, 1.5f, 4.8f, 0, plain);
    }
  }
  if (!detailed) return;
  b.SetPaint({0.5f, 0.5f});
  // Thumbs are too small to see from afar.
  for (int s = 0; s < (p.far ? 0 : 2); ++s) {
    const BodyTube& hand = p.hands[static_cast<std::size_t>(s)];
    HumanBone hb = s == 0 ? HumanBone::LeftHand : HumanBone::RightHand;
    b.SetWeights(MeshBuilder::Bone(B(hb)));
    // Runs from the wrist towards the fingertips, so a hand needs at least four rings here.
    Vector3 root = hand.rings[0].centre, dir = (hand.rings[3].centre - root).normalized(), front = hand.rings[1].front;
    b.Cylinder(root + dir * 0.02f + front * 0.03f, root + dir * 0.08f + front * 0.055f, 0.014f, 0.011f, 5);
  }
  // Needed because the thumbs leave the weights on the right hand; nose and ears must follow the
  // head.
  b.SetWeights(MeshBuilder::Bone(B(HumanBone::Head)));
  float scale = p.type == BodyType::Woman ? 0.8f : 1.0f;
  BodyTube::Sample noseBase = p.head.At(2.0f, 90.0f);
  b.Box(noseBase.position + Vector3(0, 0.0f, 0.012f), Vector3(0.028f, 0.046f, 0.03f) * scale, Quaternion::Euler(-12, 0, 0));
  for (int s = -1; s <= 1; s += 2) {
    BodyTube::Sample ear = p.head.At(2.4f, s < 0 ? 180.0f : 0.0f);
    b.Box(ear.position + Vector3(0.006f * static_cast<float>(s), 0, -0.012f), Vector3(0.022f, 0.05f, 0.034f) * scale,
          Quaternion::Euler(0, static_cast<float>(s) * 12.0f, 0));
  }
}

void HumanoidParts::Face(MeshBuilder& b, const BodyPlan& p, Color brows) {
  const Color white(0.97f, 0.97f, 0.95f, 1.0f), pupil(0.16f, 0.1f, 0.07f, 1.0f), lips(0.62f, 0.3f, 0.27f, 1.0f);
  // The eyes sit 22 degrees to either side of the front. The pupil lies at 0.004, above the white
  // at 0.002, or the white would cover it.
  for (float centre : {68.0f, 112.0f}) {
    p.head.EmitPatch(b, 2.55f, 2.88f, centre - 8.0f, centre + 8.0f, 2, 1, 0.002f, false, white);
    p.head.EmitPatch(b, 2.6f, 2.84f, centre - 4.0f, centre + 4.0f, 1, 1, 0.004f, false, pupil);
    p.head.EmitPatch(b, 3.02f, 3.16f, centre - 11.0f, centre + 11.0f, 2, 1, 0.004f, false, brows);
  }
  p.head.EmitPatch(b, 1.48f, 1.6f, 80.0f, 100.0f, 2, 1, 0.002f, false, lips);
}

void HumanoidParts::Tattoos(MeshBuilder& b, const BodyPlan& p, Color ink) {
  // A band and a sleeve piece on the left upper arm, a strip on the right forearm.
  p.arms[0].EmitPatch(b, 1.25f, 1.45f, 0.0f, 360.0f, 8, 1, 0.003f, false, ink);
  p.arms[0].EmitPatch(b, 1.55f, 2.4f, 150.0f, 215.0f, 3, 2, 0.003f, false, ink);
  // The range runs through 0 and is therefore written from -25; from 335 to 25 it would count
  // backwards.
  p.arms[1].EmitPatch(b, 3.8f, 5.2f, -25.0f, 25.0f, 2, 2, 0.003f, false, ink);
  // One more mark on the upper chest, on the figure's right, since its angles stay below 90.
  p.torso.EmitPatch(b, 5.2f, 5.8f, 58.0f, 80.0f, 2, 1, 0.003f, false, ink);
}

// Builds whichever parts have a slot of 0 or more; a negative slot skips that part. The last part
// drawn leaves its sub-mesh selected, so callers must choose theirs again afterwards. Only the
// match jersey has pads.
void HumanoidParts::Jersey(MeshBuilder& b, const BodyPlan& p, JerseySlots slots, Top top) {
  bool pads = top == Top::MatchJersey;
  BodyTube t = JerseyTube(p, pads);
  const float cloth = kCloth;
  int collar = t.ringCount() - 1;
  UP::Cell mainCell = top == Top::TrainingShirt ? UP::TrainingShirt : top == Top::Polo ? UP::Casual : UP::JerseyMain;
  auto paint = [&](float ring, float angle) {
    // The collar is ring 8, so trim starts at 7.5. With pads, the stretch between rings 6 and 7
    // gets the accent colour within 20 degrees of either side, on top of the shoulders.
    if (ring > static_cast<float>(collar) - 0.5f) return UP::Uv(UP::JerseyTrim);
    if (pads && ring > 6.0f && ring < 7.0f && (Near(angle, 0.0f, 20.0f) || Near(angle, 180.0f, 20.0f))) {
      return UP::Uv(UP::JerseyAccent);
    }
    return UP::Uv(mainCell);
  };
  // The crop top starts higher and leaves the waist bare; it also has no sleeves. The others reach
  // down under the waistband.
  float bottom = top == Top::CropTop ? 3.5f : 1.95f;
  if (slots.cloth >= 0) {
    b.SetSubmesh(slots.cloth);
    t.Emit(b, bottom, static_cast<float>(collar), cloth, paint);
    if (top != Top::CropTop) {
      for (int s = 0; s < 2; ++s) {
        BodyTube sleeve = SleeveTube(p, s, pads);
        // Trim takes the last 0.15 of the sleeve, so from 1.55 with pads and from 1.3 without. The
        // padded sleeve adds an accent band between 1.25 and 1.5.
        float end = pads ? 1.7f : 1.45f;
        auto sleevePaint = [&](float ring, float) {
          if (ring > end - 0.15f) return UP::Uv(UP::JerseyTrim);
          if (pads && ring > 1.25f && ring < 1.5f) return UP::Uv(UP::JerseyAccent);
          return UP::Uv(mainCell);
        };
        sleeve.Emit(b, 0, end, cloth, sleevePaint, true, false);
      }
    }
  }
  if (slots.tens >= 0) {
    b.SetSubmesh(slots.tens);
    // Large digits on the back, small ones on the chest below. Tens go to the wearer's left on the
    // back but to the right on the front, so they come first for a viewer on either side. A gap of
    // 4 degrees separates them from the units.
    t.EmitPatch(b, 4.0f, 5.55f, 232.0f, 268.0f, 4, 2, cloth + 0.006f);
    t.EmitPatch(b, 4.2f, 5.05f, 64.0f, 88.0f, 3, 1, cloth + 0.006f);
  }
  if (slots.units >= 0) {
    b.SetSubmesh(slots.units);
    t.EmitPatch(b, 4.0f, 5.55f, 272.0f, 308.0f, 4, 2, cloth + 0.006f);
    t.EmitPatch(b, 4.2f, 5.05f, 92.0f, 116.0f, 3, 1, cloth + 0.006f);
  }
  if (slots.logo >= 0) {
    b.SetSubmesh(slots.logo);
    if (top == Top::CropTop || top == Top::Polo) {
      float a = top == Top::Polo ? 58.0f : 78.0f, w = top == Top::Polo ? 10.0f : 12.0f;
      t.EmitPatch(b, 4.75f, 5.35f, a - w, a + w, 2, 1, cloth + 0.006f);
    } else {
      BodyTube left = SleeveTube(p, 0, pads), right = SleeveTube(p, 1, pads);
      // The first ring given is the lower edge of the picture. Arm rings count downwards, so 1.3
      // comes before 0.55, the reverse of the torso patches, to keep the logo upright.
      left.EmitPatch(b, 1.3f, 0.55f, 158.0f, 202.0f, 2, 2, cloth + 0.006f);
      right.EmitPatch(b, 1.3f, 0.55f, -22.0f, 22.0f, 2, 2, cloth + 0.006f);
    }
  }
}

void HumanoidParts::Pants(MeshBuilder& b, const BodyPlan& p, bool shorts) {
  UP::Cell main = shorts ? UP::TrainingShorts : UP::PantsMain;
  auto waist = [&](float ring, float) { return ring > 2.05f ? UP::Uv(UP::Belt) : UP::Uv(main); };
  p.torso.Emit(b, 0, 2.35f, 0.014f, waist, true, false);
  for (int s = 0; s < 2; ++s) {
    float outside = s == 0 ? 180.0f : 0.0f;
    auto leg = [&](float, float angle) {
      return !shorts && Near(angle, outside, 25.0f) ? UP::Uv(UP::PantsStripe) : UP::Uv(main);
    };
    const BodyTube& t = p.legs[static_cast<std::size_t>(s)];
    t.Emit(b, 0, shorts ? 1.8f : 3.55f, 0.016f, leg);
    // Long pants meet the socks at 3.55 and stand further out, 0.016 against 0.008. With shorts
    // the leg between 1.8 and 4.6 is left to Skin.
    t.Emit(b, shorts ? 4.6f : 3.55f, 6.0f, 0.008f, BodyTube::Plain(UP::Uv(UP::Socks)));
  }
}

void HumanoidParts::Trousers(MeshBuilder& b, const BodyPlan& p, Color color) {
  auto plain = BodyTube::Plain(UP::Uv(UP::Belt));
  // A gap from 1 to 0 is empty, so the tube is closed all round; it is spelled out to reach the
  // colour argument after it.
  p.torso.Emit(b, 0, 2.35f, 0.014f, plain, true, false, 1.0f, 0.0f, color);
  for (int s = 0; s < 2; ++s) p.legs[static_cast<std::size_t>(s)].Emit(b, 0, 5.7f, 0.016f, plain, false, false, 1.0f, 0.0f, color);
}

void HumanoidParts::Skirt(MeshBuilder& b, const BodyPlan& p) {
  BodyTube t;
  t.sides = 12;
  t.phase = 0.0f;
  const TubeRing& waist = p.torso.rings[2];
  // The lower heights are written for a waist at 1.10 and scale with it: a waist at 1.045 puts the
  // hem at 0.82 * 0.95 = 0.779. The growing radii give the flare.
  const float ys[] = {waist.centre.y + 0.02f, 0.93f * (waist.centre.y / 1.10f), 0.82f * (waist.centre.y / 1.10f)};
  const float grow[] = {0.016f, 0.06f, 0.1f};
  for (int i = 0; i < 3; ++i) {
    TubeRing r = waist;
    r.centre.y = ys[i];
    r.rx = waist.rx + grow[i];
    r.rz = waist.rz + grow[i];
    r.shift = 0.0f;
    // Weighted to the hips alone, so the skirt keeps its shape and is not pulled apart by the
    // legs.
    r.weights = MeshBuilder::Bone(B(HumanBone::Hips));
    t.rings.push_back(r);
  }
  auto paint = [](float ring, float) { return ring < 0.35f ? UP::Uv(UP::JerseyTrim) : UP::Uv(UP::Skirt); };
  t.Emit(b, 0, 2, 0.0f, paint);
}

void HumanoidParts::Shoes(MeshBuilder& b, const BodyPlan& p) {
  for (int s = 0; s < 2; ++s) {
    // A little longer than the foot at both ends, with a thicker sole.
    BodyTube shoe = p.feet[static_cast<std::size_t>(s)];
    shoe.rings.front().centre.z -= 0.012f;
    shoe.rings.back().centre.z += 0.018f;
    for (auto& r : shoe.rings) {
      // Lowering the centre and adding the same amount to the radius leaves the upper side where
      // it was and drops the sole by 0.008.
      r.centre.y -= 0.004f;
      r.rz += 0.004f;
    }
    auto paint = [](float, float angle) {
      return angle > 225.0f && angle < 315.0f ? UP::Uv(UP::ShoeSole) : UP::Uv(UP::ShoeMain);
    };
    shoe.Emit(b, 0, 3, 0.012f, paint, true, true);
    // A cuff over the end of the sock, which is drawn at 0.008 and so stays underneath.
    p.legs[static_cast<std::size_t>(s)].Emit(b, 5.55f, 6.0f, 0.014f, BodyTube::Plain(UP::Uv(UP::ShoeMain)));
  }
}

namespace {

BodyTube HelmetTube(const BodyPlan& p) {
  // The profile below is written for a head whose lowest ring is at 1.605. A lower head scales the
  // heights by h, while the radii change with k alone.
  float h = p.head.rings[0].centre.y / 1.605f;
  float k = p.type == BodyType::Woman ? 0.96f : 1.0f;
  BodyTube t;
  // From afar ten sides still leave a face at the stripe and the same opening for the face.
  t.sides = p.far ? 10 : 12;
  // Twelve sides of 30 degrees from 15 give a face from 75 to 105; ten of 36 from 0 give one from
  // 72 to 108. Both are centred on the front.
  t.phase = p.far ? 0.0f : 15.0f;
  struct R {
    float y, rx, rz, shift;
  };
  const R rings[] = {{1.93f, 0.05f, 0.06f, -0.005f}, {1.908f, 0.103f, 0.12f, 0.0f},  {1.862f, 0.134f, 0.152f, 0.0f},
                     {1.80f, 0.143f, 0.16f, 0.0f},  {1.74f, 0.141f, 0.157f, -0.004f}, {1.68f, 0.131f, 0.147f, -0.008f},
                     {1.636f, 0.122f, 0.135f, -0.012f}};
  for (const R& r : rings) {
    TubeRing ring;
    ring.centre = {0, r.y * h, 0.004f};
    ring.rx = r.rx * k;
    ring.rz = r.rz * k;
    ring.shift = r.shift;
    ring.weights = MeshBuilder::Bone(B(HumanBone::Head));
    t.rings.push_back(ring);
  }
  return t;
}

}  // namespace

void HumanoidParts::Helmet(MeshBuilder& b, const BodyPlan& p, int logoSlot, int shellSlot) {
  BodyTube t = HelmetTube(p);
  if (shellSlot >= 0) {
    b.SetSubmesh(shellSlot);
    auto paint = [](float ring, float angle) {
      if (ring < 3.3f && (Near(angle, 90.0f, 16.0f) || Near(angle, 270.0f, 16.0f))) return UP::Uv(UP::HelmetStripe);
      return UP::Uv(UP::HelmetShell);
    };
    t.Emit(b, 0, 3.3f, 0, paint, true, false);
    // From 3.3 down the shell leaves out 52 to 128 degrees for the face; above that it is closed,
    // with a cap on the crown.
    t.Emit(b, 3.3f, 6.0f, 0, paint, false, false, 52.0f, 128.0f);
    // The facemask: three bars round the front and one down the middle.
    b.SetPaint(UP::Uv(UP::Facemask));
    b.SetWeights(MeshBuilder::Bone(B(HumanBone::Head)));
    const int bends = p.far ? 3 : 6, barSides = p.far ? 3 : 4;
    for (float ring : {4.15f, 4.75f, 5.45f}) {
      Vector3 prev;
      for (int i = 0; i <= bends; ++i) {
        // Runs from 45 to 135 degrees, a little past the opening on both sides, so the bars end
        // against the shell. Six bends make steps of 15 degrees.
        float a = 45.0f + 90.0f * static_cast<float>(i) / static_cast<float>(bends);
        Vector3 q = t.At(ring, a, 0.0f).position;
        Vector3 axis = t.At(ring, a, 0.0f).axis;
        Vector3 out = q - axis;
        out.y = 0.0f;
        // Pushes the point out level, by about 0.033 at the ends and 0.042 in the middle, which
        // bows the bars away from the face.
        q += out.normalized() * (0.012f + 0.03f * std::sin(a * engine::Mathf::Deg2Rad));
        if (i > 0) b.Cylinder(prev, q, 0.0065f, 0.0065f, barSides, false);
        prev = q;
      }
    }
    Vector3 topBar = t.At(4.0f, 90.0f).position + Vector3(0, 0, 0.04f);
    Vector3 lowBar = t.At(5.6f, 90.0f).position + Vector3(0, 0, 0.045f);
    b.Cylinder(topBar, lowBar, 0.0065f, 0.0065f, barSides, false);
  }
  if (logoSlot >= 0) {
    b.SetSubmesh(logoSlot);
    // Helmet rings count down from the crown, so the lower edge, 3.9, comes first as on the
    // sleeves.
    t.EmitPatch(b, 3.9f, 2.3f, 158.0f, 202.0f, 2, 2, 0.004f);
    t.EmitPatch(b, 3.9f, 2.3f, -22.0f, 22.0f, 2, 2, 0.004f);
  }
}

void HumanoidParts::Silhouette(MeshBuilder& b, const BodyPlan& p, bool pads, bool helmet) {
  auto plain = BodyTube::Plain({0.5f, 0.5f});
  // The shirt's tube (with the pads' shoulders) and the limbs puffed out by the clothes on them.
  JerseyTube(p, pads).Thinned({0, 1, 2, 3, 4, 5, 6, 7, 8}, 6).Emit(b, 0, 8, kCloth, plain, true, true);
  p.neck.Thinned({0, 2}, 4, 45.0f).Emit(b, 0, 1, 0, plain);
  if (helmet) {
    HelmetTube(p).Thinned({0, 1, 3, 5, 6}, 6).Emit(b, 0, 4, 0, plain, true, true);
  } else {
    p.head.Thinned({0, 2, 3, 4, 5}, 6).Emit(b, 0, 4, 0, plain, true, true);
  }
  for (int s = 0; s < 2; ++s) {
    auto i = static_cast<std::size_t>(s);
    SleeveTube(p, s, pads).Thinned({0, 3, 6}, 5).Emit(b, 0, 2, 0.012f, plain);
    p.hands[i].Thinned({0, 3}, 4, 45.0f).Emit(b, 0, 1, 0, plain, true, true);
    p.legs[i].Thinned({0, 3, 6}, 5).Emit(b, 0, 2, 0.016f, plain);
    p.feet[i].Thinned({0, 3}, 4, 45.0f).Emit(b, 0, 1, 0.012f, plain, true, true);
  }
}

void HumanoidParts::Hair(MeshBuilder& b, const BodyPlan& p, HairStyle style) {
  if (style == HairStyle::Bald) return;
  const BodyTube& head = p.head;
  float thick = style == HairStyle::Buzz ? 0.005f : 0.013f;
  auto plain = BodyTube::Plain({0.5f, 0.5f});
  // Back and sides up from the nape; the forehead stays clear below the hairline.
  float nape = style == HairStyle::Long ? 1.6f : 2.4f;
  // The gap from 35 to 145 degrees keeps the face clear; above 3.35 the hair closes all round and
  // over the top.
  head.Emit(b, nape, 3.35f, thick, plain, false, false, 35.0f, 145.0f);
  head.Emit(b, 3.35f, 5.0f, thick, plain, false, true);
  b.SetPaint({0.5f, 0.5f});
  b.SetWeights(MeshBuilder::Bone(B(HumanBone::Head)));
  // Needs a full head of six rings, with ring 5 at the top. The thinned head of a crowd figure has
  // five, and CrowdMember draws its hair itself.
  Vector3 crown = head.rings[4].centre;
  float top = head.rings[5].centre.y;
  switch (style) {
    case HairStyle::Afro: b.Ball(crown + Vector3(0, 0.01f, -0.012f), {0.15f, 0.125f, 0.155f}, 10, 6); break;
    case HairStyle::Mohawk:
      for (int i = 0; i < 6; ++i) {
        // Six tufts from front to back, z = 0.08 down to -0.095. Their height falls off with the
        // distance from z = -0.02, following the curve of the skull, and the tilt goes from -10 to
        // 20 degrees.
        float z = 0.08f - 0.035f * static_cast<float>(i);
        float y = top + 0.02f - std::fabs(z + 0.02f) * 0.35f;
        b.Box({0, y, z}, {0.026f, 0.06f, 0.036f}, Quaternion::Euler(-10.0f + 6.0f * static_cast<float>(i), 0, 0));
      }
      break;
    case HairStyle::Curly:
      for (int i = 0; i < 9; ++i) {
        float a = 40.0f * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        // The first ball sits in the middle; the other eight stand round it at 40 to 320 degrees.
        float r = i == 0 ? 0.0f : 0.055f;
        b.Ball({std::cos(a) * r, top - 0.005f, std::sin(a) * r - 0.01f}, {0.04f, 0.032f, 0.04f}, 5, 3);
      }
      break;
    case HairStyle::Ponytail: {
      // Starts at the back of the head just below the closed cap of hair. Weighted to the head,
      // the tail moves stiffly with it.
      Vector3 from = head.At(3.3f, 270.0f).position + Vector3(0, 0.0f, -0.01f);
      b.Cylinder(from, from + Vector3(0, -0.17f, -0.06f), 0.038f, 0.016f, 6);
      b.Ball(from + Vector3(0, 0.005f, 0), {0.03f, 0.03f, 0.03f}, 5, 3);
      break;
    }
    case HairStyle::Bun: b.Ball({0, top + 0.03f, -0.035f}, {0.05f, 0.045f, 0.05f}, 7, 4); break;
    case HairStyle::Long: {
      Vector3 back = head.At(2.0f, 270.0f).position;
      b.Box(back + Vector3(0, -0.03f, -0.02f), {0.17f, 0.2f, 0.04f});
      break;
    }
    default: break;
  }
}

}  // namespace content::kit
