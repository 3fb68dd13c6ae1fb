/*
 * Times the engine's GL renderer by stepping whole frames over generated scenes, and for the mesh
 * scene sets the figures against a hand-written GL loop drawing a like picture. A benchmark opens
 * a Context first, takes a backend from it, hands that to the RenderSystem singleton, builds its
 * scene out of GameObjects, runs five untimed frames and then measures. The floor is measured and
 * destroyed before the Engine exists, so the two do not share the GL context at the same time. The
 * backend has to be dropped from RenderSystem before the Context goes out of scope. The replaced
 * global operator new feeds the allocation count, which is read as a difference around the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the program counts, so a steady frame can be checked to allocate nothing.
// (Replacing the global operators with malloc and free is what they are for; GCC cannot tell.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Atomic because any thread may allocate. It is constant-initialised, so allocations made while
// other globals are being constructed already find it ready. Frees do not lower it: it is a
// running total, to be read as a difference.
std::atomic<long long> allocations{0};
}
// malloc may return null for a size of 0, which would be taken for exhaustion and throw, so an
// empty request asks for one byte.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// The memory comes from malloc in both forms of new above, so the four deletes are plain frees and
// the sized ones can ignore the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/Painter2D.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

// Each figure of the engine's renderer beside its floor in the same run: the same picture drawn
// with plain OpenGL calls (one draw per mesh, the uniforms it needs, nothing cached but what a
// hand-written loop would keep). Per frame: "ms" is the submission (the frame's CPU work, GL
// calls queued), "synced_ms" the same with a GL finish (the GPU's work too; software GL here).
// Under xvfb-run a window is used; without a display, an offscreen EGL context.
namespace {
using Clock = std::chrono::steady_clock;
// The 2D floor shader and the canvas layouts repeat these sizes as literals, so a change here has
// to be carried over to them.
constexpr int kWidth = 540, kHeight = 960;

// Holds either a window or an offscreen context after a successful Open, and the other methods
// pick their branch by testing the window. It owns the GL context, so whatever uses GL has to be
// gone before it is destroyed.
struct Context {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::OffscreenGl> offscreen;
  std::string error;
  // A display on which the window cannot be opened still falls through to the offscreen context.
  // False means that neither came up, with the reason in `error`.
  bool Open() {
    if (engine::Window::DisplayAvailable()) window = engine::Window::Open({kWidth, kHeight, "bench", false}, error);
    if (!window) offscreen = engine::OffscreenGl::Create(error);
    return window || offscreen;
  }
  engine::GlApi::GetProc Proc() const { return window ? engine::Window::ProcAddress() : engine::OffscreenGl::ProcAddress(); }
  // Call only after Open has returned true: without a window it dereferences `offscreen`
  // unchecked. A null result leaves its reason in `error`.
  std::unique_ptr<engine::GlBackend> Backend() { return window ? window->CreateBackend(error) : offscreen->CreateBackend(error); }
  // Does nothing offscreen, where there is no window to swap, so the floor's loops can call it
  // either way.
  void Present() {
    if (window) window->Swap();
  }
  const char* kind() const { return window ? "window" : "offscreen"; }
};

// ---- The scenes -------------------------------------------------------------------------------

// 200 lit meshes (cubes, spheres, capsules, cylinders) in a 540x960 view, each with its own
// material colour.
struct MeshSpec {
  engine::PrimitiveType type;
  // Euler angles are in degrees; the floor converts them to radians for glm.
  engine::Vector3 position, euler;
  engine::Color color;
};
// Both the engine's scene and the floor build from this list, which keeps their objects the same.
// Ten columns run from x = -7.2 to 7.2 and twenty rows from y = -13.3 to 13.3. Object 57, for
// example, is a sphere (57 % 4 = 1) at x = 7 * 1.6 - 7.2 = 4.0 and y = 5 * 1.4 - 13.3 = -6.3, with
// a hue of 0.285.
std::vector<MeshSpec> Meshes200() {
  using namespace engine;
  const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder};
  std::vector<MeshSpec> out;
  for (int i = 0; i < 200; ++i) {
    out.push_back({types[i % 4],
                   {static_cast<float>(i % 10) * 1.6f - 7.2f, static_cast<float>(i / 10) * 1.4f - 13.3f, 0},
                   {static_cast<float>(i * 7), static_cast<float>(i * 13), 0},
                   Color::HSVToRGB(static_cast<float>(i) / 200.0f, 0.7f, 0.9f)});
  }
  return out;
}

void BuildMeshes() {
  using namespace engine;
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  // RawFloor's view matrix has this distance of 22 written into it; move both together.
  cam->transform()->SetPosition({0, 0, -22});
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({40, -30, 0});
  for (const MeshSpec& s : Meshes200()) {
    GameObject* go = Primitives::CreateObject(s.type);
    go->transform()->SetPosition(s.position);
    go->transform()->SetEulerAngles(s.euler);
    // One material for each object, so that no two meshes can be drawn with the same material
    // state.
    auto m = std::make_shared<Material>("Standard");
    m->SetColor(s.color);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
  }
}

// A full screen of UI over the scene: a grid of 60 cards, each a panel with an icon and a label,
// plus a header text.
void BuildCanvas() {
  using namespace engine;
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  RectTransform* grid = UiBuilder::CreateRect("Grid", canvas->rectTransform(), {540, 860});
  grid->SetAnchoredPosition({0, -50});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  // Cell plus spacing gives a step of 175 by 86, which the floor's copy of the canvas uses
  // directly. Three cells and two gaps take 520 of the 540 units of width; a fourth cell would
  // need 695.
  layout->SetCellSize({170, 80});
  layout->SetSpacing({5, 6});
  for (int i = 0; i < 60; ++i) {
    Image* card = UiBuilder::CreatePanel("Card", grid, Color(1, 1, 1, 0.35f), {170, 80});
    Image* icon = UiBuilder::CreatePanel("Icon", card->rectTransform(), Color::HSVToRGB(i / 60.0f, 0.8f, 1.0f), {50, 50});
    icon->rectTransform()->SetAnchoredPosition({-50, 0});
    Text* label = UiBuilder::CreateText("Label", card->rectTransform(), "Item " + std::to_string(i), 18, {100, 30});
    label->rectTransform()->SetAnchoredPosition({30, 0});
  }
  // The floor writes the same header without the markup tags, as it has no rich text.
  Text* header = UiBuilder::CreateText("Header", canvas->rectTransform(), "<b>Outfit shop</b> 12,345", 32, {500, 60});
  header->rectTransform()->SetAnchoredPosition({0, 440});
}

// A stand-in for the stadium of the game: a field with lines and goal posts, four stands of
// stepped tiers and a crowd of 3,160 low-poly people in them (about 120,000 triangles in all),
// under a sun with soft shadows, the hemisphere ambient, the sky and distance fog, seen from
// behind the play as the football levels are.
int BuildStadium() {
  using namespace engine;
  // Counts the scene's geometry once for each object placed, whatever the renderer culls or draws
  // again for shadows.
  int triangles = 0;
  // Places one primitive with a material of its own and adds its triangles to the total. The count
  // comes from the index list of submesh 0, three indices to a triangle.
  auto add = [&](PrimitiveType type, Vector3 p, Vector3 scale, Color c) {
    GameObject* go = Primitives::CreateObject(type);
    go->transform()->SetPosition(p);
    go->transform()->SetLocalScale(scale);
    auto m = std::make_shared<Material>("Standard");
    m->SetColor(c);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
    triangles += static_cast<int>(Primitives::SharedMesh(type)->GetTriangles(0).size() / 3);
    return go;
  };
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->SetClearFlags(CameraClearFlags::Skybox);
  cam->transform()->SetPosition({0, 9, -62});
  cam->transform()->LookAt({0, 0, -20});
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->SetShadows(LightShadows::Soft);
  sun->SetShadowStrength(0.7f);
  RenderSettings::SetAmbientMode(AmbientMode::Trilight);
  RenderSettings::SetAmbientSkyColor(Color(0.55f, 0.65f, 0.85f));
  RenderSettings::SetAmbientEquatorColor(Color(0.5f, 0.52f, 0.55f));
  RenderSettings::SetAmbientGroundColor(Color(0.3f, 0.33f, 0.25f));
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(60);
  RenderSettings::SetFogEndDistance(260);
  RenderSettings::SetFogColor(Color(0.76f, 0.87f, 0.96f));
  // The players stand at z = -30 to -18, which is 32 to 44 past the camera's z of -62, so a
  // distance of 45 spans them.
  RenderSettings::SetShadowDistance(45);

  add(PrimitiveType::Plane, {0, 0, 0}, {8, 1, 13}, Color(0.30f, 0.62f, 0.28f));
  // Eleven lines, 10 apart from z = -50 to 50. Each is 0.02 thick and centred at 0.01, so its top
  // lies just above the field and does not fight with it for depth.
  for (int i = -5; i <= 5; ++i) add(PrimitiveType::Cube, {0, 0.01f, i * 10.0f}, {50, 0.02f, 0.3f}, Color::white());
  for (float z : {-55.0f, 55.0f}) {
    for (float x : {-3.0f, 3.0f}) add(PrimitiveType::Cylinder, {x, 3, z}, {0.3f, 3, 0.3f}, Color(1, 0.85f, 0.2f));
    add(PrimitiveType::Cube, {0, 3, z}, {6, 0.3f, 0.3f}, Color(1, 0.85f, 0.2f));
  }
  // The stands: six tiers on each side, and the crowd on them as one mesh per side.
  const int rows = 10;
  // `origin` is the middle of the stand's inner tier at ground level, `along` runs the length of
  // the stand and `out` points away from the field. Both directions must be unit vectors on an
  // axis: the tier sizes below are built from their absolute components.
  struct Side {
    Vector3 origin, along, out;
    float length;
  };
  const Side sides[4] = {{{-34, 0, 0}, {0, 0, 1}, {-1, 0, 0}, 120},
                         {{34, 0, 0}, {0, 0, 1}, {1, 0, 0}, 120},
                         {{0, 0, -70}, {1, 0, 0}, {0, 0, -1}, 70},
                         {{0, 0, 70}, {1, 0, 0}, {0, 0, 1}, 70}};
  // The fixed seed gives the same crowd in each run, so figures stay comparable.
  std::uint32_t seed = 7;
  auto rnd = [&] {
    // A linear congruential step that relies on unsigned wrap-around at 32 bits. Dropping the low
    // 8 bits leaves 24, which a float holds exactly, and dividing by 2^24 gives a value from 0 up
    // to but not including 1.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (const Side& side : sides) {
    for (int r = 0; r < rows; ++r) {
      // Each tier is one box, 2 further out and 1.5 higher than the last. Tier 0 spans heights 0
      // to 1.5; tier 9 is centred at 14.25, 18 out from the origin.
      Vector3 c = side.origin + side.out * (r * 2.0f) + Vector3(0, 0.75f + r * 1.5f, 0);
      // Only one component of `along` and one of `out` is non-zero, so each horizontal axis gets
      // either the length or the depth of 2. The first side yields 2 x 1.5 x 120.
      Vector3 size = Vector3(std::abs(side.along.x) * side.length + std::abs(side.out.x) * 2.0f, 1.5f,
                             std::abs(side.along.z) * side.length + std::abs(side.out.z) * 2.0f);
      add(PrimitiveType::Cube, c, size, Color(0.55f, 0.58f, 0.62f));
    }
    // Gathered afresh for each side and handed over as one mesh, so a stand's crowd is a single
    // renderer rather than hundreds of objects.
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<int> tris;
    // A box of 8 shared corners (12 triangles), its normals pointing out of the corners: on
    // software GL a crowd costs by its vertices, so its people share theirs.
    auto box = [&](Vector3 centre, Vector3 half, Color color) {
      // Taken before the corners are appended: the face table counts from 0 and is shifted by this
      // to reach the box's own vertices.
      int first = static_cast<int>(vertices.size());
      for (int i = 0; i < 8; ++i) {
        // The bits of the corner number choose the signs: bit 0 for x, bit 1 for y, bit 2 for z.
        // Corner 5 is therefore (+, -, +).
        Vector3 d((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        vertices.push_back(centre + Vector3(d.x * half.x, d.y * half.y, d.z * half.z));
        normals.push_back(d.normalized());
        colors.push_back(color);
      }
      // Corner numbers of the six faces, in an order that makes the cross product of the first two
      // edges point out of the box. The first face goes 0 to 2 (up y), then 2 to 3 (along x), and
      // y cross x is -z, its outer side. A face listed the other way round would be wound opposite
      // to the rest.
      const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
      for (const auto& f : faces) {
        // Splits the four corners into two triangles sharing the diagonal from the first to the
        // third.
        tris.insert(tris.end(), {first + f[0], first + f[1], first + f[2], first + f[0], first + f[2], first + f[3]});
      }
    };
    // Places are 1.2 wide and a partial one is cut off: a side of 70 gets 58 people a row (70 /
    // 1.2 = 58.3).
    int perRow = static_cast<int>(side.length / 1.2f);
    for (int r = 0; r < rows; ++r) {
      for (int k = 0; k < perRow; ++k) {
        // The point under a person's feet. The height of 1.5 + 1.5r is the top of tier r, and the
        // extra 0.6 puts each person in the middle of their place rather than on its edge.
        Vector3 base = side.origin + side.out * (r * 2.0f) + side.along * (k * 1.2f - side.length / 2 + 0.6f) +
                       Vector3(0, 1.5f + r * 1.5f, 0);
        // Each person draws two random numbers, the shirt's hue here and the arms' height below.
        // Adding or reordering a draw changes everyone placed afterwards.
        Color shirt = Color::HSVToRGB(rnd(), 0.7f, 0.9f);
        box(base + Vector3(0, 0.45f, 0), {0.28f, 0.45f, 0.18f}, shirt);               // body
        box(base + Vector3(0, 1.1f, 0), {0.16f, 0.18f, 0.16f}, Color(0.96f, 0.8f, 0.65f));  // head
        // The random term raises the arms from 0.75 to at most 1.05 above the feet, so the crowd
        // does not look uniform.
        box(base + Vector3(0, 0.75f + 0.3f * rnd(), 0), {0.42f, 0.07f, 0.07f}, shirt);  // arms
      }
    }
    // Has to come before the vectors are moved into the mesh, after which their sizes can no
    // longer be relied on.
    triangles += static_cast<int>(tris.size() / 3);
    auto crowd = std::make_shared<Mesh>();
    crowd->SetVertices(std::move(vertices));
    crowd->SetNormals(std::move(normals));
    crowd->SetColors(std::move(colors));
    crowd->SetTriangles(std::move(tris));
    crowd->RecalculateBounds();
    GameObject* go = GameObject::Create("Crowd");
    go->AddComponent<MeshFilter>()->SetSharedMesh(crowd);
    auto* mr = go->AddComponent<MeshRenderer>();
    // The four crowds share one material; shirts and skin differ through the vertex colours alone.
    mr->SetSharedMaterial(Primitives::DefaultMaterial());
    // Far from the play: neither its shadows nor shadows on it are seen.
    mr->SetShadowCastingMode(ShadowCastingMode::Off);
    mr->SetReceiveShadows(false);
  }
  // Players on the field.
  for (int i = 0; i < 22; ++i) {
    // Two lines of eleven, the index modulo 3 staggering them in depth. Player 13 is in the second
    // team, at x = 2 * 4 - 20 = -12 and z = -22 + 1 * 2 = -20.
    add(PrimitiveType::Capsule, {static_cast<float>(i % 11) * 4.0f - 20.0f, 1, (i < 11 ? -30.0f : -22.0f) + (i % 3) * 2.0f},
        {0.8f, 1, 0.8f}, i < 11 ? Color(0.9f, 0.2f, 0.2f) : Color(0.2f, 0.3f, 0.9f));
  }
  return triangles;
}

// ---- The floor in plain OpenGL ----------------------------------------------------------------

const char* kFloorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormal;
uniform vec4 uColor;
uniform vec3 uSun;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vec3 n = normalize(uNormal * aNormal);
  vec3 c = uColor.rgb * uColor.rgb;
  vColor = vec4(c * (vec3(0.05) + max(dot(n, -uSun), 0.0)), uColor.a);
}
)";
// Undoes the squaring of the colour in the vertex shader, so the light is added up in roughly
// linear space with a gamma of 2. A channel of 0.9 becomes 0.81, times 1.05 when facing the sun
// fully is 0.85, and its root is 0.92. Lighting is done per vertex, which leaves only this step
// for each pixel.
const char* kFloorFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(sqrt(vColor.rgb), vColor.a); }
)";
// Positions arrive in pixels with the origin at the bottom left: (0, 0) maps to (-1, -1) and (540,
// 960) to (1, 1).
const char* kFloor2DVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / vec2(540.0, 960.0) * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";
// One program serves both panels and text: panels sample a single white texel, which leaves their
// vertex colour unchanged.
const char* kFloor2DFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = vColor * texture(uTex, vUv); }
)";

// The constructor uploads the geometry and works out the matrices once; Frame then only replays
// them. The GL context must be current from construction to destruction, and Frame may be called
// only if ok() is true.
class RawFloor {
 public:
  // `present`: shown on a window's default framebuffer too, as the engine's backend does there.
  RawFloor(engine::GlApi::GetProc proc, bool canvas, bool present) : canvas_(canvas), present_(present) {
    using namespace engine;
    const char* missing = nullptr;
    // If loading fails, the constructor stops before it has made any GL object, and the destructor
    // relies on ok_ to skip its clean-up.
    ok_ = gl.Load(proc, &missing);
    if (!ok_) return;
    program_ = Link(kFloorVertex, kFloorFragment);
    // The sampler uTex is not set anywhere: samplers start at 0, which is also the texture unit
    // active by default and the one the floor binds on.
    program2D_ = Link(kFloor2DVertex, kFloor2DFragment);
    uMvp_ = gl.GetUniformLocation(program_, "uMvp");
    uNormal_ = gl.GetUniformLocation(program_, "uNormal");
    uColor_ = gl.GetUniformLocation(program_, "uColor");
    uSun_ = gl.GetUniformLocation(program_, "uSun");
    // This order defines the indices of geo_; the mapping from type to number for objects_ further
    // down must follow it.
    const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder};
    for (int t = 0; t < 4; ++t) {
      auto mesh = Mesh::CreatePrimitive(types[t]);
      std::vector<float> data;
      for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        Vector3 p = mesh->vertices()[i], n = mesh->normals()[i];
        // Position and normal are interleaved, six floats to a vertex. That is where the stride of
        // 24 bytes and the normal's offset of 12 below come from.
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
      }
      std::vector<std::uint32_t> idx(mesh->GetTriangles(0).begin(), mesh->GetTriangles(0).end());
      Geo& g = geo_[t];
      g.count = static_cast<GLsizei>(idx.size());
      gl.GenVertexArrays(1, &g.vao);
      gl.GenBuffers(1, &g.vbo);
      gl.GenBuffers(1, &g.ibo);
      // Bound before the index buffer and the attribute pointers, since the vertex array records
      // both. Drawing then needs just this one bind.
      gl.BindVertexArray(g.vao);
      gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
      gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
      gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
      gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
      gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(12));
      gl.EnableVertexAttribArray(0);
      gl.EnableVertexAttribArray(1);
    }
    // The same view as the engine's camera: 60 degrees, from z = -22 (the engine's z points away).
    glm::mat4 proj = glm::perspective(glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f, 1000.0f);
    // The translation applies first, then z is negated, because GL looks down -z while the
    // engine's z points away from the viewer. An object at z = 0 goes to 22 and then to -22, in
    // front of the camera.
    glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 22));
    for (const MeshSpec& s : Meshes200()) {
      glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(s.position.x, s.position.y, s.position.z));
      model = model * glm::mat4_cast(glm::quat(glm::radians(glm::vec3(s.euler.x, s.euler.y, s.euler.z))));
      // The scene does not move, so the full matrix is multiplied out here once. The normal matrix
      // is the inverse transpose, which for these unscaled models is simply their rotation.
      objects_.push_back({static_cast<int>(s.type == PrimitiveType::Cube ? 0 : s.type == PrimitiveType::Sphere ? 1 : s.type == PrimitiveType::Capsule ? 2 : 3),
                          proj * view * model, glm::transpose(glm::inverse(glm::mat3(model))), s.color});
    }
    // The screen: multisampled as the engine's, resolved and shown the same way.
    gl.GenFramebuffers(1, &msaaFbo_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    // Colour and depth need the same sample count for the framebuffer to be complete. The resolve
    // target below has no depth, since only colour is copied to it.
    gl.GenRenderbuffers(2, rb_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, rb_[0]);
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, kWidth, kHeight);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb_[0]);
    gl.BindRenderbuffer(GL_RENDERBUFFER, rb_[1]);
    gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb_[1]);
    gl.GenFramebuffers(1, &resolveFbo_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    gl.GenTextures(1, &resolveTex_);
    gl.BindTexture(GL_TEXTURE_2D, resolveTex_);
    // Storage only. The texture is a target and source of blits and is not sampled, so its filters
    // are left alone.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTex_, 0);
    if (canvas_) BuildCanvasGeometry();
  }
  ~RawFloor() {
    if (!ok_) return;
    for (Geo& g : geo_) {
      gl.DeleteVertexArrays(1, &g.vao);
      gl.DeleteBuffers(1, &g.vbo);
      gl.DeleteBuffers(1, &g.ibo);
    }
    gl.DeleteFramebuffers(1, &msaaFbo_);
    gl.DeleteFramebuffers(1, &resolveFbo_);
    gl.DeleteRenderbuffers(2, rb_);
    gl.DeleteTextures(1, &resolveTex_);
    // Zero unless BuildCanvasGeometry ran, so a floor without a canvas has nothing to delete here.
    if (stream_.vao) {
      gl.DeleteVertexArrays(1, &stream_.vao);
      gl.DeleteBuffers(1, &stream_.vbo);
      gl.DeleteBuffers(1, &stream_.ibo);
      gl.DeleteTextures(2, textures_);
    }
    gl.DeleteProgram(program_);
    gl.DeleteProgram(program2D_);
  }
  bool ok() const { return ok_; }

  // Draws the meshes into the multisampled buffer, then the canvas if there is one, resolves the
  // samples and copies the result to the window if `present_` is set. Depth test and culling are
  // switched on at each start because they are switched off again before the canvas.
  void Frame() {
    gl.BindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    gl.Viewport(0, 0, kWidth, kHeight);
    gl.ClearColor(0.19f, 0.3f, 0.47f, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);
    // The negated z of the view mirrors the picture and so reverses the windings, which makes
    // clockwise the front.
    gl.FrontFace(GL_CW);
    gl.UseProgram(program_);
    // Must have unit length, as the shader does not normalise it: 0.44^2 + 0.64^2 + 0.63^2 is 1.0.
    gl.Uniform3f(uSun_, 0.44f, -0.64f, 0.63f);
    int bound = -1;
    for (const Object& o : objects_) {
      // Skips the bind when the geometry repeats. Meshes200 cycles through the four types, so with
      // that list neighbours differ and each object binds.
      if (o.geo != bound) gl.BindVertexArray(geo_[bound = o.geo].vao);
      gl.UniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(o.mvp));
      gl.UniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(o.normal));
      gl.Uniform4f(uColor_, o.color.r, o.color.g, o.color.b, o.color.a);
      gl.DrawElements(GL_TRIANGLES, geo_[o.geo].count, GL_UNSIGNED_INT, nullptr);
    }
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    if (canvas_) {
      // The canvas: its quads and its text, uploaded each frame as a UI is, one draw each.
      gl.Enable(GL_BLEND);
      gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      gl.UseProgram(program2D_);
      gl.BindVertexArray(stream_.vao);
      // The vertex array does not keep the array buffer binding, so it is set again for the
      // upload. The index buffer does come with the vertex array, which is why the next upload
      // needs no bind.
      gl.BindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
      gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices2D_.size() * sizeof(engine::Vertex2D)), vertices2D_.data(),
                    GL_STREAM_DRAW);
      gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices2D_.size() * 4), indices2D_.data(), GL_STREAM_DRAW);
      gl.BindTexture(GL_TEXTURE_2D, textures_[0]);
      // The panels must be drawn before the text, since blending depends on the order and there is
      // no depth test here.
      gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadIndexCount_), GL_UNSIGNED_INT, nullptr);
      gl.BindTexture(GL_TEXTURE_2D, textures_[1]);
      // The text starts where the panels' indices end. With 120 quads of 6 indices that is index
      // 720, or byte 2880, as the offset is given in bytes.
      gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices2D_.size() - quadIndexCount_), GL_UNSIGNED_INT,
                      reinterpret_cast<void*>(quadIndexCount_ * 4));
      gl.Disable(GL_BLEND);
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // A multisampled source needs equal rectangles on both sides, so the resolve is a step of its
    // own before anything goes to the window.
    gl.BlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (present_) {
      gl.BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
      gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      gl.BlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Public so that MeasureFloor can read its count of calls, wait with Finish and drain errors.
  engine::GlApi gl;

 private:
  // A vertex array with its buffers and index count. The canvas's stream_ uses it too, but takes
  // its counts from indices2D_ instead.
  struct Geo {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
  };
  struct Object {
    int geo;
    glm::mat4 mvp;
    glm::mat3 normal;
    engine::Color color;
  };

  GLuint Link(const char* vs, const char* fs) {
    GLuint p = gl.CreateProgram();
    for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
      GLuint s = gl.CreateShader(type);
      gl.ShaderSource(s, 1, &src, nullptr);
      gl.CompileShader(s);
      gl.AttachShader(p, s);
      // Only marks the shader for deletion: it stays alive while attached, and goes with the
      // program.
      gl.DeleteShader(s);
    }
    gl.LinkProgram(p);
    return p;
  }

  // The canvas of BuildCanvas as the floor draws it: the cards' and icons' quads untextured, the
  // labels' glyphs from the font's atlas.
  void BuildCanvasGeometry() {
    using namespace engine;
    gl.GenVertexArrays(1, &stream_.vao);
    gl.GenBuffers(1, &stream_.vbo);
    gl.GenBuffers(1, &stream_.ibo);
    gl.BindVertexArray(stream_.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.ibo);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    // Four bytes normalised to 0..1, so 255 reaches the shader as 1.0.
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    for (GLuint i = 0; i < 3; ++i) gl.EnableVertexAttribArray(i);
    // Appends four corners and two triangles. The indices start from the vertex count before the
    // append, so the second quad gets 4, 5, 6, 4, 6, 7. Their winding does not matter, as Frame
    // turns culling off before drawing them.
    auto quad = [&](Rect r, Color c, Rect uv) {
      auto base = static_cast<std::uint32_t>(vertices2D_.size());
      Color32 k(c);
      vertices2D_.push_back({{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, k});
      vertices2D_.push_back({{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, k});
      vertices2D_.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, k});
      vertices2D_.push_back({{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, k});
      indices2D_.insert(indices2D_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (int i = 0; i < 60; ++i) {
      // Three columns, with rows going down from the top as y points up. Card 4 is in column 1 of
      // row 1, at x = 175 and y = 810 - 172 + 40 = 678. From row 10 on (card 30, y = -96) the
      // cards lie wholly below the screen, yet are still uploaded and submitted.
      float x = static_cast<float>(i % 3) * 175.0f + 0.0f, y = 860.0f - 50.0f - static_cast<float>(i / 3 + 1) * 86.0f + 40.0f;
      quad(Rect(x, y, 170, 80), Color(1, 1, 1, 0.35f), Rect(0, 0, 1, 1));
      quad(Rect(x + 10, y + 15, 50, 50), Color::HSVToRGB(i / 60.0f, 0.8f, 1.0f), Rect(0, 0, 1, 1));
    }
    // Marks the border between the two draws, so it has to be read after the last panel and before
    // the first glyph.
    quadIndexCount_ = indices2D_.size();
    Font& font = Font::Regular();
    for (int i = 0; i < 61; ++i) {
      std::string label = i < 60 ? "Item " + std::to_string(i) : "Outfit shop 12,345";
      float size = i < 60 ? 18.0f : 32.0f;
      // Text begins 70 into the card, 10 past the right edge of the icon, which covers 10 to 60.
      float pen = i < 60 ? static_cast<float>(i % 3) * 175.0f + 70.0f : 40.0f;
      float base = i < 60 ? 860.0f - 50.0f - static_cast<float>(i / 3 + 1) * 86.0f + 72.0f : 900.0f;
      for (char32_t c : Font::DecodeUtf8(label)) {
        const Glyph* g = font.GetGlyph(c, size);
        // A character without a glyph is left out and does not move the pen.
        if (!g) continue;
        // The bearing goes from the baseline up to the glyph's top, so subtracting the height
        // gives the bottom edge that Rect starts from.
        quad(Rect(pen + g->bearing.x, base + g->bearing.y - g->size.y, g->size.x, g->size.y), Color::white(), g->uv);
        pen += g->advance;
      }
    }
    // With all bytes equal, the texel is opaque white in either byte order.
    const std::uint32_t white = 0xFFFFFFFFu;
    gl.GenTextures(2, textures_);
    gl.BindTexture(GL_TEXTURE_2D, textures_[0]);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would
    // be incomplete, so both textures set a filter that does without them.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Uploaded after the loop that asks for the glyphs, so that anything the font adds to its
    // atlas on request is in the copy.
    const auto& atlas = *font.atlas();
    gl.BindTexture(GL_TEXTURE_2D, textures_[1]);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }

  bool ok_ = false;
  bool canvas_;
  bool present_;
  GLuint program_ = 0, program2D_ = 0;
  GLint uMvp_ = -1, uNormal_ = -1, uColor_ = -1, uSun_ = -1;
  Geo geo_[4];
  Geo stream_;
  std::vector<Object> objects_;
  GLuint msaaFbo_ = 0, resolveFbo_ = 0, resolveTex_ = 0, rb_[2] = {0, 0}, textures_[2] = {0, 0};
  // Filled once by BuildCanvasGeometry and uploaded again in each Frame, so the upload is part of
  // the measured cost.
  std::vector<engine::Vertex2D> vertices2D_;
  std::vector<std::uint32_t> indices2D_;
  std::size_t quadIndexCount_ = 0;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the calling thread: the render path's own work (and, on software GL, the vertex
// work it hands the driver).
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU time of the whole process, software GL's worker threads included.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // User and system time added together; the seconds are scaled up and the microseconds down to
  // milliseconds.
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// The floor's figures over `frames` frames: submission, synced, GL calls per frame.
struct FloorFigures {
  // Stays at zero if the floor's GL functions could not be loaded, which is why the ratios are
  // guarded against a zero divisor.
  double ms = 0, cpuMs = 0, syncedMs = 0, calls = 0;
};
FloorFigures MeasureFloor(Context& ctx, bool canvas, int frames) {
  RawFloor floor(ctx.Proc(), canvas, ctx.window != nullptr);
  FloorFigures f;
  if (!floor.ok()) return f;
  // Untimed frames take the driver's first-use work, and the Finish after them empties the queue
  // before the clock starts.
  for (int i = 0; i < 5; ++i) {
    floor.Frame();
    ctx.Present();
  }
  floor.gl.Finish();
  auto before = floor.gl.calls;
  auto t0 = Clock::now();
  double cpu0 = ThreadCpuMs();
  for (int i = 0; i < frames; ++i) {
    floor.Frame();
    ctx.Present();
  }
  // There is no Finish in this loop, so the time covers handing the frames over; the second loop
  // waits after each one.
  f.ms = Ms(Clock::now() - t0) / frames;
  f.cpuMs = (ThreadCpuMs() - cpu0) / frames;
  f.calls = static_cast<double>(floor.gl.calls - before) / frames;
  t0 = Clock::now();
  for (int i = 0; i < frames; ++i) {
    floor.Frame();
    ctx.Present();
    floor.gl.Finish();
  }
  f.syncedMs = Ms(Clock::now() - t0) / frames;
  // GetError hands back one recorded error at a time, so it is called until none is left. The
  // engine's backend uses the same context next and would otherwise inherit them.
  while (floor.gl.GetError() != GL_NO_ERROR) {
  }
  return f;
}
}  // namespace

// 200 lit meshes; arg 1 adds a full canvas over them. Counters: the engine's ms, synced_ms,
// cpu_ms (the main thread's CPU), allocs, gl_calls and draws per frame, and the floor's, with the
// ratios.
static void BM_GlFrame200Meshes(benchmark::State& state) {
  engine::Log::SetConsole(false);
  // Declared before the engine and the backend, so it is destroyed after them. The library may
  // call this function several times with growing iteration counts, and each call starts again
  // from a new context.
  Context ctx;
  if (!ctx.Open()) {
    state.SkipWithError(("no OpenGL context: " + ctx.error).c_str());
    return;
  }
  bool canvas = state.range(0) != 0;
  FloorFigures floor = MeasureFloor(ctx, canvas, 200);
  engine::Engine e;
  engine::Screen::SetSize(kWidth, kHeight);
  auto backend = ctx.Backend();
  if (!backend) {
    state.SkipWithError(ctx.error.c_str());
    return;
  }
  // Kept because ownership moves to RenderSystem below. It may be used only until
  // SetBackend(nullptr) at the end.
  engine::GlBackend* gl = backend.get();
  // The floor multisamples: so does the engine here, whatever the context's default.
  gl->SetForcePostAntiAliasing(false);
  state.SetLabel(std::string(ctx.kind()) + ": " + backend->description());
  engine::RenderSystem::Get().SetBackend(std::move(backend));
  BuildMeshes();
  if (canvas) BuildCanvas();
  // Five warm-up frames, as for the floor, so that first-use work and allocations fall outside the
  // figures.
  for (int i = 0; i < 5; ++i) e.Step(1.0f / 60.0f);
  gl->Finish();
  auto t0 = Clock::now();
  double cpu0 = ThreadCpuMs();
  long long allocs0 = allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    e.Step(1.0f / 60.0f);
    ++frames;
  }
  double ms = Ms(Clock::now() - t0) / static_cast<double>(frames);
  double cpuMs = (ThreadCpuMs() - cpu0) / static_cast<double>(frames);
  // Read before the synced frames and before the counters are filled in, as those would add
  // allocations of their own.
  double allocsPerFrame = static_cast<double>(allocations - allocs0) / static_cast<double>(frames);
  // Describes the last timed frame only, whereas the floor's count of calls is an average over its
  // frames.
  auto stats = gl->lastFrameStats();
  // Run after the benchmark's own loop, so that the time the library reports is for submission
  // without the waits.
  const int synced = 100;
  auto t1 = Clock::now();
  for (int i = 0; i < synced; ++i) {
    e.Step(1.0f / 60.0f);
    gl->Finish();
  }
  double syncedMs = Ms(Clock::now() - t1) / synced;
  state.counters["ms"] = ms;
  state.counters["cpu_ms"] = cpuMs;
  state.counters["allocs"] = allocsPerFrame;
  state.counters["synced_ms"] = syncedMs;
  state.counters["gl_calls"] = static_cast<double>(stats.glCalls);
  state.counters["draws"] = stats.draws;
  state.counters["floor_ms"] = floor.ms;
  state.counters["floor_cpu_ms"] = floor.cpuMs;
  state.counters["ratio_cpu"] = floor.cpuMs > 0 ? cpuMs / floor.cpuMs : 0;
  state.counters["floor_synced_ms"] = floor.syncedMs;
  state.counters["floor_gl_calls"] = floor.calls;
  state.counters["ratio_ms"] = floor.ms > 0 ? ms / floor.ms : 0;
  state.counters["ratio_synced"] = floor.syncedMs > 0 ? syncedMs / floor.syncedMs : 0;
  state.counters["ratio_gl_calls"] = floor.calls > 0 ? static_cast<double>(stats.glCalls) / floor.calls : 0;
  // RenderSystem is a singleton and would keep the backend past this function. Letting go of it
  // here happens while the context still exists.
  engine::RenderSystem::Get().SetBackend(nullptr);
}
// Arg 0: the meshes alone; arg 1: with a full canvas over them.
BENCHMARK(BM_GlFrame200Meshes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The stadium stand-in at 540x960 with everything the picture has (smooth edges as the context
// gives them by default, soft shadows, fog, sky): "fps" is the synced rate, the figure the 60
// frames a second are about. The CPU column is the main thread (on software GL that includes the
// vertex work); "process_cpu_ms" adds the rasteriser's threads, a figure that a busy machine does
// not inflate.
static void BM_GlStadium(benchmark::State& state) {
  engine::Log::SetConsole(false);
  Context ctx;
  if (!ctx.Open()) {
    state.SkipWithError(("no OpenGL context: " + ctx.error).c_str());
    return;
  }
  engine::Engine e;
  engine::Screen::SetSize(kWidth, kHeight);
  auto backend = ctx.Backend();
  if (!backend) {
    state.SkipWithError(ctx.error.c_str());
    return;
  }
  engine::GlBackend* gl = backend.get();
  state.SetLabel(std::string(ctx.kind()) + ": " + backend->description());
  engine::RenderSystem::Get().SetBackend(std::move(backend));
  int triangles = BuildStadium();

  for (int i = 0; i < 5; ++i) e.Step(1.0f / 60.0f);
  gl->Finish();
  auto t0 = Clock::now();
  // The process's clock rather than the thread's, so that work done on the driver's own threads is
  // included.
  double cpu0 = ProcessCpuMs();
  std::int64_t frames = 0;
  for (auto _ : state) {
    e.Step(1.0f / 60.0f);
    // The wait is inside the timed loop here, so the mean is the time of a complete frame and
    // gives the rate directly: 20 ms would be 50 fps.
    gl->Finish();
    ++frames;
  }
  double syncedMs = Ms(Clock::now() - t0) / static_cast<double>(frames);
  state.counters["process_cpu_ms"] = (ProcessCpuMs() - cpu0) / static_cast<double>(frames);
  state.counters["synced_ms"] = syncedMs;
  state.counters["fps"] = 1000.0 / syncedMs;
  state.counters["triangles"] = triangles;
  // Read through `gl` while RenderSystem still holds the backend, so it has to stay above the
  // reset.
  state.counters["gl_calls"] = static_cast<double>(gl->lastFrameStats().glCalls);
  state.counters["draws"] = gl->lastFrameStats().draws;
  engine::RenderSystem::Get().SetBackend(nullptr);
}
BENCHMARK(BM_GlStadium)->Unit(benchmark::kMillisecond)->MinTime(3.0);
