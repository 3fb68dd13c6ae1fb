/*
 * Turns a prop's name into a low-poly mesh made in code from boxes, cylinders, balls and panels.
 * Get looks the name up in the table from Makers, runs the painter function stored there on a
 * fresh MeshBuilder, and keeps the result so that later calls share it. The table also holds a tag
 * for the second sub-mesh. Get takes the number of sub-meshes from it and Materials the list of
 * materials, so the two agree as long as the tag matches what the painter emits. Painters work
 * through the builder's current state: colour and sub-mesh are set first and hold for the shapes
 * that follow.
 */
#include "content/kit/props/PropMeshes.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/kit/models/BodyTube.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/MeshBuilder.h"
#include "engine/math/Mathf.h"

namespace content::kit {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using MeshPtr = std::shared_ptr<engine::Mesh>;

namespace {

// Splits a 0xRRGGBB number into channels from 0 to 1, with alpha fixed at 1. For 0x8A9099 the red
// byte is 0x8A = 138, which gives 138 / 255 = 0.54.
Color Rgb(unsigned v) {
  return Color(static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
               static_cast<float>(v & 0xff) / 255.0f, 1.0f);
}

const Color kSteel = Rgb(0x8A9099), kDark = Rgb(0x2A2D33), kBlack = Rgb(0x16171A), kWhite = Rgb(0xF2F2EE),
            kWood = Rgb(0x9A6A3E), kRubber = Rgb(0x3A3D44), kGoal = Rgb(0xFFD23A), kLeather = Rgb(0x7A4022),
            kLight = Rgb(0xFFF4C8), kGold = Rgb(0xFFC83A);

// Sets the colour for the shapes added after it, until the next call, so it has to come before the
// shapes it is meant for. The texture coordinate stays at one fixed point because the colour is
// carried by the vertices.
void P(MeshBuilder& b, Color c) { b.SetPaint({0.5f, 0.5f}, c); }

// Lays nine rings along z from -0.14 to 0.14 and skins them as one tube in five colour bands, then
// puts the laces on top. The origin is the middle of the ball, not its underside.
void Football(MeshBuilder& b) {
  BodyTube t;
  t.sides = 10;
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    // The power below 1 makes the ball fuller than a plain sine: at u = 0.25 the radius is 0.066
    // instead of 0.060. fabs matters at u = 1, where rounded pi can make the sine slightly
    // negative, and a negative base with a fractional power gives NaN.
    float r = 0.085f * std::pow(std::fabs(std::sin(engine::Mathf::PI * u)), 0.75f);
    TubeRing ring;
    ring.centre = {0, 0, -0.14f + 0.28f * u};
    // The sine is about zero at both tips, so a floor of 4 mm keeps the end rings from shrinking
    // to a point.
    ring.rx = ring.rz = std::max(r, 0.004f);
    ring.side = Vector3::right();
    ring.front = Vector3::up();
    t.rings.push_back(ring);
  }
  auto plain = BodyTube::Plain({0.5f, 0.5f});
  // The five bands meet end to end and cover ring positions 0 to 8, the first and last of the nine
  // rings. White lies at 1.6 to 2.0 and, mirrored, at 6.0 to 6.4. A change to n needs new limits
  // here.
  t.Emit(b, 0, 1.6f, 0, plain, true, false, 1.0f, 0.0f, kLeather);
  t.Emit(b, 1.6f, 2.0f, 0, plain, false, false, 1.0f, 0.0f, kWhite);
  t.Emit(b, 2.0f, 6.0f, 0, plain, false, false, 1.0f, 0.0f, kLeather);
  t.Emit(b, 6.0f, 6.4f, 0, plain, false, false, 1.0f, 0.0f, kWhite);
  t.Emit(b, 6.4f, 8.0f, 0, plain, false, true, 1.0f, 0.0f, kLeather);
  P(b, kWhite);
  b.Box({0, 0.085f, 0}, {0.012f, 0.008f, 0.1f});
  // Four cross laces at z = -0.036, -0.012, 0.012 and 0.036, even about the middle. Their height
  // follows the largest ring radius, 0.085, so they lie on the skin.
  for (int i = 0; i < 4; ++i) b.Box({0, 0.086f, -0.036f + 0.024f * static_cast<float>(i)}, {0.04f, 0.008f, 0.008f});
}

// The crossbar and uprights stand in the plane z = 0 and the foot is 1.8 behind it. StadiumBuilder
// relies on this: it puts the origin on the end line and turns the goal at +z by 180 degrees, so
// both feet stand outside the field.
void GoalPost(MeshBuilder& b) {
  P(b, kGoal);
  // A post behind the end line, a neck reaching forward, a crossbar and two uprights.
  // A little thicker than life, so they read on a phone screen.
  b.Cylinder({0, 0, -1.8f}, {0, 3.05f, -1.8f}, 0.16f, 0.14f, 8);
  b.Cylinder({0, 3.05f, -1.8f}, {0, 3.05f, 0}, 0.12f, 0.12f, 8);
  b.Cylinder({-2.82f, 3.05f, 0}, {2.82f, 3.05f, 0}, 0.11f, 0.11f, 8);
  for (float x : {-2.82f, 2.82f}) b.Cylinder({x, 3.05f, 0}, {x, 9.5f, 0}, 0.09f, 0.08f, 8);
  P(b, Rgb(0xF04020));
  for (float x : {-2.82f, 2.82f}) b.Box({x, 9.6f, 0}, {0.02f, 0.5f, 0.2f});
  P(b, kWhite);
  // A sleeve round the lowest 1.8 m of the post. Its radius of 0.24 must stay above the post's
  // 0.16 or it would vanish inside.
  b.Cylinder({0, 0, -1.8f}, {0, 1.8f, -1.8f}, 0.24f, 0.24f, 8);
}

void Bench(MeshBuilder& b, bool rack) {
  P(b, Rgb(0x9C1F2A));
  b.Box({0, 0.45f, 0}, {0.3f, 0.09f, 1.2f});
  P(b, kDark);
  for (float z : {-0.5f, 0.5f}) {
    b.Box({0, 0.2f, z}, {0.08f, 0.4f, 0.08f});
    b.Box({0, 0.02f, z}, {0.5f, 0.04f, 0.08f});
  }
  b.Box({0, 0.3f, 0}, {0.08f, 0.06f, 1.0f});
  // The plain bench ends here; the bench press goes on to add uprights, feet and bar hooks at the
  // -z end.
  if (!rack) return;
  P(b, kSteel);
  for (float x : {-0.55f, 0.55f}) {
    b.Box({x, 0.6f, -0.55f}, {0.06f, 1.2f, 0.06f});
    b.Box({x, 0.02f, -0.55f}, {0.1f, 0.04f, 0.5f});
    b.Box({x, 1.05f, -0.5f}, {0.05f, 0.05f, 0.12f});
  }
  b.Box({0, 0.02f, -0.55f}, {1.1f, 0.04f, 0.08f});
}

// Draws a disc 5 cm thick across the x axis, with a steel hub 6 cm long that shows 5 mm on either
// side. It leaves the paint on steel, so a caller must set its own colour before its next shape.
void Plate(MeshBuilder& b, Vector3 at, float radius, Color c) {
  P(b, c);
  b.Cylinder(at - Vector3(0.025f, 0, 0), at + Vector3(0.025f, 0, 0), radius, radius, 12);
  P(b, kSteel);
  b.Cylinder(at - Vector3(0.03f, 0, 0), at + Vector3(0.03f, 0, 0), 0.04f, 0.04f, 8);
}

void Barbell(MeshBuilder& b) {
  P(b, kSteel);
  b.Cylinder({-1.0f, 0, 0}, {1.0f, 0, 0}, 0.016f, 0.016f, 6);
  // The sign s mirrors one set of positions to both ends. The big plate fills 0.595 to 0.645 and
  // the small one 0.655 to 0.705, so their discs stay 1 cm apart, with the collar inside them at
  // 0.56 to 0.58.
  for (float s : {-1.0f, 1.0f}) {
    Plate(b, {0.62f * s, 0, 0}, 0.225f, Rgb(0x1C4FC4));
    Plate(b, {0.68f * s, 0, 0}, 0.17f, Rgb(0xD8342C));
    P(b, kSteel);
    b.Cylinder({0.56f * s, 0, 0}, {0.58f * s, 0, 0}, 0.03f, 0.03f, 6);
  }
}

// Only the length and the heads grow with size; the grip keeps its thickness. At size 1 the heads
// reach from 0.1 to 0.16 on each side, 0.32 from end to end.
void Dumbbell(MeshBuilder& b, Vector3 at, float size) {
  P(b, kSteel);
  b.Cylinder(at - Vector3(0.1f * size, 0, 0), at + Vector3(0.1f * size, 0, 0), 0.016f, 0.016f, 6);
  P(b, kBlack);
  for (float s : {-1.0f, 1.0f}) {
    b.Cylinder(at + Vector3(0.1f * size * s, 0, 0), at + Vector3(0.16f * size * s, 0, 0), 0.06f * size, 0.06f * size, 6);
  }
}

void Treadmill(MeshBuilder& b) {
  P(b, kDark);
  b.Box({0, 0.1f, 0}, {0.75f, 0.2f, 1.8f});
  P(b, kBlack);
  // The deck's top is at 0.2 and the belt's at 0.215, so the belt shows above it instead of
  // sharing a surface.
  b.Box({0, 0.205f, 0.05f}, {0.55f, 0.02f, 1.6f});
  P(b, kSteel);
  for (float x : {-0.33f, 0.33f}) {
    b.Box({x, 0.7f, 0.8f}, {0.05f, 1.2f, 0.06f});
    b.Box({x, 1.05f, 0.55f}, {0.04f, 0.04f, 0.5f});
  }
  P(b, Rgb(0x3A8FD8));
  b.Box({0, 1.3f, 0.82f}, {0.7f, 0.25f, 0.1f}, Quaternion::Euler(-30, 0, 0));
}

void SquatRack(MeshBuilder& b) {
  P(b, kSteel);
  for (float x : {-0.6f, 0.6f}) {
    for (float z : {-0.4f, 0.4f}) b.Box({x, 1.1f, z}, {0.07f, 2.2f, 0.07f});
    b.Box({x, 2.2f, 0}, {0.07f, 0.07f, 0.87f});
    b.Box({x, 0.03f, 0}, {0.1f, 0.06f, 1.0f});
    b.Box({x, 1.35f, -0.32f}, {0.06f, 0.06f, 0.16f});
  }
  // The sides are joined at the top of the -z uprights alone, which leaves the +z side open. The
  // width of 1.27 is the 1.2 between upright centres plus one upright's 0.07, so the ends are
  // flush.
  b.Box({0, 2.2f, -0.4f}, {1.27f, 0.07f, 0.07f});
}

void Lockers(MeshBuilder& b) {
  for (int i = 0; i < 5; ++i) {
    float x = -1.2f + 0.6f * static_cast<float>(i);
    P(b, Rgb(0x5E6B78));
    b.Box({x, 1.0f, 0}, {0.58f, 2.0f, 0.5f});
    P(b, Rgb(0x2F3A45));
    // The front is built in layers, each standing out further than the last: body at z = 0.25,
    // door at 0.257, slots at 0.265, handle at 0.272. Faces at equal depth would flicker against
    // each other.
    b.Box({x, 1.0f, 0.252f}, {0.52f, 1.9f, 0.01f});
    P(b, kSteel);
    b.Box({x + 0.2f, 1.05f, 0.262f}, {0.03f, 0.15f, 0.02f});
    for (int v = 0; v < 3; ++v) {
      P(b, kBlack);
      b.Box({x, 1.75f - 0.05f * static_cast<float>(v), 0.26f}, {0.3f, 0.015f, 0.01f});
    }
  }
  P(b, Rgb(0x4A5560));
  b.Box({0, 2.05f, 0}, {3.0f, 0.1f, 0.52f});
}

void LockerBench(MeshBuilder& b) {
  P(b, kWood);
  b.Box({0, 0.45f, 0}, {2.4f, 0.06f, 0.38f});
  P(b, kSteel);
  for (float x : {-1.0f, 1.0f}) b.Box({x, 0.21f, 0}, {0.06f, 0.42f, 0.3f});
}

void Bed(MeshBuilder& b) {
  P(b, kSteel);
  for (float x : {-0.42f, 0.42f}) {
    for (float z : {-0.95f, 0.95f}) b.Box({x, 0.3f, z}, {0.05f, 0.6f, 0.05f});
  }
  b.Box({0, 0.45f, 0}, {0.9f, 0.06f, 2.0f});
  P(b, kWhite);
  b.Box({0, 0.55f, 0}, {0.86f, 0.14f, 1.96f});
  P(b, Rgb(0x6FB2E0));
  // The blanket is 2 cm wider than the mattress and sinks 1 cm into it, so it hangs over the sides
  // without a gap. It ends at z = -0.4, leaving the -z end free for the pillow.
  b.Box({0, 0.63f, 0.25f}, {0.88f, 0.04f, 1.3f});
  P(b, kWhite);
  b.Box({0, 0.66f, -0.8f}, {0.6f, 0.1f, 0.3f});
  P(b, kSteel);
  b.Box({0, 0.85f, -1.0f}, {0.9f, 0.6f, 0.04f});
}

void Mirror(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, Rgb(0xC9A46A));
  b.Box({0, 1.3f, 0}, {0.8f, 1.6f, 0.05f});
  // The pane is a separate sub-mesh to get its own material. Makers tags this prop Light, not
  // Glass, so the pane is drawn with the light material.
  b.SetSubmesh(1);
  P(b, Rgb(0xCFE6F5));
  // Panel takes half-extents where Box takes full sizes: 0.34 by 0.74 makes a pane of 0.68 by 1.48
  // in the 0.8 by 1.6 frame. It lies 5 mm in front of the frame's face at z = 0.025.
  b.Panel({0, 1.3f, 0.03f}, {0.34f, 0, 0}, {0, 0.74f, 0});
}

void Shower(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kWhite);
  b.Box({0, 0.05f, 0}, {1.0f, 0.1f, 1.0f});
  P(b, kSteel);
  b.Cylinder({0, 0.1f, -0.48f}, {0, 2.1f, -0.48f}, 0.015f, 0.015f, 6);
  b.Cylinder({0, 2.1f, -0.48f}, {0, 2.1f, -0.2f}, 0.015f, 0.015f, 6);
  b.Cylinder({0, 2.08f, -0.2f}, {0, 2.02f, -0.2f}, 0.09f, 0.06f, 8);
  b.Box({-0.5f, 1.05f, 0}, {0.03f, 2.0f, 0.03f});
  b.Box({0.5f, 1.05f, 0.5f}, {0.03f, 2.0f, 0.03f});
  b.SetSubmesh(1);
  P(b, Color::white());
  // The panes close the +x and +z sides. With a half-height of 0.95 about y = 1.05 they run from
  // the tray's top at 0.1 up to 2.0.
  b.Panel({0.5f, 1.05f, 0}, {0, 0, 0.48f}, {0, 0.95f, 0}, true);
  b.Panel({0, 1.05f, 0.5f}, {0.48f, 0, 0}, {0, 0.95f, 0}, true);
}

void Towels(MeshBuilder& b) {
  const Color colors[] = {kWhite, Rgb(0x6FB2E0), kWhite, Rgb(0xF0A23A)};
  for (int i = 0; i < 4; ++i) {
    P(b, colors[i]);
    // Layers are 0.07 apart but 0.065 thick, so a thin gap separates the towels, and every second
    // one is 1 cm narrower to keep the edges from lining up.
    b.Box({0, 0.035f + 0.07f * static_cast<float>(i), 0}, {0.42f - 0.01f * static_cast<float>(i % 2), 0.065f, 0.3f});
  }
}

void TowelRail(MeshBuilder& b) {
  P(b, kSteel);
  b.Cylinder({-0.35f, 1.3f, 0}, {0.35f, 1.3f, 0}, 0.012f, 0.012f, 6);
  // The brackets reach back to z = -0.06, so the wall belongs 6 cm behind the origin.
  for (float x : {-0.35f, 0.35f}) b.Box({x, 1.3f, -0.03f}, {0.03f, 0.05f, 0.06f});
  P(b, Rgb(0x6FB2E0));
  b.Box({0, 1.05f, 0.02f}, {0.5f, 0.5f, 0.02f});
  b.Box({0, 1.3f, 0}, {0.5f, 0.04f, 0.05f});
}

void Cabinet(MeshBuilder& b) {
  P(b, kWhite);
  b.Box({0, 0.45f, 0}, {0.8f, 0.9f, 0.45f});
  P(b, Rgb(0xD8DCE0));
  for (float x : {-0.2f, 0.2f}) b.Box({x, 0.45f, 0.228f}, {0.37f, 0.84f, 0.01f});
  P(b, kSteel);
  for (float x : {-0.04f, 0.04f}) b.Box({x, 0.6f, 0.24f}, {0.02f, 0.12f, 0.02f});
  P(b, Rgb(0xE0403A));
  b.Box({0, 0.98f, 0}, {0.3f, 0.16f, 0.22f});
  P(b, kWhite);
  // The two bars of the cross overlap at the same depth, which does not show because they have one
  // colour.
  b.Box({0, 0.98f, 0.112f}, {0.12f, 0.04f, 0.01f});
  b.Box({0, 0.98f, 0.112f}, {0.04f, 0.12f, 0.01f});
}

void Sink(MeshBuilder& b) {
  P(b, kWhite);
  b.Box({0, 0.8f, 0}, {0.6f, 0.16f, 0.45f});
  b.Box({0, 0.4f, -0.1f}, {0.15f, 0.8f, 0.15f});
  P(b, kSteel);
  b.Cylinder({0, 0.88f, -0.18f}, {0, 1.05f, -0.18f}, 0.015f, 0.015f, 6);
  b.Cylinder({0, 1.05f, -0.18f}, {0, 1.03f, -0.05f}, 0.012f, 0.012f, 6);
}

void Lightbox(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kDark);
  b.Box({0, 1.5f, 0}, {1.0f, 0.7f, 0.08f});
  b.SetSubmesh(1);
  P(b, Rgb(0xE8F4FF));
  b.Panel({0, 1.5f, 0.045f}, {0.45f, 0, 0}, {0, 0.3f, 0});
}

void StreetLamp(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kDark);
  b.Cylinder({0, 0, 0}, {0, 4.5f, 0}, 0.08f, 0.06f, 8);
  b.Cylinder({0, 4.5f, 0}, {0, 4.6f, 0.8f}, 0.05f, 0.05f, 6);
  b.Box({0, 4.55f, 0.9f}, {0.35f, 0.1f, 0.45f});
  b.SetSubmesh(1);
  P(b, kLight);
  // Spans y = 4.46 to 4.50, just under the lamp head, whose underside is at 4.5, so the glow shows
  // from below.
  b.Box({0, 4.48f, 0.9f}, {0.28f, 0.04f, 0.36f});
}

void TrafficLight(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kDark);
  b.Cylinder({0, 0, 0}, {0, 3.0f, 0}, 0.06f, 0.06f, 8);
  b.Box({0, 3.3f, 0}, {0.3f, 0.8f, 0.25f});
  b.SetSubmesh(1);
  const Color lamps[] = {Rgb(0xFF3A2A), Rgb(0xFFC42A), Rgb(0x3AE05A)};
  // Lamps run from the top down at y = 3.55, 3.3 and 3.05. They share one sub-mesh and so one
  // material; all three are lit together.
  for (int i = 0; i < 3; ++i) {
    P(b, lamps[i]);
    b.Cylinder({0, 3.55f - 0.25f * static_cast<float>(i), 0.12f}, {0, 3.55f - 0.25f * static_cast<float>(i), 0.14f}, 0.08f, 0.08f,
               8);
  }
}

void Building(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, Rgb(0xC98B6A));
  b.Box({0, 6.0f, 0}, {8.0f, 12.0f, 8.0f});
  P(b, Rgb(0x8A5A46));
  b.Box({0, 12.2f, 0}, {8.3f, 0.4f, 8.3f});
  b.Box({0, 0.4f, 0}, {8.2f, 0.8f, 8.2f});
  P(b, kDark);
  b.Box({0, 1.3f, 4.01f}, {1.6f, 2.6f, 0.05f});
  b.SetSubmesh(1);
  P(b, Rgb(0xA8D4F0));
  for (int floor = 0; floor < 4; ++floor) {
    for (int col = 0; col < 4; ++col) {
      float x = -2.85f + 1.9f * static_cast<float>(col), y = 3.8f + 2.3f * static_cast<float>(floor);
      // Leaves the two middle places of the lowest row empty above the door. The skip comes before
      // all three boxes, so the side walls lose the same windows: 14 on each of three walls, and
      // none on the -z wall.
      if (floor == 0 && (col == 1 || col == 2)) continue;
      b.Box({x, y, 4.0f}, {1.1f, 1.3f, 0.06f});
      // The column offset x serves as z here, which repeats the front's spacing of -2.85, -0.95,
      // 0.95 and 2.85 along the side walls.
      b.Box({4.0f, y, x}, {0.06f, 1.3f, 1.1f});
      b.Box({-4.0f, y, x}, {0.06f, 1.3f, 1.1f});
    }
  }
}

void Car(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, Rgb(0xD8342C));
  b.Box({0, 0.55f, 0}, {1.8f, 0.6f, 4.2f});
  b.Box({0, 1.05f, -0.2f}, {1.6f, 0.5f, 2.2f});
  P(b, kBlack);
  for (float x : {-0.85f, 0.85f}) {
    // Axle height equals the wheel radius, 0.34, so the tyres just touch y = 0. Change both
    // together.
    for (float z : {-1.35f, 1.35f}) b.Cylinder({x - 0.12f, 0.34f, z}, {x + 0.12f, 0.34f, z}, 0.34f, 0.34f, 10);
  }
  P(b, kWhite);
  for (float x : {-0.6f, 0.6f}) b.Box({x, 0.65f, 2.1f}, {0.35f, 0.15f, 0.05f});
  P(b, Rgb(0xE03020));
  for (float x : {-0.6f, 0.6f}) b.Box({x, 0.65f, -2.1f}, {0.35f, 0.12f, 0.05f});
  b.SetSubmesh(1);
  P(b, Rgb(0x30404C));
  // The glass is 2 cm wider than the cabin but 20 cm shorter, so it comes through at the sides
  // only and stays hidden at front and back.
  b.Box({0, 1.07f, -0.2f}, {1.62f, 0.4f, 2.0f});
}

void Tree(MeshBuilder& b) {
  P(b, Rgb(0x7A5230));
  b.Cylinder({0, 0, 0}, {0, 2.0f, 0}, 0.16f, 0.12f, 6);
  P(b, Rgb(0x3E9A3A));
  b.Ball({0, 2.6f, 0}, {1.1f, 1.0f, 1.1f}, 8, 5);
  P(b, Rgb(0x58B84A));
  b.Ball({0.35f, 3.3f, 0.2f}, {0.7f, 0.6f, 0.7f}, 7, 4);
}

void ParkBench(MeshBuilder& b) {
  P(b, kWood);
  for (int i = 0; i < 3; ++i) b.Box({0, 0.45f, -0.15f + 0.15f * static_cast<float>(i)}, {1.6f, 0.04f, 0.12f});
  for (int i = 0; i < 2; ++i) b.Box({0, 0.65f + 0.15f * static_cast<float>(i), -0.25f}, {1.6f, 0.1f, 0.04f});
  P(b, kDark);
  for (float x : {-0.7f, 0.7f}) {
    b.Box({x, 0.22f, 0}, {0.05f, 0.44f, 0.45f});
    b.Box({x, 0.6f, -0.26f}, {0.05f, 0.5f, 0.05f});
  }
}

void Sofa(MeshBuilder& b) {
  P(b, Rgb(0x6A3FB0));
  b.Box({0, 0.22f, 0}, {2.0f, 0.44f, 0.9f});
  b.Box({0, 0.65f, -0.35f}, {2.0f, 0.6f, 0.22f});
  for (float x : {-0.9f, 0.9f}) b.Box({x, 0.52f, 0}, {0.22f, 0.3f, 0.9f});
  P(b, Rgb(0x8A5FD0));
  for (float x : {-0.45f, 0.45f}) b.Box({x, 0.5f, 0.05f}, {0.86f, 0.14f, 0.72f});
}

void CoffeeTable(MeshBuilder& b) {
  P(b, kWood);
  b.Box({0, 0.42f, 0}, {1.2f, 0.05f, 0.6f});
  P(b, kDark);
  for (float x : {-0.5f, 0.5f}) {
    for (float z : {-0.22f, 0.22f}) b.Box({x, 0.2f, z}, {0.05f, 0.4f, 0.05f});
  }
  const Color cups[] = {Rgb(0xE0403A), Rgb(0x3A8FD8), Rgb(0xF0C03A)};
  for (int i = 0; i < 3; ++i) {
    P(b, cups[i]);
    // Cups start at 0.445, the table top's centre of 0.42 plus half its thickness, and widen from
    // 0.035 to 0.045 at the rim.
    b.Cylinder({-0.3f + 0.3f * static_cast<float>(i), 0.445f, 0.05f}, {-0.3f + 0.3f * static_cast<float>(i), 0.56f, 0.05f}, 0.035f,
               0.045f, 6);
  }
}

void DjBooth(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kBlack);
  b.Box({0, 0.5f, 0}, {1.8f, 1.0f, 0.7f});
  P(b, kDark);
  for (float x : {-0.5f, 0.5f}) b.Cylinder({x, 1.0f, 0}, {x, 1.04f, 0}, 0.18f, 0.18f, 12);
  b.Box({0, 1.02f, 0}, {0.4f, 0.04f, 0.3f});
  b.SetSubmesh(1);
  P(b, Rgb(0xFF3AD0));
  b.Box({0, 0.5f, 0.352f}, {1.6f, 0.15f, 0.01f});
}

void Speaker(MeshBuilder& b) {
  P(b, kBlack);
  b.Box({0, 0.6f, 0}, {0.6f, 1.2f, 0.5f});
  P(b, kDark);
  b.Cylinder({0, 0.4f, 0.25f}, {0, 0.4f, 0.27f}, 0.22f, 0.22f, 12);
  b.Cylinder({0, 0.9f, 0.25f}, {0, 0.9f, 0.27f}, 0.1f, 0.1f, 10);
}

// Everything lies below the origin, which is the hanging point: the cord runs down to -0.6 and the
// ball from there to -1.1. Place it at ceiling height.
void DiscoBall(MeshBuilder& b) {
  P(b, kSteel);
  b.Cylinder({0, 0, 0}, {0, -0.6f, 0}, 0.008f, 0.008f, 4);
  P(b, Rgb(0xDDE4F0));
  b.Ball({0, -0.85f, 0}, {0.25f, 0.25f, 0.25f}, 12, 8);
}

void Balloon(MeshBuilder& b) {
  P(b, Rgb(0xE8405A));
  b.Ball({0, 1.6f, 0}, {0.18f, 0.22f, 0.18f}, 8, 6);
  P(b, kWhite);
  // The string ends at 1.38, the balloon's lowest point (1.6 less its half-height of 0.22).
  b.Cylinder({0, 0, 0}, {0, 1.38f, 0}, 0.003f, 0.003f, 3, false);
}

void Trophy(MeshBuilder& b) {
  P(b, kDark);
  b.Box({0, 0.06f, 0}, {0.22f, 0.12f, 0.22f});
  P(b, kGold);
  b.Cylinder({0, 0.12f, 0}, {0, 0.3f, 0}, 0.03f, 0.02f, 8);
  b.Cylinder({0, 0.3f, 0}, {0, 0.48f, 0}, 0.05f, 0.13f, 10);
  for (float x : {-0.14f, 0.14f}) b.Box({x, 0.42f, 0}, {0.03f, 0.1f, 0.03f});
  b.Ball({0, 0.56f, 0}, {0.13f, 0.08f, 0.05f}, 8, 4);
}

void Bottle(MeshBuilder& b) {
  P(b, Rgb(0x1E5A2E));
  b.Cylinder({0, 0, 0}, {0, 0.2f, 0}, 0.045f, 0.045f, 8);
  b.Cylinder({0, 0.2f, 0}, {0, 0.27f, 0}, 0.045f, 0.016f, 8);
  b.Cylinder({0, 0.27f, 0}, {0, 0.32f, 0}, 0.016f, 0.016f, 6);
  P(b, kGold);
  // Foil and label are sleeves 3 mm and 2 mm wider than the glass they wrap, so they cover it. The
  // foil also rises past the neck's end at 0.32 and hides it.
  b.Cylinder({0, 0.27f, 0}, {0, 0.335f, 0}, 0.019f, 0.019f, 6);
  b.Cylinder({0, 0.08f, 0}, {0, 0.15f, 0}, 0.047f, 0.047f, 8, false);
}

void Microphone(MeshBuilder& b) {
  P(b, kDark);
  b.Cylinder({0, 0, 0}, {0, 0.02f, 0}, 0.15f, 0.15f, 10);
  b.Cylinder({0, 0.02f, 0}, {0, 1.4f, 0}, 0.012f, 0.012f, 6);
  b.Cylinder({0, 1.4f, 0}, {0, 1.5f, 0.08f}, 0.012f, 0.012f, 6);
  b.Cylinder({0, 1.48f, 0.05f}, {0, 1.55f, 0.16f}, 0.018f, 0.02f, 6);
  P(b, kSteel);
  b.Ball({0, 1.56f, 0.17f}, {0.032f, 0.032f, 0.032f}, 6, 4);
}

void Suitcase(MeshBuilder& b) {
  P(b, Rgb(0x2E6FD0));
  b.Box({0, 0.35f, 0}, {0.5f, 0.7f, 0.25f});
  P(b, Rgb(0x1E4A90));
  for (float y : {0.2f, 0.5f}) b.Box({0, y, 0}, {0.51f, 0.03f, 0.26f});
  P(b, kDark);
  b.Box({0, 0.74f, 0}, {0.18f, 0.04f, 0.05f});
  for (float x : {-0.08f, 0.08f}) b.Box({x, 0.72f, 0}, {0.03f, 0.05f, 0.03f});
  for (float x : {-0.2f, 0.2f}) b.Cylinder({x, 0.03f, -0.06f}, {x, 0.03f, 0.06f}, 0.03f, 0.03f, 6);
}

void Scoreboard(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kDark);
  for (float x : {-5.4f, 5.4f}) b.Box({x, 4.0f, 0}, {0.4f, 8.0f, 0.4f});
  b.Box({0, 9.5f, 0}, {12.0f, 4.0f, 0.6f});
  b.SetSubmesh(1);
  P(b, Rgb(0x203050));
  b.Panel({0, 9.5f, 0.31f}, {5.6f, 0, 0}, {0, 1.7f, 0});
  P(b, kGold);
  // Four plates at x = -3.6, -1.2, 1.2 and 3.6, with their backs at z = 0.32, clear of the panel
  // at 0.31.
  for (int i = 0; i < 4; ++i) b.Box({-3.6f + 2.4f * static_cast<float>(i), 9.5f, 0.33f}, {1.6f, 1.8f, 0.02f});
}

void LightTower(MeshBuilder& b) {
  b.SetSubmesh(0);
  P(b, kSteel);
  b.Cylinder({0, 0, 0}, {0, 28.0f, 0}, 0.5f, 0.3f, 8);
  P(b, kDark);
  b.Box({0, 29.0f, 0}, {6.0f, 3.0f, 0.5f});
  b.SetSubmesh(1);
  P(b, kLight);
  for (int r = 0; r < 2; ++r) {
    // Two rows of four lamps on the +z face alone, so the way the tower is turned decides where
    // they point.
    for (int c = 0; c < 4; ++c) b.Box({-2.1f + 1.4f * static_cast<float>(c), 28.3f + 1.3f * static_cast<float>(r), 0.28f}, {1.1f, 1.0f, 0.05f});
  }
}

using Maker = std::function<void(MeshBuilder&)>;

// Tells what sub-mesh 1 holds. Unscoped, so the values convert to the int in the table.
enum Second { None = 0, Glass = 1, Light = 2 };

// Name, what its second sub-mesh is (none, glass or light), maker.
const std::map<std::string, std::pair<int, Maker>>& Makers() {
  // Built on the first call and then fixed. A new prop needs a painter and an entry here, and its
  // tag must be Glass or Light exactly when the painter uses sub-mesh 1. Lambdas adapt the
  // painters that take more than the builder.
  static const std::map<std::string, std::pair<int, Maker>> makers = {
      {"football", {None, Football}},
      {"goalpost", {None, GoalPost}},
      {"bench", {None, [](MeshBuilder& b) { Bench(b, false); }}},
      {"benchpress", {None, [](MeshBuilder& b) { Bench(b, true); }}},
      {"barbell", {None, Barbell}},
      {"plate", {None, [](MeshBuilder& b) { Plate(b, {0, 0, 0}, 0.225f, Rgb(0x1C4FC4)); }}},
      {"dumbbell", {None, [](MeshBuilder& b) { Dumbbell(b, {0, 0, 0}, 1.0f); }}},
      {"dumbbellrack", {None, [](MeshBuilder& b) {
         P(b, kDark);
         for (float x : {-0.8f, 0.8f}) b.Box({x, 0.4f, 0}, {0.06f, 0.8f, 0.4f});
         for (float y : {0.4f, 0.75f}) b.Box({0, y, 0}, {1.66f, 0.04f, 0.35f});
         for (int i = 0; i < 5; ++i) {
           // Sizes grow along +x: 0.9 to 1.1 on the lower shelf and 0.7 to 0.9 on the upper, so
           // the larger row is below.
           Dumbbell(b, {-0.6f + 0.3f * static_cast<float>(i), 0.47f, 0}, 0.9f + 0.05f * static_cast<float>(i));
           Dumbbell(b, {-0.6f + 0.3f * static_cast<float>(i), 0.82f, 0}, 0.7f + 0.05f * static_cast<float>(i));
         }
       }}},
      {"treadmill", {None, Treadmill}},
      {"squatrack", {None, SquatRack}},
      {"lockers", {None, Lockers}},
      {"lockerbench", {None, LockerBench}},
      {"bed", {None, Bed}},
      {"mirror", {Light, Mirror}},
      {"shower", {Glass, Shower}},
      {"towels", {None, Towels}},
      {"towelrail", {None, TowelRail}},
      {"cabinet", {None, Cabinet}},
      {"sink", {None, Sink}},
      {"lightbox", {Light, Lightbox}},
      {"streetlamp", {Light, StreetLamp}},
      {"trafficlight", {Light, TrafficLight}},
      {"building", {Light, Building}},
      {"car", {Glass, Car}},
      {"tree", {None, Tree}},
      {"parkbench", {None, ParkBench}},
      {"sofa", {None, Sofa}},
      {"coffeetable", {None, CoffeeTable}},
      {"djbooth", {Light, DjBooth}},
      {"speaker", {None, Speaker}},
      {"discoball", {None, DiscoBall}},
      {"balloon", {None, Balloon}},
      {"trophy", {None, Trophy}},
      {"bottle", {None, Bottle}},
      {"microphone", {None, Microphone}},
      {"suitcase", {None, Suitcase}},
      {"scoreboard", {Light, Scoreboard}},
      {"lighttower", {Light, LightTower}},
  };
  return makers;
}

}  // namespace

// Each mesh is built on first request and held by the cache until the program ends. All callers
// get the same object, so changing it changes that prop wherever it is used.
MeshPtr PropMeshes::Get(const std::string& name) {
  static std::map<std::string, MeshPtr> cache;
  auto hit = cache.find(name);
  if (hit != cache.end()) return hit->second;
  const auto& makers = Makers();
  auto it = makers.find(name);
  // An unknown name gives null and is not stored. Callers should take names from Names or check
  // the result before using it.
  if (it == makers.end()) return nullptr;
  // The builder must have its second sub-mesh before the painter runs, since painters of tagged
  // props switch to index 1.
  MeshBuilder b(it->second.first == None ? 1 : 2);
  it->second.second(b);
  MeshPtr mesh = b.Build(name);
  cache.emplace(name, mesh);
  return mesh;
}

// The list follows sub-mesh order: vertex colours for 0, then glass or light for 1. An unknown
// name gives an empty list, in step with the null from Get.
std::vector<std::shared_ptr<engine::Material>> PropMeshes::Materials(const std::string& name) {
  KitMaterials& mats = KitMaterials::Get();
  auto it = Makers().find(name);
  if (it == Makers().end()) return {};
  switch (it->second.first) {
    case Glass: return {mats.VertexColor(), mats.Glass()};
    case Light: return {mats.VertexColor(), mats.Light()};
    default: return {mats.VertexColor()};
  }
}

// Copies the table's keys once, on the first call. They come in the map's alphabetical order,
// starting with "balloon", not in the order of the entries above.
const std::vector<std::string>& PropMeshes::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, maker] : Makers()) n.push_back(name);
    return n;
  }();
  return names;
}

}  // namespace content::kit
