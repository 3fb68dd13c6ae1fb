/*
 * Holds the kit's animations as poses written in code and turns them into clips on demand. Each
 * builder lists a few frames, with times from 0 to 1 and bone turns in degrees; Make scales the
 * times by the clip's length and writes the keys. Walking, running and dancing describe half of
 * the movement and get the other half from Mirror. Get looks a name up among the builders, runs
 * its builder once and keeps the result, so later calls for that name share one clip.
 */
#include "content/kit/animation/KitClips.h"

#include <functional>
#include <map>

namespace content::kit {

using engine::AnimationClip;
using engine::Vector3;
using B = engine::HumanBone;

namespace {

// Turns in degrees: +x bends a limb that hangs down backwards and a spine forwards; -x lifts
// an arm or thigh forwards; +x bends a knee, -x an elbow; +y turns to the right; an arm goes
// out sideways with -z (left) or +z (right).
struct K {
  B bone;
  // Euler angles in degrees, written to the clip unchanged. They are relative to the parent bone,
  // so a turn of the hips carries the spine and the legs along.
  Vector3 e;
};
// One pose of a clip. Bones left out of `keys` get no key at this time, so a frame may list just
// the bones that matter there.
struct Frame {
  float t = 0.0f;  // normalised
  std::vector<K> keys;
  // Offset of the hips from their standing place, not a turn: y is height, z is forwards. The turn
  // of the hips is an ordinary key for B::Hips, and a frame can have either without the other.
  Vector3 hips;
  // Tells a frame that puts the hips at zero from one that says nothing about their place. Make
  // writes a hips key only when this is set.
  bool hasHips = false;
};

// For clips whose hips stay in place: the pose carries no hips offset, even where it turns
// B::Hips.
Frame F(float t, std::vector<K> keys) { return Frame{t, std::move(keys), {}, false}; }
// For poses that raise, lower or shift the body. Give the offset in all frames of such a clip,
// zero included, or the hips have no key to return to.
Frame FH(float t, Vector3 hips, std::vector<K> keys) { return Frame{t, std::move(keys), hips, true}; }

// Swaps a limb bone for its partner on the other side. Applying it twice gives the first bone
// back, which Mirror relies on.
B Other(B b) {
  switch (b) {
    case B::LeftUpperLeg: return B::RightUpperLeg;
    case B::RightUpperLeg: return B::LeftUpperLeg;
    case B::LeftLowerLeg: return B::RightLowerLeg;
    case B::RightLowerLeg: return B::LeftLowerLeg;
    case B::LeftFoot: return B::RightFoot;
    case B::RightFoot: return B::LeftFoot;
    case B::LeftShoulder: return B::RightShoulder;
    case B::RightShoulder: return B::LeftShoulder;
    case B::LeftUpperArm: return B::RightUpperArm;
    case B::RightUpperArm: return B::LeftUpperArm;
    case B::LeftLowerArm: return B::RightLowerArm;
    case B::RightLowerArm: return B::LeftLowerArm;
    case B::LeftHand: return B::RightHand;
    case B::RightHand: return B::LeftHand;
    // Bones on the middle line, such as Hips, Spine, Chest and Head, are their own partner. A new
    // paired bone needs two cases above, or Mirror would leave it on its old side.
    default: return b;
  }
}

// The same pose with left and right swapped, at another time.
Frame Mirror(const Frame& f, float t) {
  Frame m;
  m.t = t;
  m.hasHips = f.hasHips;
  // A step to the left becomes one to the right; height and forward offset stay. In "Dance" the
  // hips go from x 0.06 to -0.06.
  m.hips = Vector3(-f.hips.x, f.hips.y, f.hips.z);
  // Reflecting left to right keeps the forward and backward bend (x) and reverses turning (y) and
  // sideways tilt (z). So LeftUpperArm {18, 0, -6} in a walk becomes RightUpperArm {18, 0, 6}:
  // still swung back, still held away from the body.
  for (const K& k : f.keys) m.keys.push_back({Other(k.bone), Vector3(k.e.x, -k.e.y, -k.e.z)});
  return m;
}

// Writes the frames as keys in seconds. Frames are passed in rising time; a looping clip needs no
// frame at 1, since the loop leads from the last frame back to the first.
std::shared_ptr<AnimationClip> Make(const std::string& name, float length, bool loop, const std::vector<Frame>& frames) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  for (const Frame& f : frames) {
    // Frame time 0.25 in a clip of 1.2 seconds becomes 0.3 seconds, so changing `length` stretches
    // the whole movement without touching the poses.
    for (const K& k : f.keys) clip->Key(k.bone, f.t * length, k.e);
    if (f.hasHips) clip->HipsKey(f.t * length, f.hips);
  }
  return clip;
}

// Arms hanging relaxed, a little away from the body.
std::vector<K> Relaxed() {
  // Sets the four arm bones and nothing else, so callers join the keys for the rest of the body.
  return {{B::LeftUpperArm, {0, 0, -3}}, {B::RightUpperArm, {0, 0, 3}}, {B::LeftLowerArm, {-12, 0, 0}},
          {B::RightLowerArm, {-12, 0, 0}}};
}

// Appends without looking for duplicates: a bone in both lists would get two keys at the same
// time. The lists joined in this code share no bone; keep it so when adding keys.
std::vector<K> Join(std::vector<K> a, const std::vector<K>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Legs and arms of a stride, left leg forward; `a` scales the swing.
Frame Stride(float t, float legFwd, float legBack, float kneeFwd, float kneeBack, float arm, float elbow, float lean,
             float bob) {
  // The leg angles are passed as positive sizes and get their signs here: the left thigh goes to
  // -legFwd (forwards), the right to +legBack. The arms swing against the legs, so the left arm
  // goes back by `arm` while the left leg is in front. `elbow` is negative, and the right one
  // bends 10 degrees more: -88 gives -98 in "Run". The spine turns 5 degrees against the 6 of the
  // hips.
  return FH(t, {0, bob, 0},
            {{B::LeftUpperLeg, {-legFwd, 0, 0}},
             {B::LeftLowerLeg, {kneeFwd, 0, 0}},
             {B::LeftFoot, {-8, 0, 0}},
             {B::RightUpperLeg, {legBack, 0, 0}},
             {B::RightLowerLeg, {kneeBack, 0, 0}},
             {B::RightFoot, {18, 0, 0}},
             {B::LeftUpperArm, {arm, 0, -6}},
             {B::RightUpperArm, {-arm, 0, 6}},
             {B::LeftLowerArm, {elbow, 0, 0}},
             {B::RightLowerArm, {elbow - 10.0f, 0, 0}},
             {B::Spine, {lean, -5, 0}},
             {B::Hips, {0, 6, 0}}});
}

// The passing moment: the left leg under the body, the right swinging through.
Frame Passing(float t, float legBack, float swing, float knee, float elbow, float lean, float bob) {
  // Keys the same twelve bones as Stride, with zeros where nothing moves. This way each bone has a
  // key in all four frames of a cycle, and the foot and hip turns of the stride are undone here.
  // `swing` lifts the right thigh forwards and `knee` folds its lower leg so that the foot clears
  // the ground.
  return FH(t, {0, bob, 0},
            {{B::LeftUpperLeg, {legBack, 0, 0}},
             {B::LeftLowerLeg, {8, 0, 0}},
             {B::LeftFoot, {0, 0, 0}},
             {B::RightUpperLeg, {-swing, 0, 0}},
             {B::RightLowerLeg, {knee, 0, 0}},
             {B::RightFoot, {10, 0, 0}},
             {B::LeftUpperArm, {0, 0, -6}},
             {B::RightUpperArm, {0, 0, 6}},
             {B::LeftLowerArm, {elbow, 0, 0}},
             {B::RightLowerArm, {elbow, 0, 0}},
             {B::Spine, {lean, 0, 0}},
             {B::Hips, {0, 0, 0}}});
}

// Two steps from two poses: contact, passing, then both mirrored half a loop later. `contact` must
// be at 0 and `passing` at 0.25 to keep the steps even. The hips bob twice per loop: in "Run" they
// are at -0.045 at 0 and 0.33 seconds, and at 0.03 at 0.165 and 0.495.
std::shared_ptr<AnimationClip> Cycle(const std::string& name, float length, const Frame& contact, const Frame& passing) {
  return Make(name, length, true, {contact, passing, Mirror(contact, 0.5f), Mirror(passing, 0.75f)});
}

// Lying on the back / face down, from standing hips height.
const Vector3 kSupine(0, -0.82f, -0.35f);

using Builder = std::function<std::shared_ptr<AnimationClip>()>;

// Maps a clip's name to the function that builds it, so fetching one clip does not build the
// others. The key is what Get searches for; the name given to Make inside should match it.
const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = {
      {"Idle", [] {
         // Slow breathing over 2.4 seconds: halfway, at 1.2, the hips have sunk by 0.006, the arms
         // are a little wider and the head is turned by 6 degrees. Both frames key the same bones,
         // so nothing is left behind when the loop starts again.
         return Make("Idle", 2.4f, true,
                     {FH(0.0f, {0, 0, 0}, Join(Relaxed(), {{B::Chest, {0, 0, 0}}, {B::Head, {0, 0, 0}}, {B::Spine, {0, 0, 0}}})),
                      FH(0.5f, {0, -0.006f, 0},
                         {{B::Chest, {-2, 0, 0}}, {B::Head, {3, 6, 0}}, {B::Spine, {1, 0, 0}}, {B::LeftUpperArm, {2, 0, -5}},
                          {B::RightUpperArm, {-2, 0, 5}}, {B::LeftLowerArm, {-15, 0, 0}}, {B::RightLowerArm, {-15, 0, 0}}})});
       }},
      {"Walk", [] {
         // The legs swing 24 degrees forwards and 18 back. The knee of the passing leg bends by
         // 48, against 112 in "Run".
         return Cycle("Walk", 1.0f, Stride(0.0f, 24, 18, 4, 14, 18, -14, 2, -0.02f), Passing(0.25f, 2, 12, 48, -16, 2, 0.012f));
       }},
      {"Run", [] {
         // Compared with the walk, the elbows stay bent near a right angle and the body leans 10
         // to 12 degrees forwards. Each step lasts half the loop, 0.33 seconds.
         return Cycle("Run", 0.66f, Stride(0.0f, 42, 26, 22, 62, 42, -88, 10, -0.045f),
                      Passing(0.25f, 12, 52, 112, -88, 12, 0.03f));
       }},
      {"Sprint", [] {
         // The same pattern with longer swings and more lean, in a shorter loop: a step takes 0.25
         // seconds.
         return Cycle("Sprint", 0.5f, Stride(0.0f, 60, 34, 30, 55, 62, -95, 18, -0.06f),
                      Passing(0.25f, 22, 78, 128, -95, 20, 0.04f));
       }},
      {"Throw", [] {
         // Wind-up at 0.3 (0.36 seconds), release at kThrowRelease, then follow-through. Between
         // wind-up and release the right upper arm turns from y 25 to -55 and the chest from 30 to
         // -25, which makes the throwing sweep. The release frame sits between 0.3 and 0.7 in the
         // list, so the constant has to stay in that range. The frame at 0.7 moves only the upper
         // body; the last one brings legs, hips and hand back to zero.
         return Make("Throw", 1.2f, false,
                     {F(0.0f, {{B::RightUpperArm, {-40, 0, 20}}, {B::RightLowerArm, {-90, 0, 0}}, {B::LeftUpperArm, {-40, 0, -20}},
                               {B::LeftLowerArm, {-90, 0, 0}}, {B::Spine, {5, 0, 0}}, {B::Chest, {0, 0, 0}}, {B::Hips, {0, 0, 0}},
                               {B::RightHand, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}}, {B::RightUpperLeg, {0, 0, 0}},
                               {B::LeftLowerLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}}),
                      F(0.3f, {{B::RightUpperArm, {-90, 25, 90}}, {B::RightLowerArm, {-105, 0, 0}}, {B::RightHand, {-20, 0, 0}},
                               {B::LeftUpperArm, {-80, 0, -10}}, {B::LeftLowerArm, {-10, 0, 0}}, {B::Chest, {0, 30, 0}},
                               {B::Spine, {-5, 15, 0}}, {B::Hips, {0, 15, 0}}, {B::RightUpperLeg, {10, 0, 5}},
                               {B::LeftUpperLeg, {-15, 0, -5}}, {B::LeftLowerLeg, {10, 0, 0}}, {B::RightLowerLeg, {15, 0, 0}}}),
                      F(KitClips::kThrowRelease,
                        {{B::RightUpperArm, {-90, -55, 90}}, {B::RightLowerArm, {-15, 0, 0}}, {B::RightHand, {20, 0, 0}},
                         {B::LeftUpperArm, {-20, 0, -25}}, {B::LeftLowerArm, {-60, 0, 0}}, {B::Chest, {10, -25, 0}},
                         {B::Spine, {10, -10, 0}}, {B::Hips, {0, -10, 0}}, {B::LeftUpperLeg, {-25, 0, -5}},
                         {B::RightUpperLeg, {20, 0, 5}}, {B::LeftLowerLeg, {15, 0, 0}}, {B::RightLowerLeg, {25, 0, 0}}}),
                      F(0.7f, {{B::RightUpperArm, {-60, -40, 40}}, {B::RightLowerArm, {-20, 0, 0}}, {B::Chest, {15, -30, 0}},
                               {B::Spine, {12, -10, 0}}, {B::LeftUpperArm, {5, 0, -20}}, {B::LeftLowerArm, {-30, 0, 0}}}),
                      F(1.0f, {{B::RightUpperArm, {-10, 0, 5}}, {B::RightLowerArm, {-20, 0, 0}}, {B::LeftUpperArm, {0, 0, -5}},
                               {B::LeftLowerArm, {-15, 0, 0}}, {B::Chest, {5, 0, 0}}, {B::Spine, {3, 0, 0}}, {B::Hips, {0, 0, 0}},
                               {B::RightHand, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}}, {B::RightUpperLeg, {0, 0, 0}},
                               {B::LeftLowerLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}})});
       }},
      {"Catch", [] {
         // The arms reach up at 0.3 (-135 degrees), then pull in to the chest at 0.55 with the
         // elbows bent by 110. The last frame still holds them there, so the return to hanging
         // arms is left to the blend into the next state.
         return Make("Catch", 0.8f, false,
                     {F(0.0f, {{B::LeftUpperArm, {-30, 0, -10}}, {B::RightUpperArm, {-30, 0, 10}}, {B::LeftLowerArm, {-40, 0, 0}},
                               {B::RightLowerArm, {-40, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Head, {0, 0, 0}}}),
                      F(0.3f, {{B::LeftUpperArm, {-135, 0, -8}}, {B::RightUpperArm, {-135, 0, 8}}, {B::LeftLowerArm, {-20, 0, 0}},
                               {B::RightLowerArm, {-20, 0, 0}}, {B::LeftHand, {-20, 0, 0}}, {B::RightHand, {-20, 0, 0}},
                               {B::Spine, {-6, 0, 0}}, {B::Head, {-15, 0, 0}}}),
                      F(0.55f, {{B::LeftUpperArm, {-40, 0, 10}}, {B::RightUpperArm, {-40, 0, -10}}, {B::LeftLowerArm, {-110, 0, 0}},
                                {B::RightLowerArm, {-110, 0, 0}}, {B::LeftHand, {0, 0, 0}}, {B::RightHand, {0, 0, 0}},
                                {B::Spine, {12, 0, 0}}, {B::Head, {5, 0, 0}}}),
                      F(1.0f, {{B::LeftUpperArm, {-35, 0, 10}}, {B::RightUpperArm, {-35, 0, -10}}, {B::LeftLowerArm, {-105, 0, 0}},
                               {B::RightLowerArm, {-105, 0, 0}}, {B::Spine, {6, 0, 0}}, {B::Head, {0, 0, 0}}})});
       }},
      {"Kick", [] {
         // The right leg winds up at 0.25 with the thigh 50 degrees back and the knee bent by 95,
         // then swings to 70 degrees forwards with the knee almost straight at kKickContact: 120
         // degrees of sweep. It follows through to 95 at 0.6. The contact frame must stay between
         // those two times. The left arm reaches forwards and out as a counterweight.
         auto clip = Make(
             "Kick", 1.2f, false,
             {F(0.0f, Join(Relaxed(), {{B::RightUpperLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}},
                                       {B::LeftLowerLeg, {0, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::RightFoot, {0, 0, 0}}})),
              F(0.25f, {{B::LeftUpperLeg, {-15, 0, 0}}, {B::LeftLowerLeg, {15, 0, 0}}, {B::RightUpperLeg, {50, 0, 0}},
                        {B::RightLowerLeg, {95, 0, 0}}, {B::LeftUpperArm, {-30, 0, -50}}, {B::RightUpperArm, {20, 0, 30}},
                        {B::Spine, {-5, 0, 0}}}),
              F(KitClips::kKickContact,
                {{B::RightUpperLeg, {-70, 0, 0}}, {B::RightLowerLeg, {5, 0, 0}}, {B::RightFoot, {20, 0, 0}},
                 {B::LeftUpperLeg, {5, 0, 0}}, {B::LeftLowerLeg, {15, 0, 0}}, {B::LeftUpperArm, {-60, 0, -60}},
                 {B::RightUpperArm, {30, 0, 40}}, {B::Spine, {-10, 0, 0}}}),
              F(0.6f, {{B::RightUpperLeg, {-95, 0, 0}}, {B::RightLowerLeg, {10, 0, 0}}, {B::Spine, {-15, 0, 0}}}),
              F(0.85f, {{B::RightUpperLeg, {-30, 0, 0}}, {B::RightLowerLeg, {30, 0, 0}}, {B::RightFoot, {0, 0, 0}},
                        {B::Spine, {-4, 0, 0}}, {B::LeftUpperArm, {-10, 0, -20}}, {B::RightUpperArm, {5, 0, 15}}}),
              F(1.0f, Join(Relaxed(), {{B::RightUpperLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}},
                                       {B::LeftLowerLeg, {0, 0, 0}}, {B::Spine, {0, 0, 0}}}))});
         // The constant that places the contact pose also places this event, so changing it moves
         // both. The receiver is found by the event's name, so the spelling must match on that
         // side.
         clip->Event(KitClips::kKickContact, "KickStartEvent");
         return clip;
       }},
      {"Tackle", [] {
         // The hips tip from 15 to 75 degrees forwards while they drop by 0.62 and move 0.4 ahead.
         // The head bends back more and more, to -45, so that the face stays up. The last frame
         // equals the first of "GetUpFront"; change both together, or the character jumps when one
         // follows the other.
         return Make("Tackle", 0.9f, false,
                     {FH(0.0f, {0, -0.08f, 0},
                         {{B::Hips, {15, 0, 0}}, {B::Spine, {15, 0, 0}}, {B::LeftUpperLeg, {-35, 0, 0}}, {B::RightUpperLeg, {-35, 0, 0}},
                          {B::LeftLowerLeg, {45, 0, 0}}, {B::RightLowerLeg, {45, 0, 0}}, {B::LeftUpperArm, {-30, 0, -20}},
                          {B::RightUpperArm, {-30, 0, 20}}, {B::LeftLowerArm, {-60, 0, 0}}, {B::RightLowerArm, {-60, 0, 0}},
                          {B::Head, {0, 0, 0}}}),
                      FH(0.35f, {0, -0.22f, 0.25f},
                         {{B::Hips, {45, 0, 0}}, {B::Spine, {20, 0, 0}}, {B::LeftUpperLeg, {-10, 0, 0}}, {B::RightUpperLeg, {25, 0, 0}},
                          {B::LeftLowerLeg, {30, 0, 0}}, {B::RightLowerLeg, {20, 0, 0}}, {B::LeftUpperArm, {-150, 0, -15}},
                          {B::RightUpperArm, {-150, 0, 15}}, {B::LeftLowerArm, {-20, 0, 0}}, {B::RightLowerArm, {-20, 0, 0}},
                          {B::Head, {-30, 0, 0}}}),
                      FH(0.65f, {0, -0.5f, 0.4f},
                         {{B::Hips, {70, 0, 0}}, {B::Spine, {10, 0, 0}}, {B::LeftUpperLeg, {-30, 0, 0}}, {B::RightUpperLeg, {-20, 0, 0}},
                          {B::LeftLowerLeg, {80, 0, 0}}, {B::RightLowerLeg, {70, 0, 0}}, {B::LeftUpperArm, {-160, 0, -20}},
                          {B::RightUpperArm, {-160, 0, 20}}, {B::Head, {-40, 0, 0}}}),
                      FH(1.0f, {0, -0.62f, 0.4f},
                         {{B::Hips, {75, 0, 0}}, {B::Spine, {8, 0, 0}}, {B::LeftUpperLeg, {-70, 0, -5}}, {B::RightUpperLeg, {-65, 0, 5}},
                          {B::LeftLowerLeg, {95, 0, 0}}, {B::RightLowerLeg, {90, 0, 0}}, {B::LeftUpperArm, {-120, 0, -30}},
                          {B::RightUpperArm, {-120, 0, 30}}, {B::LeftLowerArm, {-30, 0, 0}}, {B::RightLowerArm, {-30, 0, 0}},
                          {B::Head, {-45, 0, 0}}})});
       }},
      {"GetUpFront", [] {
         // Rises from the end of "Tackle" by way of a kneeling pose at 0.4, where the right thigh
         // is drawn up further than the left (-100 against -60). The hips travel back from z 0.4
         // to 0 as they rise, so the character ends over its starting place. The closing arm
         // angles are those of Relaxed, which "Idle" starts with.
         return Make("GetUpFront", 1.2f, false,
                     {FH(0.0f, {0, -0.62f, 0.4f},
                         {{B::Hips, {75, 0, 0}}, {B::Spine, {8, 0, 0}}, {B::LeftUpperLeg, {-70, 0, -5}}, {B::RightUpperLeg, {-65, 0, 5}},
                          {B::LeftLowerLeg, {95, 0, 0}}, {B::RightLowerLeg, {90, 0, 0}}, {B::LeftUpperArm, {-120, 0, -30}},
                          {B::RightUpperArm, {-120, 0, 30}}, {B::LeftLowerArm, {-30, 0, 0}}, {B::RightLowerArm, {-30, 0, 0}},
                          {B::Head, {-45, 0, 0}}}),
                      FH(0.4f, {0, -0.5f, 0.3f},
                         {{B::Hips, {35, 0, 0}}, {B::Spine, {20, 0, 0}}, {B::LeftUpperLeg, {-60, 0, -5}}, {B::RightUpperLeg, {-100, 0, 5}},
                          {B::LeftLowerLeg, {110, 0, 0}}, {B::RightLowerLeg, {100, 0, 0}}, {B::LeftUpperArm, {-60, 0, -15}},
                          {B::RightUpperArm, {-20, 0, 15}}, {B::LeftLowerArm, {-20, 0, 0}}, {B::RightLowerArm, {-30, 0, 0}},
                          {B::Head, {-10, 0, 0}}}),
                      FH(0.75f, {0, -0.15f, 0.12f},
                         {{B::Hips, {15, 0, 0}}, {B::Spine, {10, 0, 0}}, {B::LeftUpperLeg, {-25, 0, 0}}, {B::RightUpperLeg, {-40, 0, 0}},
                          {B::LeftLowerLeg, {40, 0, 0}}, {B::RightLowerLeg, {50, 0, 0}}, {B::LeftUpperArm, {-10, 0, -10}},
                          {B::RightUpperArm, {-10, 0, 10}}, {B::Head, {0, 0, 0}}}),
                      FH(1.0f, {0, 0, 0},
                         {{B::Hips, {0, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}}, {B::RightUpperLeg, {0, 0, 0}},
                          {B::LeftLowerLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}, {B::LeftUpperArm, {0, 0, -3}},
                          {B::RightUpperArm, {0, 0, 3}}, {B::LeftLowerArm, {-12, 0, 0}}, {B::RightLowerArm, {-12, 0, 0}},
                          {B::Head, {0, 0, 0}}})});
       }},
      {"Fall", [] {
         // A fall onto the back: the spine arches and the arms fly up at 0.25, then the hips tip
         // to -50 at 0.55 and to -88 at the end, at the offset kSupine. The clip does not loop.
         // Its last frame equals the first of "GetUp", so the two must be changed together.
         return Make("Fall", 1.0f, false,
                     {FH(0.0f, {0, 0, 0},
                         Join(Relaxed(), {{B::Hips, {0, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Head, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}},
                                          {B::RightUpperLeg, {0, 0, 0}}, {B::LeftLowerLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}})),
                      FH(0.25f, {0, -0.08f, -0.1f},
                         {{B::Spine, {-20, 0, 0}}, {B::Head, {15, 0, 0}}, {B::LeftUpperArm, {-100, 0, -40}},
                          {B::RightUpperArm, {-100, 0, 40}}, {B::LeftLowerArm, {-30, 0, 0}}, {B::RightLowerArm, {-30, 0, 0}},
                          {B::LeftUpperLeg, {-15, 0, 0}}, {B::LeftLowerLeg, {20, 0, 0}}}),
                      FH(0.55f, {0, -0.5f, -0.3f},
                         {{B::Hips, {-50, 0, 0}}, {B::Spine, {-5, 0, 0}}, {B::LeftUpperLeg, {-45, 0, 0}}, {B::RightUpperLeg, {-30, 0, 0}},
                          {B::LeftLowerLeg, {35, 0, 0}}, {B::RightLowerLeg, {25, 0, 0}}, {B::LeftUpperArm, {-60, 0, -60}},
                          {B::RightUpperArm, {-60, 0, 60}}}),
                      FH(1.0f, kSupine,
                         {{B::Hips, {-88, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Head, {10, 0, 0}}, {B::LeftUpperLeg, {-8, 0, -8}},
                          {B::RightUpperLeg, {-12, 0, 8}}, {B::LeftLowerLeg, {12, 0, 0}}, {B::RightLowerLeg, {20, 0, 0}},
                          {B::LeftUpperArm, {0, 0, -70}}, {B::RightUpperArm, {0, 0, 70}}, {B::LeftLowerArm, {-20, 0, 0}},
                          {B::RightLowerArm, {-20, 0, 0}}})});
       }},
      {"GetUp", [] {
         // From the back to standing in 1.6 seconds: sitting up at 0.35 with the arms behind for
         // support, a deep squat at 0.65 with the knees bent by 120 to 125, then upright. The hips
         // tilt from -88 through -15 and 15 to 0, and hardly rise before the squat: -0.82, then
         // -0.8, then -0.45.
         return Make("GetUp", 1.6f, false,
                     {FH(0.0f, kSupine,
                         {{B::Hips, {-88, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Head, {10, 0, 0}}, {B::LeftUpperLeg, {-8, 0, -8}},
                          {B::RightUpperLeg, {-12, 0, 8}}, {B::LeftLowerLeg, {12, 0, 0}}, {B::RightLowerLeg, {20, 0, 0}},
                          {B::LeftUpperArm, {0, 0, -70}}, {B::RightUpperArm, {0, 0, 70}}, {B::LeftLowerArm, {-20, 0, 0}},
                          {B::RightLowerArm, {-20, 0, 0}}}),
                      FH(0.35f, {0, -0.8f, -0.3f},
                         {{B::Hips, {-15, 0, 0}}, {B::Spine, {35, 0, 0}}, {B::Head, {10, 0, 0}}, {B::LeftUpperLeg, {-80, 0, -5}},
                          {B::RightUpperLeg, {-85, 0, 5}}, {B::LeftLowerLeg, {40, 0, 0}}, {B::RightLowerLeg, {60, 0, 0}},
                          {B::LeftUpperArm, {30, 0, -20}}, {B::RightUpperArm, {30, 0, 20}}, {B::LeftLowerArm, {-5, 0, 0}},
                          {B::RightLowerArm, {-5, 0, 0}}}),
                      FH(0.65f, {0, -0.45f, -0.15f},
                         {{B::Hips, {15, 0, 0}}, {B::Spine, {25, 0, 0}}, {B::Head, {-5, 0, 0}}, {B::LeftUpperLeg, {-95, 0, -5}},
                          {B::RightUpperLeg, {-100, 0, 5}}, {B::LeftLowerLeg, {120, 0, 0}}, {B::RightLowerLeg, {125, 0, 0}},
                          {B::LeftUpperArm, {-50, 0, -15}}, {B::RightUpperArm, {-50, 0, 15}}, {B::LeftLowerArm, {-30, 0, 0}},
                          {B::RightLowerArm, {-30, 0, 0}}}),
                      FH(1.0f, {0, 0, 0},
                         Join(Relaxed(), {{B::Hips, {0, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Head, {0, 0, 0}}, {B::LeftUpperLeg, {0, 0, 0}},
                                          {B::RightUpperLeg, {0, 0, 0}}, {B::LeftLowerLeg, {0, 0, 0}}, {B::RightLowerLeg, {0, 0, 0}}}))});
       }},
      {"Celebrate", [] {
         // A jump on the spot once a second: the crouch at 0 lowers the hips by 0.1, and the leap
         // at 0.5 lifts them to 0.16. The arms go up sideways, so their angles are in z with
         // opposite signs: -140 to -170 on the left, 140 to 170 on the right.
         return Make("Celebrate", 1.0f, true,
                     {FH(0.0f, {0, -0.1f, 0},
                         {{B::LeftUpperLeg, {-25, 0, 0}}, {B::RightUpperLeg, {-25, 0, 0}}, {B::LeftLowerLeg, {45, 0, 0}},
                          {B::RightLowerLeg, {45, 0, 0}}, {B::Spine, {10, 0, 0}}, {B::LeftUpperArm, {0, 0, -140}},
                          {B::RightUpperArm, {0, 0, 140}}, {B::LeftLowerArm, {-60, 0, 0}}, {B::RightLowerArm, {-60, 0, 0}},
                          {B::Head, {0, 0, 0}}}),
                      FH(0.5f, {0, 0.16f, 0},
                         {{B::LeftUpperLeg, {-5, 0, 0}}, {B::RightUpperLeg, {5, 0, 0}}, {B::LeftLowerLeg, {15, 0, 0}},
                          {B::RightLowerLeg, {20, 0, 0}}, {B::Spine, {-8, 0, 0}}, {B::LeftUpperArm, {0, 0, -170}},
                          {B::RightUpperArm, {0, 0, 170}}, {B::LeftLowerArm, {-10, 0, 0}}, {B::RightLowerArm, {-10, 0, 0}},
                          {B::Head, {-15, 0, 0}}})});
       }},
      {"Cheer", [] {
         // The arms take turns: the arm pose at 0.5 is the one at 0 with the sides swapped. Mirror
         // would not do for the whole frame, because the knees and spine differ as well, bending
         // more in the second frame as the hips dip by 0.04.
         return Make("Cheer", 0.8f, true,
                     {FH(0.0f, {0, 0, 0},
                         {{B::LeftUpperArm, {-10, 0, -150}}, {B::RightUpperArm, {-30, 0, 110}}, {B::LeftLowerArm, {-20, 0, 0}},
                          {B::RightLowerArm, {-60, 0, 0}}, {B::Spine, {-4, 0, 0}}, {B::Head, {-8, -10, 0}},
                          {B::LeftLowerLeg, {5, 0, 0}}, {B::RightLowerLeg, {5, 0, 0}}}),
                      FH(0.5f, {0, -0.04f, 0},
                         {{B::LeftUpperArm, {-30, 0, -110}}, {B::RightUpperArm, {-10, 0, 150}}, {B::LeftLowerArm, {-60, 0, 0}},
                          {B::RightLowerArm, {-20, 0, 0}}, {B::Spine, {2, 0, 0}}, {B::Head, {-8, 10, 0}},
                          {B::LeftLowerLeg, {20, 0, 0}}, {B::RightLowerLeg, {20, 0, 0}}})});
       }},
      {"Lift", [] {
         // The arm pose is shared by both frames, so the arms hold still against the trunk while
         // the legs do the work.
         std::vector<K> bar = {{B::LeftUpperArm, {-90, -15, -78}}, {B::RightUpperArm, {-90, 15, 78}},
                               {B::LeftLowerArm, {-115, 0, 0}}, {B::RightLowerArm, {-115, 0, 0}}};
         // A squat that takes two seconds. At the bottom the hips are 0.4 lower and 0.14 further
         // back, with the trunk tilted forwards to balance that.
         return Make("Lift", 2.0f, true,
                     {FH(0.0f, {0, 0, 0},
                         Join(bar, {{B::LeftUpperLeg, {0, 0, -4}}, {B::RightUpperLeg, {0, 0, 4}}, {B::LeftLowerLeg, {0, 0, 0}},
                                    {B::RightLowerLeg, {0, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Hips, {0, 0, 0}},
                                    {B::LeftFoot, {0, 0, 0}}, {B::RightFoot, {0, 0, 0}}})),
                      FH(0.5f, {0, -0.4f, -0.14f},
                         Join(bar, {{B::LeftUpperLeg, {-95, 0, -12}}, {B::RightUpperLeg, {-95, 0, 12}}, {B::LeftLowerLeg, {110, 0, 0}},
                                    {B::RightLowerLeg, {110, 0, 0}}, {B::Spine, {15, 0, 0}}, {B::Hips, {25, 0, 0}},
                                    {B::LeftFoot, {-15, 0, 0}}, {B::RightFoot, {-15, 0, 0}}}))});
       }},
      {"BenchPress", [] {
         // Everything but the arms is shared, so the body lies still. With the hips at -90, a
         // thigh at 75 and a knee at 15 add up to about 0: the lower legs stand upright beside the
         // bench.
         std::vector<K> lying = {{B::Hips, {-90, 0, 0}}, {B::LeftUpperLeg, {75, 0, -12}}, {B::RightUpperLeg, {75, 0, 12}},
                                 {B::LeftLowerLeg, {15, 0, 0}}, {B::RightLowerLeg, {15, 0, 0}}, {B::LeftFoot, {-60, 0, 0}},
                                 {B::RightFoot, {-60, 0, 0}}, {B::Head, {5, 0, 0}}};
         // The loop starts with the arms stretched. On a body lying on its back, an upper arm at
         // -90 points straight up; at 0.5 it is lowered to the side and the elbow is bent by 95.
         // The hips offset is the same in both frames and sets the height of the bench.
         return Make("BenchPress", 2.0f, true,
                     {FH(0.0f, {0, -0.42f, -0.05f},
                         Join(lying, {{B::LeftUpperArm, {-90, 0, -8}}, {B::RightUpperArm, {-90, 0, 8}}, {B::LeftLowerArm, {-5, 0, 0}},
                                      {B::RightLowerArm, {-5, 0, 0}}})),
                      FH(0.5f, {0, -0.42f, -0.05f},
                         Join(lying, {{B::LeftUpperArm, {-15, 0, -70}}, {B::RightUpperArm, {-15, 0, 70}}, {B::LeftLowerArm, {-95, 0, 0}},
                                      {B::RightLowerArm, {-95, 0, 0}}}))});
       }},
      {"PushUp", [] {
         // Hips at 90 put the body face down and the zero thighs keep it in one line. The head is
         // bent back by 35 to look ahead.
         std::vector<K> prone = {{B::Hips, {90, 0, 0}}, {B::LeftFoot, {40, 0, 0}}, {B::RightFoot, {40, 0, 0}}, {B::Head, {-35, 0, 0}},
                                 {B::LeftUpperLeg, {0, 0, 0}}, {B::RightUpperLeg, {0, 0, 0}}};
         // The arms and the height of the hips have to change together: at -0.6 the arms are
         // straight, at -0.78 the elbows are bent by 100. Altering one without the other moves the
         // hands off the ground.
         return Make("PushUp", 1.2f, true,
                     {FH(0.0f, {0, -0.6f, 0},
                         Join(prone, {{B::LeftUpperArm, {-90, 0, -8}}, {B::RightUpperArm, {-90, 0, 8}}, {B::LeftLowerArm, {0, 0, 0}},
                                      {B::RightLowerArm, {0, 0, 0}}, {B::Spine, {0, 0, 0}}})),
                      FH(0.5f, {0, -0.78f, 0},
                         Join(prone, {{B::LeftUpperArm, {-20, 0, -45}}, {B::RightUpperArm, {-20, 0, 45}}, {B::LeftLowerArm, {-100, 0, 0}},
                                      {B::RightLowerArm, {-100, 0, 0}}, {B::Spine, {-3, 0, 0}}}))});
       }},
      {"SitUp", [] {
         // Knees drawn up and forearms folded in, the same in both frames; the trunk does the
         // moving.
         std::vector<K> legs = {{B::LeftUpperLeg, {-55, 0, -6}}, {B::RightUpperLeg, {-55, 0, 6}}, {B::LeftLowerLeg, {110, 0, 0}},
                                {B::RightLowerLeg, {110, 0, 0}}, {B::LeftUpperArm, {-60, 0, 35}}, {B::RightUpperArm, {-60, 0, -35}},
                                {B::LeftLowerArm, {-120, 0, 0}}, {B::RightLowerArm, {-120, 0, 0}}};
         // The lift is shared out along the trunk. Lying, hips, spine and chest add up to -90; at
         // 0.5 they are -60, 35 and 25, which add up to 0, so the chest is upright. The hips stay
         // at one spot on the ground.
         return Make("SitUp", 1.4f, true,
                     {FH(0.0f, {0, -0.84f, -0.3f}, Join(legs, {{B::Hips, {-90, 0, 0}}, {B::Spine, {0, 0, 0}}, {B::Chest, {0, 0, 0}},
                                                              {B::Head, {10, 0, 0}}})),
                      FH(0.5f, {0, -0.84f, -0.3f}, Join(legs, {{B::Hips, {-60, 0, 0}}, {B::Spine, {35, 0, 0}}, {B::Chest, {25, 0, 0}},
                                                              {B::Head, {20, 0, 0}}}))});
       }},
      {"Dance", [] {
         // Weight to one side: the hips shift by 0.06 and tilt by 8 degrees, the spine leans
         // against them by 10, and one arm is up while the other is bent.
         Frame a = FH(0.0f, {0.06f, -0.03f, 0},
                      {{B::Hips, {0, 10, 8}}, {B::Spine, {0, -8, -10}}, {B::LeftUpperLeg, {-10, 0, -18}}, {B::RightUpperLeg, {0, 0, 5}},
                       {B::LeftLowerLeg, {20, 0, 0}}, {B::RightLowerLeg, {5, 0, 0}}, {B::LeftUpperArm, {-20, 0, -150}},
                       {B::RightUpperArm, {-40, 0, 40}}, {B::LeftLowerArm, {-20, 0, 0}}, {B::RightLowerArm, {-90, 0, 0}},
                       {B::Head, {0, 10, 8}}});
         // The pose in between is the same on both sides, so its mirrored copy at 0.75 looks just
         // like it. It keys the same bones as the first pose, which brings the tilt back to the
         // middle.
         Frame b = FH(0.25f, {0, 0.02f, 0},
                      {{B::Hips, {0, 0, 0}}, {B::Spine, {5, 0, 0}}, {B::LeftUpperLeg, {-20, 0, 0}}, {B::RightUpperLeg, {-20, 0, 0}},
                       {B::LeftLowerLeg, {30, 0, 0}}, {B::RightLowerLeg, {30, 0, 0}}, {B::LeftUpperArm, {-90, 0, -60}},
                       {B::RightUpperArm, {-90, 0, 60}}, {B::LeftLowerArm, {-70, 0, 0}}, {B::RightLowerArm, {-70, 0, 0}},
                       {B::Head, {5, 0, 0}}});
         // Sways to one side and then to the other, with a pose every 0.5 seconds of the
         // two-second loop.
         return Make("Dance", 2.0f, true, {a, b, Mirror(a, 0.5f), Mirror(b, 0.75f)});
       }},
      {"Sit", [] {
         // Thigh -88 and knee 88 cancel out, so the lower legs stand upright. The upper arms turn
         // slightly inwards (z 8 on the left), with the hands over the thighs.
         std::vector<K> seat = {{B::LeftUpperLeg, {-88, 0, -6}}, {B::RightUpperLeg, {-88, 0, 6}}, {B::LeftLowerLeg, {88, 0, 0}},
                                {B::RightLowerLeg, {88, 0, 0}}, {B::LeftUpperArm, {-35, 0, 8}}, {B::RightUpperArm, {-35, 0, -8}},
                                {B::LeftLowerArm, {-45, 0, 0}}, {B::RightLowerArm, {-45, 0, 0}}};
         // The hips offset of -0.46 is the height of the seat, measured from standing. Only small
         // movements run on top: the hips sink by 0.005, and the head nods and turns by 8 degrees
         // and back.
         return Make("Sit", 3.0f, true,
                     {FH(0.0f, {0, -0.46f, -0.08f}, Join(seat, {{B::Spine, {4, 0, 0}}, {B::Head, {0, 0, 0}}})),
                      FH(0.5f, {0, -0.465f, -0.08f}, Join(seat, {{B::Spine, {6, 0, 0}}, {B::Head, {4, 8, 0}}}))});
       }},
      {"Disappointed", [] {
         // Hands to the head: the upper arms are raised by about 150 degrees and the elbows are
         // bent by 110. The lowered head swings from 15 degrees left to 15 right in one second and
         // back in the next. No legs or hips are keyed.
         return Make("Disappointed", 2.0f, true,
                     {F(0.0f, {{B::Head, {25, -15, 0}}, {B::Spine, {12, 0, 0}}, {B::Chest, {8, 0, 0}}, {B::LeftUpperArm, {-150, 0, -40}},
                               {B::RightUpperArm, {-150, 0, 40}}, {B::LeftLowerArm, {-110, 0, 0}}, {B::RightLowerArm, {-110, 0, 0}},
                               {B::LeftShoulder, {0, 0, 4}}, {B::RightShoulder, {0, 0, -4}}}),
                      F(0.5f, {{B::Head, {28, 15, 0}}, {B::Spine, {14, 0, 0}}, {B::Chest, {10, 0, 0}}, {B::LeftUpperArm, {-145, 0, -42}},
                               {B::RightUpperArm, {-145, 0, 42}}, {B::LeftLowerArm, {-112, 0, 0}}, {B::RightLowerArm, {-112, 0, 0}},
                               {B::LeftShoulder, {0, 0, 6}}, {B::RightShoulder, {0, 0, -6}}})});
       }},
      {"Clap", [] {
         // The hands meet at 0.5, that is after 0.3 seconds: the upper arms turn from 25 degrees
         // outwards to 5 inwards while the forearms lose their 30 degree turn. One loop is one
         // clap, so an exit time given in plays counts claps.
         return Make("Clap", 0.6f, true,
                     {F(0.0f, {{B::LeftUpperArm, {-45, 0, -25}}, {B::RightUpperArm, {-45, 0, 25}}, {B::LeftLowerArm, {-80, -30, 0}},
                               {B::RightLowerArm, {-80, 30, 0}}, {B::Head, {0, 0, 0}}}),
                      F(0.5f, {{B::LeftUpperArm, {-50, 0, 5}}, {B::RightUpperArm, {-50, 0, -5}}, {B::LeftLowerArm, {-70, 0, 0}},
                               {B::RightLowerArm, {-70, 0, 0}}, {B::Head, {-5, 0, 0}}})});
       }},
  };
  return builders;
}

}  // namespace

// Returns the same clip object on each call for a known name, and null for an unknown one, which
// callers must check. The clip is const because all users share it.
std::shared_ptr<const AnimationClip> KitClips::Get(const std::string& name) {
  // Keeps a reference to each clip it has built, so clips live until the program ends even when no
  // controller uses them. There is no lock around the map, so calls must come one at a time.
  static std::map<std::string, std::shared_ptr<const AnimationClip>> built;
  auto hit = built.find(name);
  if (hit != built.end()) return hit->second;
  const auto& b = Builders();
  auto it = b.find(name);
  // Unknown names are not remembered, so asking again searches both maps again.
  if (it == b.end()) return nullptr;
  std::shared_ptr<const AnimationClip> clip = it->second();
  built.emplace(name, clip);
  return clip;
}

// A second list of the names in Builders, kept by hand. Add a new clip in both places: a name
// missing here can still be fetched but is not listed, and a name found only here makes Get return
// null.
const std::vector<std::string>& KitClips::Names() {
  static const std::vector<std::string> names = {"Idle",     "Walk",  "Run",        "Sprint", "Throw",  "Catch",       "Kick",
                                                 "Tackle",   "Fall",  "GetUp",      "GetUpFront", "Celebrate", "Cheer", "Lift",
                                                 "BenchPress", "PushUp", "SitUp", "Dance", "Sit", "Disappointed", "Clap"};
  return names;
}

}  // namespace content::kit
