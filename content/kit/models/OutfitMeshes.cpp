/*
 * Builds the wearable items' meshes in code on the athlete's body plan and keeps them for later
 * calls. For a bone item, Item looks the id up among the makers, lets the maker draw in the space
 * of the body at rest, then shifts the result so that the item's bone is the origin. Makers place
 * most shapes by ring and angle on the body's tubes, so the items follow its form. Face paint goes
 * another way: Facials makes one skinned overlay with a sub-mesh per paint, and the materials
 * decide which paints show.
 */
#include "content/kit/models/OutfitMeshes.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/kit/models/BodyPlan.h"
#include "content/kit/models/HumanoidParts.h"
#include "content/kit/models/HumanoidRig.h"
#include "content/kit/models/MeshBuilder.h"
#include "engine/math/Mathf.h"

namespace content::kit {

using engine::Color;
using engine::HumanBone;
using engine::Quaternion;
using engine::Vector3;
using MeshPtr = std::shared_ptr<engine::Mesh>;

namespace {

// The same body type that OutfitItem::Mesh asks for. Were they to differ, items would be shaped
// for one body and worn by another.
constexpr BodyType kType = BodyType::Athlete;
const Color kGold(1.0f, 0.78f, 0.22f, 1.0f), kSilver(0.82f, 0.84f, 0.88f, 1.0f), kBlack(0.1f, 0.1f, 0.12f, 1.0f),
    kWhite(0.96f, 0.96f, 0.94f, 1.0f), kRed(0.86f, 0.16f, 0.16f, 1.0f);

const BodyPlan& Plan() { return BodyPlan::Of(kType); }
// Holds for the shapes that follow until the next Paint, so the order of calls in a maker matters.
// All vertices share one uv, as bone items are drawn with the vertex colour material.
void Paint(MeshBuilder& b, Color c) { b.SetPaint({0.5f, 0.5f}, c); }

// The padded jersey that items lie on.
const BodyTube& Jersey() {
  // Built on first use and kept, since many makers sample it.
  static const BodyTube tube = HumanoidParts::JerseyTube(Plan(), true);
  return tube;
}
// A point on the jersey, `out` above its cloth.
Vector3 OnJersey(float ring, float angle, float out) { return Jersey().At(ring, angle, HumanoidParts::kCloth + out).position; }

// Beads (faceted balls, or boxes for chain links) along a path of points, `n` per leg.
void BeadPath(MeshBuilder& m, const std::vector<Vector3>& path, int n, float size, bool balls) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    for (int k = 0; k < n; ++k) {
      Vector3 p = Vector3::Lerp(path[i], path[i + 1], (static_cast<float>(k) + 0.5f) / static_cast<float>(n));
      if (balls) {
        m.Ball(p, {size, size, size}, 4, 2);
      } else {
        // Turns the link to point along its leg, then rolls it 45 degrees about that direction.
        m.Box(p, {size * 1.4f, size, size * 1.4f}, Quaternion::LookRotation(path[i + 1] - path[i]) * Quaternion::Euler(0, 0, 45));
      }
    }
  }
}

// Round the neck above the collar, then down the chest in a V to `drop` (the pendant's place).
Vector3 Chain(MeshBuilder& b, Color c, bool balls, float dropRing = 5.6f) {
  Paint(b, c);
  const BodyTube& neck = Plan().neck;
  std::vector<Vector3> back;
  // Angle 90 is the middle of the front, so the path goes round the back: 20, -24, -68, -112, -156
  // and -200 degrees, the last being the same place as 160. Six points make five legs, and with
  // two beads each, ten beads.
  for (int i = 0; i <= 5; ++i) back.push_back(neck.At(0.75f, 20.0f - 220.0f * static_cast<float>(i) / 5.0f, 0.016f).position);
  float size = balls ? 0.011f : 0.009f;
  BeadPath(b, back, 2, size, true);
  Vector3 drop = OnJersey(dropRing, 90.0f, 0.012f);
  // The path's first point, at 20 degrees, runs down by way of 60, and its last, at 160, by way of
  // 120. Swapping the two ends would cross the strands on the chest.
  BeadPath(b, {back.front(), OnJersey(7.0f, 60.0f, 0.01f), drop}, 3, size, true);
  BeadPath(b, {back.back(), OnJersey(7.0f, 120.0f, 0.01f), drop}, 3, size, true);
  return drop;
}

// Rings are numbered up the head and may be fractions: 3.2 lies between rings 3 and 4. A larger
// inflate puts the band further out, which decides what covers what when bands overlap.
void HeadBand(MeshBuilder& b, float from, float to, float inflate, Color c) {
  Plan().head.Emit(b, from, to, inflate, BodyTube::Plain({0.5f, 0.5f}), false, false, 1.0f, 0.0f, c);
}

// Must use the arm whose lower bone BoneOf gives for "wrists", because Item centres the mesh on
// that bone.
void WristBand(MeshBuilder& b, float from, float to, float inflate, Color c) {
  Plan().arms[0].Emit(b, from, to, inflate, BodyTube::Plain({0.5f, 0.5f}), false, false, 1.0f, 0.0f, c);
}

// Faces of the head's front at a height, for glasses.
Vector3 Face(float ring, float angle, float out) {
  BodyTube::Sample s = Plan().head.At(ring, angle, out);
  return s.position;
}

// Everything is placed in mirrored pairs about 90 degrees, the middle of the face: lenses at 68
// and 112, hinges at 40 and 140, ear ends at -5 and 185.
void Glasses(MeshBuilder& b, Color frame, Color lens, float lensW, float lensH, bool round) {
  for (float a : {68.0f, 112.0f}) {
    Vector3 c = Face(2.75f, a, 0.022f);
    Paint(b, lens);
    if (round) {
      // A round lens is a thin eight-sided disc with lensW as its diameter. Here lensH only sets
      // how high the frame's bar sits, so the two should be equal for the bar to touch the rim.
      b.Cylinder(c - Vector3(0, 0, 0.004f), c + Vector3(0, 0, 0.004f), lensW * 0.5f, lensW * 0.5f, 8);
    } else {
      b.Box(c, {lensW, lensH, 0.008f}, Quaternion::Euler(0, a < 90 ? -14.0f : 14.0f, 0));
    }
    Paint(b, frame);
    // The bar is 0.008 wider than the lens and takes the same turn, so it lines up with a box
    // lens.
    b.Box(c + Vector3(0, lensH * 0.5f, 0), {lensW + 0.008f, 0.008f, 0.012f}, Quaternion::Euler(0, a < 90 ? -14.0f : 14.0f, 0));
  }
  Paint(b, frame);
  b.Box(Face(2.8f, 90.0f, 0.03f), {0.03f, 0.008f, 0.008f});
  for (int s = -1; s <= 1; s += 2) {
    Vector3 hinge = Face(2.8f, s < 0 ? 140.0f : 40.0f, 0.012f);
    Vector3 ear = Face(2.6f, s < 0 ? 185.0f : -5.0f, 0.01f);
    b.Cylinder(hinge, ear, 0.004f, 0.004f, 4);
  }
}

using Maker = std::function<void(MeshBuilder&)>;

// Maps an item id to its category and the function that draws it. The category is there for Item,
// which needs it to find the bone to centre on. Makers draw in body space and must not allow for
// the bone themselves.
const std::map<std::string, std::pair<std::string, Maker>>& Makers() {
  static const std::map<std::string, std::pair<std::string, Maker>> makers = {
      // Hats
      {"cap_red", {"hats", [](MeshBuilder& b) {
         HeadBand(b, 3.2f, 5.0f, 0.02f, kRed);
         Paint(b, kRed);
         b.Ball(Plan().head.rings[5].centre + Vector3(0, 0.01f, 0), {0.02f, 0.012f, 0.02f}, 5, 3);
         Paint(b, Color(0.7f, 0.1f, 0.1f, 1.0f));
         // The peak is 0.12 deep and its centre is moved 0.06 forward, so its back edge starts at
         // the front of the cap instead of inside the head.
         b.Box(Face(3.3f, 90.0f, 0.03f) + Vector3(0, -0.005f, 0.06f), {0.19f, 0.012f, 0.12f}, Quaternion::Euler(-6, 0, 0));
       }}},
      {"beanie", {"hats", [](MeshBuilder& b) {
         HeadBand(b, 2.85f, 3.25f, 0.024f, Color(0.95f, 0.55f, 0.1f, 1.0f));
         // Starts at ring 3.25, where the cuff ends, so no bare strip shows between them. The cuff
         // stands out 0.006 further.
         HeadBand(b, 3.25f, 5.0f, 0.018f, Color(0.2f, 0.3f, 0.55f, 1.0f));
         Paint(b, Color(0.95f, 0.55f, 0.1f, 1.0f));
         b.Ball(Plan().head.rings[5].centre + Vector3(0, 0.03f, 0), {0.035f, 0.035f, 0.035f}, 6, 4);
       }}},
      {"cowboy", {"hats", [](MeshBuilder& b) {
         Vector3 top = Plan().head.rings[4].centre;
         Paint(b, Color(0.55f, 0.36f, 0.18f, 1.0f));
         b.Cylinder(top + Vector3(0, -0.03f, 0), top + Vector3(0, 0.09f, 0), 0.105f, 0.085f, 10);
         b.Cylinder(top + Vector3(0, -0.04f, 0), top + Vector3(0, -0.025f, 0), 0.24f, 0.24f, 14);
         Paint(b, Color(0.25f, 0.16f, 0.08f, 1.0f));
         // The ribbon is an open tube just wider than the crown. At its lower edge the crown has
         // tapered to about 0.103 and the ribbon measures 0.107, so the ribbon stays visible.
         b.Cylinder(top + Vector3(0, -0.02f, 0), top + Vector3(0, 0.005f, 0), 0.107f, 0.104f, 10, false);
       }}},
      {"bucket", {"hats", [](MeshBuilder& b) {
         Vector3 top = Plan().head.rings[4].centre;
         Paint(b, Color(0.95f, 0.9f, 0.7f, 1.0f));
         b.Cylinder(top + Vector3(0, -0.05f, 0), top + Vector3(0, 0.07f, 0), 0.115f, 0.09f, 10);
         // The brim widens downwards from 0.12 to 0.17. Its top edge is at the height where the
         // crown begins with 0.115, so the two join.
         b.Cylinder(top + Vector3(0, -0.08f, 0), top + Vector3(0, -0.05f, 0), 0.17f, 0.12f, 10);
       }}},
      {"headband", {"hats", [](MeshBuilder& b) { HeadBand(b, 3.05f, 3.45f, 0.012f, kWhite); }}},
      {"crown", {"hats", [](MeshBuilder& b) {
         Vector3 top = Plan().head.rings[4].centre;
         Paint(b, kGold);
         b.Cylinder(top + Vector3(0, 0.0f, 0), top + Vector3(0, 0.04f, 0), 0.09f, 0.095f, 10, false);
         // Eight four-sided spikes, 45 degrees apart, stand on the band's top edge. Their circle
         // of 0.092 lies between the band's radii of 0.09 and 0.095. For i = 2 the angle is 90
         // degrees, which puts a spike at the front, above the red stone.
         for (int i = 0; i < 8; ++i) {
           float a = static_cast<float>(i) * 45.0f * engine::Mathf::Deg2Rad;
           Vector3 base = top + Vector3(std::cos(a) * 0.092f, 0.04f, std::sin(a) * 0.092f);
           b.Cylinder(base, base + Vector3(0, 0.045f, 0), 0.018f, 0.001f, 4);
         }
         Paint(b, kRed);
         b.Ball(top + Vector3(0, 0.02f, 0.095f), {0.012f, 0.012f, 0.008f}, 5, 3);
       }}},
      // Glasses
      {"shades", {"glass", [](MeshBuilder& b) { Glasses(b, kBlack, Color(0.05f, 0.05f, 0.08f, 1.0f), 0.046f, 0.028f, false); }}},
      {"aviators", {"glass", [](MeshBuilder& b) { Glasses(b, kGold, Color(0.35f, 0.22f, 0.1f, 1.0f), 0.048f, 0.036f, false); }}},
      {"roundglasses", {"glass", [](MeshBuilder& b) { Glasses(b, Color(0.45f, 0.25f, 0.1f, 1.0f), Color(0.75f, 0.85f, 0.95f, 1.0f), 0.04f, 0.04f, true); }}},
      {"goggles", {"glass", [](MeshBuilder& b) {
         // The lens lies 0.022 out and the strap 0.014, so the strap passes behind it. The strap's
         // rings, 2.6 to 2.85, also fall within the lens's 2.5 to 2.98.
         Plan().head.EmitPatch(b, 2.5f, 2.98f, 40.0f, 140.0f, 6, 1, 0.022f, false, Color(0.2f, 0.75f, 0.95f, 1.0f));
         HeadBand(b, 2.6f, 2.85f, 0.014f, kBlack);
       }}},
      {"starglasses", {"glass", [](MeshBuilder& b) {
         Glasses(b, Color(1.0f, 0.35f, 0.65f, 1.0f), Color(1.0f, 0.6f, 0.85f, 1.0f), 0.05f, 0.05f, false);
       }}},
      // Necklaces
      {"goldchain", {"necklace", [](MeshBuilder& b) { Chain(b, kGold, false); }}},
      {"silverchain", {"necklace", [](MeshBuilder& b) { Chain(b, kSilver, false); }}},
      {"medallion", {"necklace", [](MeshBuilder& b) {
         Vector3 at = Chain(b, kGold, false, 5.5f);
         Paint(b, kGold);
         // The disc's centre is 0.03 below the chain's end and its radius is 0.038, so its rim
         // reaches 0.008 above that end and the pendant doesn't hang loose.
         b.Cylinder(at + Vector3(0, -0.03f, 0.004f), at + Vector3(0, -0.03f, 0.016f), 0.038f, 0.038f, 10);
       }}},
      {"dogtags", {"necklace", [](MeshBuilder& b) {
         Vector3 at = Chain(b, kSilver, true);
         Paint(b, kSilver);
         b.Box(at + Vector3(-0.014f, -0.03f, 0.006f), {0.03f, 0.05f, 0.005f}, Quaternion::Euler(0, 0, 8));
         // The second tag is set 0.004 further forward. Their front faces then lie at different
         // depths and don't flicker where the tags overlap.
         b.Box(at + Vector3(0.014f, -0.035f, 0.01f), {0.03f, 0.05f, 0.005f}, Quaternion::Euler(0, 0, -8));
       }}},
      {"beads", {"necklace", [](MeshBuilder& b) { Chain(b, Color(0.1f, 0.65f, 0.75f, 1.0f), true); }}},
      // Wrist items (left forearm)
      {"sweatband", {"wrists", [](MeshBuilder& b) { WristBand(b, 5.0f, 5.9f, 0.012f, kRed); }}},
      {"watch", {"wrists", [](MeshBuilder& b) {
         WristBand(b, 5.3f, 5.7f, 0.008f, kGold);
         // Ring 5.5 is the middle of the strap, and 0.014 puts the dial's base above the strap's
         // 0.008. The dial then grows away from the arm's axis, so it faces outwards however the
         // arm lies at rest.
         BodyTube::Sample top = Plan().arms[0].At(5.5f, 90.0f, 0.014f);
         Paint(b, kGold);
         b.Cylinder(top.position, top.position + (top.position - top.axis).normalized() * 0.01f, 0.018f, 0.018f, 8);
       }}},
      {"goldbracelet", {"wrists", [](MeshBuilder& b) { WristBand(b, 5.55f, 5.75f, 0.009f, kGold); }}},
      {"tape", {"wrists", [](MeshBuilder& b) { WristBand(b, 4.7f, 6.0f, 0.006f, kWhite); }}},
      {"smartband", {"wrists", [](MeshBuilder& b) {
         WristBand(b, 5.35f, 5.7f, 0.008f, kBlack);
         BodyTube::Sample top = Plan().arms[0].At(5.5f, 90.0f, 0.012f);
         Paint(b, Color(0.2f, 0.8f, 0.9f, 1.0f));
         b.Box(top.position, {0.018f, 0.03f, 0.006f});
       }}},
      // Accessories (on the chest, over the jersey)
      {"headphones", {"accessories", [](MeshBuilder& b) {
         const BodyTube& neck = Plan().neck;
         Paint(b, kBlack);
         std::vector<Vector3> band;
         // Runs behind the neck through -10, -50, -90, -130 and -170 degrees, stopping ten degrees
         // short of the ear cups at 0 and 180 on each side.
         for (int i = 0; i <= 4; ++i) band.push_back(neck.At(1.0f, -10.0f - 160.0f * static_cast<float>(i) / 4.0f, 0.03f).position);
         BeadPath(b, band, 2, 0.016f, false);
         Paint(b, kRed);
         for (float a : {0.0f, 180.0f}) {
           BodyTube::Sample s = neck.At(0.9f, a, 0.03f);
           Vector3 out = (s.position - s.axis).normalized();
           b.Cylinder(s.position + Vector3(0, 0, 0.03f), s.position + Vector3(0, 0, 0.03f) + out * 0.025f, 0.045f, 0.045f, 8);
         }
       }}},
      {"towel", {"accessories", [](MeshBuilder& b) {
         Jersey().EmitPatch(b, 3.6f, 7.4f, 118.0f, 150.0f, 2, 4, HumanoidParts::kCloth + 0.012f, false, kWhite);
         Jersey().EmitPatch(b, 3.2f, 7.4f, 212.0f, 244.0f, 2, 4, HumanoidParts::kCloth + 0.012f, false, kWhite);
         // Joins the front and back ends over the shoulder. It overlaps both, by ring (7.2 against
         // their top at 7.4) and by angle (140 to 222 against 150 and 212), so no gap opens.
         Jersey().EmitPatch(b, 7.2f, 7.8f, 140.0f, 222.0f, 3, 1, HumanoidParts::kCloth + 0.012f, false, kWhite);
         // The stripe lies 0.004 above the towel, or the two surfaces would fight for the same
         // depth.
         Jersey().EmitPatch(b, 3.9f, 4.2f, 118.0f, 150.0f, 2, 1, HumanoidParts::kCloth + 0.016f, false, kRed);
       }}},
      {"goldmedal", {"accessories", [](MeshBuilder& b) {
         Paint(b, Color(0.15f, 0.35f, 0.85f, 1.0f));
         const BodyTube& neck = Plan().neck;
         Vector3 at = OnJersey(5.2f, 90.0f, 0.012f);
         BeadPath(b, {neck.At(0.8f, 10.0f, 0.02f).position, OnJersey(7.0f, 62.0f, 0.008f), at}, 3, 0.013f, true);
         BeadPath(b, {neck.At(0.8f, 170.0f, 0.02f).position, OnJersey(7.0f, 118.0f, 0.008f), at}, 3, 0.013f, true);
         Paint(b, kGold);
         // As on the medallion, the rim reaches above the ribbon's end: radius 0.05 with the
         // centre 0.035 below it leaves 0.015 of overlap.
         b.Cylinder(at + Vector3(0, -0.035f, 0.004f), at + Vector3(0, -0.035f, 0.018f), 0.05f, 0.05f, 10);
       }}},
      {"bowtie", {"accessories", [](MeshBuilder& b) {
         Vector3 c = OnJersey(7.55f, 90.0f, 0.012f);
         Paint(b, kRed);
         b.Box(c + Vector3(-0.034f, 0, 0), {0.055f, 0.05f, 0.016f}, Quaternion::Euler(0, 0, 12));
         b.Box(c + Vector3(0.034f, 0, 0), {0.055f, 0.05f, 0.016f}, Quaternion::Euler(0, 0, -12));
         Paint(b, Color(0.6f, 0.08f, 0.08f, 1.0f));
         // Before their tilt, the two wings end 0.0065 from the middle on either side. The knot is
         // 0.022 wide and covers that gap.
         b.Box(c + Vector3(0, 0, 0.006f), {0.022f, 0.03f, 0.022f});
       }}},
      {"backpack", {"accessories", [](MeshBuilder& b) {
         Vector3 back = OnJersey(4.6f, 270.0f, 0.0f);
         Paint(b, Color(0.2f, 0.55f, 0.3f, 1.0f));
         // Angle 270 is the middle of the back. The bag is 0.16 deep and centred 0.08 behind the
         // cloth, so its front face touches the jersey.
         b.Box(back + Vector3(0, 0, -0.08f), {0.32f, 0.4f, 0.16f});
         Paint(b, Color(0.12f, 0.3f, 0.16f, 1.0f));
         // The pocket spans 0.155 to 0.185 behind the cloth, sinking 0.005 into the bag's rear
         // face at 0.16 so that it looks attached.
         b.Box(back + Vector3(0, -0.1f, -0.17f), {0.24f, 0.15f, 0.03f});
         Jersey().EmitPatch(b, 3.0f, 7.2f, 62.0f, 74.0f, 1, 4, HumanoidParts::kCloth + 0.01f, false, Color(0.12f, 0.3f, 0.16f, 1.0f));
         Jersey().EmitPatch(b, 3.0f, 7.2f, 106.0f, 118.0f, 1, 4, HumanoidParts::kCloth + 0.01f, false, Color(0.12f, 0.3f, 0.16f, 1.0f));
       }}},
  };
  return makers;
}

// The order is a contract: an entry's index is also its sub-mesh in Facials, its material slot and
// the number passed to the catalogue's Facial. A new paint needs a place in all of them.
const char* const kFacials[] = {"eyeblack", "warpaint", "beard", "mustache", "facestar"};

}  // namespace

// Each mesh is made on first request, and later callers share it, so it must not be changed for
// one character. An unknown id gives null and is not remembered.
MeshPtr OutfitMeshes::Item(const std::string& id) {
  static std::map<std::string, MeshPtr> cache;
  auto hit = cache.find(id);
  if (hit != cache.end()) return hit->second;
  const auto& makers = Makers();
  auto it = makers.find(id);
  if (it == makers.end()) return nullptr;
  MeshBuilder b(1);
  b.SetWeights(MeshBuilder::Bone(0));
  it->second.second(b);
  // Must come after the maker has drawn, as it moves the vertices present at that moment. A vertex
  // at the bone's rest position lands on the origin, so the slot needs no offset on its bone.
  b.Transform(0, engine::Matrix4x4::Translate(-HumanoidRig::RestPosition(kType, BoneOf(it->second.first))));
  // Without bindposes the mesh is rigid, which is what a slot's mesh filter shows.
  MeshPtr mesh = b.Build(id);
  cache.emplace(id, mesh);
  return mesh;
}

// Necklaces and accessories fall through to the chest, as would a category not named here.
HumanBone OutfitMeshes::BoneOf(const std::string& category) {
  if (category == "hats" || category == "glass" || category == "facials") return HumanBone::Head;
  if (category == "wrists") return HumanBone::LeftLowerArm;
  if (category == "bodies") return HumanBone::Hips;
  return HumanBone::Chest;
}

const char* const* OutfitMeshes::FacialIds() { return kFacials; }
int OutfitMeshes::FacialCount() { return static_cast<int>(sizeof(kFacials) / sizeof(kFacials[0])); }

// Made once, on the first call, and shared. The paints lie at slightly different heights above the
// skin because several can be worn together.
MeshPtr OutfitMeshes::Facials() {
  static const MeshPtr mesh = [] {
    const BodyTube& head = Plan().head;
    MeshBuilder b(FacialCount());
    auto white = Color::white();
    // Eye black: a stripe under each eye.
    b.SetSubmesh(0);
    // Each stripe spans 22 degrees, 57 to 79 and 101 to 123, leaving the nose bare between them.
    for (float a : {68.0f, 112.0f}) head.EmitPatch(b, 2.2f, 2.45f, a - 11.0f, a + 11.0f, 2, 1, 0.003f, false, white);
    // War paint: two slashes on each cheek.
    b.SetSubmesh(1);
    for (float a : {45.0f, 135.0f}) {
      head.EmitPatch(b, 1.7f, 1.85f, a - 12.0f, a + 12.0f, 2, 1, 0.003f, false, white);
      head.EmitPatch(b, 2.0f, 2.15f, a - 12.0f, a + 12.0f, 2, 1, 0.003f, false, white);
    }
    // Beard: jaw and chin.
    b.SetSubmesh(2);
    head.Emit(b, 0.0f, 1.45f, 0.006f, BodyTube::Plain({0.5f, 0.5f}), true, false, 200.0f, 340.0f);
    // Mustache: above the mouth.
    b.SetSubmesh(3);
    // Begins at ring 1.62, above the beard's upper edge at 1.45, so the two can be worn together
    // without touching.
    head.EmitPatch(b, 1.62f, 1.88f, 70.0f, 110.0f, 4, 1, 0.005f, false, white);
    // A star on the right cheek.
    b.SetSubmesh(4);
    // The star overlaps the upper slash of the war paint on this cheek. At 0.004 against 0.003 it
    // lies on top when both are worn.
    head.EmitPatch(b, 1.9f, 2.3f, 30.0f, 52.0f, 2, 2, 0.004f, false, white);
    // Unlike the bone items, the overlay stays in body space: it is skinned on the bindposes of
    // the same body type, and the shapes flag gives it the muscle and fat blend shapes.
    return b.Build("Facials", HumanoidRig::Bindposes(kType), true);
  }();
  return mesh;
}

}  // namespace content::kit
