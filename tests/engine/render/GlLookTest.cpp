#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Painter2D.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

// The look of the GL picture: linear lighting, the hemisphere ambient, sky, fog, the sun's
// shadows and smooth edges. These run under xvfb-run with the other GL tests.
namespace {
class GlLook {
 public:
  static constexpr int kSize = 128;

  explicit GlLook(GameTestContext& ctx) {
    std::string error;
    if (!Window::DisplayAvailable()) return;
    window_ = Window::Open({kSize, kSize, "look", true}, error);
    if (!window_) return;
    Screen::SetSize(kSize, kSize);
    auto backend = window_->CreateBackend(error);
    gl_ = backend.get();
    RenderSystem::Get().SetBackend(std::move(backend));
    camera = ctx.Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    camera->transform()->SetPosition({0, 0, -3});
    RenderSettings::SetAmbientLight(Color::black());
    QualitySettings::SetAntiAliasing(1);
  }
  ~GlLook() {
    if (gl_) RenderSystem::Get().SetBackend(nullptr);  // GL objects go while the context lives
  }
  bool ready() const { return gl_ != nullptr; }
  GlBackend& gl() { return *gl_; }

  GameObject* Add(PrimitiveType type, Vector3 position, Color color, Vector3 scale = Vector3::one()) {
    GameObject* go = Primitives::CreateObject(type);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    auto m = std::make_shared<Material>("Standard");
    m->SetColor(color);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
    return go;
  }
  Light* Sun(Vector3 forward, LightShadows shadows = LightShadows::None) {
    Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetForward(forward);
    sun->SetShadows(shadows);
    return sun;
  }
  Color32 At(GameTestContext& ctx, int x, int y) {
    ctx.Frame();
    auto shot = Screenshot::CaptureScreen();
    return shot ? shot->GetPixel32(x, y) : Color32(0, 0, 0, 0);
  }

  Camera* camera = nullptr;

 private:
  std::unique_ptr<Window> window_;
  GlBackend* gl_ = nullptr;
};

#define SKIP_UNLESS_READY(look) \
  if (!(look).ready()) GTEST_SKIP() << "no display: the GL tests run under xvfb-run as engine_render_gl_xvfb"
}  // namespace

TEST(GlRender, LightAddsUpInLinearSpaceAndTheAmbientIsAHemisphere) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  // A white face lit at 60 degrees gets half the light: half in linear terms is 0.71 in sRGB,
  // not the 0.5 that lighting in sRGB would give.
  look.Add(PrimitiveType::Quad, {0, 0, 0}, Color::white(), {4, 4, 1});
  Light* sun = look.Sun({0, 0, 1});
  sun->transform()->SetForward(Vector3(0, std::sin(60.0f * Mathf::Deg2Rad), std::cos(60.0f * Mathf::Deg2Rad)));
  Color32 half = look.At(ctx, 64, 64);
  EXPECT_NEAR(half.r, 180, 6);
  // Flat ambient alone, as authored.
  sun->SetIntensity(0.0f);
  RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_NEAR(look.At(ctx, 64, 64).g, 51, 4);

  // The hemisphere: from above the sky colour, from below the ground's.
  RenderSettings::SetAmbientMode(AmbientMode::Trilight);
  RenderSettings::SetAmbientSkyColor(Color(1, 0, 0, 1));
  RenderSettings::SetAmbientEquatorColor(Color(0, 1, 0, 1));
  RenderSettings::SetAmbientGroundColor(Color(0, 0, 1, 1));
  look.camera->transform()->SetPosition({0, 0, -6});
  look.Add(PrimitiveType::Sphere, {0, 0, -1}, Color::white(), {3, 3, 3});
  Color32 top = look.At(ctx, 64, 90), bottom = look.At(ctx, 64, 38), side = look.At(ctx, 64, 64);
  EXPECT_GT(top.r, top.b + 60);
  EXPECT_GT(bottom.b, bottom.r + 60);
  EXPECT_GT(side.g, 150);  // facing the camera: the equator's colour
}

TEST(GlRender, TheSkyIsAGradientAndFogFadesDistantThings) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  look.camera->SetClearFlags(CameraClearFlags::Skybox);
  RenderSettings::SetSkyColors(Color(0, 0, 1, 1), Color(1, 1, 1, 1), Color(0, 0, 0, 1));
  Color32 up = look.At(ctx, 64, 124), horizon = look.At(ctx, 64, 64), down = look.At(ctx, 64, 3);
  EXPECT_GT(up.b, up.r + 80);  // towards the zenith
  EXPECT_GT(horizon.r, 230);   // white at the horizon
  EXPECT_LT(down.r, horizon.r - 80);

  look.camera->SetClearFlags(CameraClearFlags::SolidColor);
  look.Sun({0, 0, 1})->SetColor(Color::white());
  look.Add(PrimitiveType::Cube, {-0.8f, 0, 0}, Color(1, 0, 0, 1));   // 3 units away
  look.Add(PrimitiveType::Cube, {6, 0, 40}, Color(1, 0, 0, 1), {8, 8, 8});  // far away
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(Color(0, 1, 0, 1));
  RenderSettings::SetFogStartDistance(5);
  RenderSettings::SetFogEndDistance(30);
  Color32 nearCube = look.At(ctx, 40, 64), farCube = look.At(ctx, 80, 64);
  EXPECT_GT(nearCube.r, 200);
  EXPECT_LT(nearCube.g, 30);
  EXPECT_GT(farCube.g, 200);  // past the fog's end: all fog
  EXPECT_LT(farCube.r, 30);
}

TEST(GlRender, TheSunCastsSoftShadowsUnderWhatStandsInIt) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  // Looking down at a floor with a box above it, the sun straight overhead.
  look.camera->transform()->SetPosition({0, 10, 0});
  look.camera->transform()->SetEulerAngles({90, 0, 0});
  look.Add(PrimitiveType::Plane, {0, 0, 0}, Color::white());
  GameObject* box = look.Add(PrimitiveType::Cube, {2, 2, 0}, Color::white(), {1.5f, 0.2f, 1.5f});
  box->GetComponent<MeshRenderer>()->SetReceiveShadows(false);
  Light* sun = look.Sun({0.0001f, -1, 0});
  RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
  // The box hides the floor right under it from the camera too, so the shadow is looked at
  // beside it: move the sun so that the shadow falls to the side.
  sun->transform()->SetForward(Vector3(-1, -1, 0).normalized());
  sun->SetShadows(LightShadows::None);
  ctx.Frame();
  auto shot = Screenshot::CaptureScreen();
  ASSERT_TRUE(shot);
  // World (0, 0) is the centre; the shadow of a box 2 up at x = 2 falls about x = 0.
  int cx = 64, cy = 64;
  Color32 litBefore = shot->GetPixel32(cx, cy);
  sun->SetShadows(LightShadows::Soft);
  ctx.Frame();
  shot = Screenshot::CaptureScreen();
  Color32 shaded = shot->GetPixel32(cx, cy), open = shot->GetPixel32(cx - 40, cy);
  EXPECT_LT(shaded.r, litBefore.r - 60) << "no shadow where the box blocks the sun";
  EXPECT_NEAR(open.r, litBefore.r, 6) << "shadow where nothing blocks the sun";
  // A renderer that casts no shadow leaves the floor lit.
  box->GetComponent<MeshRenderer>()->SetShadowCastingMode(ShadowCastingMode::Off);
  EXPECT_NEAR(look.At(ctx, cx, cy).r, litBefore.r, 6);
}

// The shadow pass draws its own copy of a mesh (each corner once): every sub-mesh casts its
// own shadow, and the copy follows the mesh when its vertices change.
TEST(GlRender, ShadowsFollowEachSubMeshAndTheMeshAsItChanges) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  look.camera->transform()->SetPosition({0, 10, 0});
  look.camera->transform()->SetEulerAngles({90, 0, 0});
  look.Add(PrimitiveType::Plane, {0, 0, 0}, Color::white());
  look.Sun(Vector3(-1, -1, 0).normalized(), LightShadows::Hard);
  RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
  // Two flat-shaded slabs 2 up, one sub-mesh each: A at z = -2, B at z = +2, both at x = 2, so
  // their shadows fall about x = 0.
  auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
  auto slabs = [&](float bz) {
    std::vector<Vector3> v;
    for (float z : {-2.0f, bz}) {
      for (Vector3 p : cube->vertices()) v.push_back(Vector3(2 + p.x * 1.2f, 2 + p.y * 0.2f, z + p.z * 1.2f));
    }
    return v;
  };
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(slabs(2.0f));
  std::vector<Vector3> normals = cube->normals();
  normals.insert(normals.end(), cube->normals().begin(), cube->normals().end());
  mesh->SetNormals(normals);
  mesh->SetSubMeshCount(2);
  std::vector<int> a = cube->GetTriangles(0), b = a;
  for (int& i : b) i += cube->vertexCount();
  ASSERT_TRUE(mesh->SetTriangles(a, 0));
  ASSERT_TRUE(mesh->SetTriangles(b, 1));
  mesh->RecalculateBounds();
  GameObject* go = GameObject::Create("slabs");
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = go->AddComponent<MeshRenderer>();
  auto m = std::make_shared<Material>("Standard");
  renderer->SetSharedMaterials({m, m});
  renderer->SetReceiveShadows(false);
  // 10 m below a camera of 60 degrees: 1 m is 64 / (10 tan 30) pixels.
  auto row = [&](float z) { return 64 + static_cast<int>(std::lround(z * 11.085f)); };
  Color32 open = look.At(ctx, 64, row(0));
  EXPECT_LT(look.At(ctx, 64, row(-2)).r, open.r - 40) << "no shadow of the first sub-mesh";
  EXPECT_LT(look.At(ctx, 64, row(2)).r, open.r - 40) << "no shadow of the second sub-mesh";
  mesh->SetVertices(slabs(0.0f));
  Color32 left = look.At(ctx, 64, row(2));
  EXPECT_NEAR(left.r, open.r, 6) << "the shadow stayed where the mesh was";
  EXPECT_LT(look.At(ctx, 64, row(0)).r, open.r - 40) << "no shadow where the mesh went";
}

// A blended draw with no alpha changes no pixel, so it is not drawn at all; a little alpha draws.
TEST(GlRender, InvisibleBlendedDrawsAreLeftOut) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  RenderSettings::SetAmbientLight(Color::white());
  look.Add(PrimitiveType::Cube, {0, 0, 0}, Color(0.2f, 0.4f, 0.9f));
  GameObject* veil = look.Add(PrimitiveType::Quad, {0, 0, -1}, Color(1, 0, 0, 0), {3, 3, 1});
  Color32 seen = look.At(ctx, 64, 64);
  int draws = look.gl().lastFrameStats().draws;
  veil->SetActive(false);
  EXPECT_EQ(look.At(ctx, 64, 64), seen);
  EXPECT_EQ(look.gl().lastFrameStats().draws, draws);
  veil->SetActive(true);
  veil->GetComponent<MeshRenderer>()->sharedMaterial()->SetColor(Color(1, 0, 0, 0.2f));
  EXPECT_GT(look.At(ctx, 64, 64).r, seen.r + 20);
  EXPECT_EQ(look.gl().lastFrameStats().draws, draws + 1);
}

TEST(GlRender, EdgesAreSmoothWithMultisamplingAndWithThePostPass) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  GameObject* cube = look.Add(PrimitiveType::Cube, {0, 0, 0}, Color::white());
  cube->transform()->SetEulerAngles({0, 0, 20});
  RenderSettings::SetAmbientLight(Color::white());
  // Grey levels along a row that crosses the tilted edge: without smoothing only black and white.
  auto partial = [&](int samples, bool post) {
    QualitySettings::SetAntiAliasing(samples);
    look.gl().SetForcePostAntiAliasing(post);
    ctx.Frame();
    auto shot = Screenshot::CaptureScreen();
    int count = 0;
    for (int y = 30; y < 100; ++y) {
      for (int x = 0; x < 128; ++x) {
        auto v = shot->GetPixel32(x, y).r;
        count += v > 20 && v < 235;
      }
    }
    return count;
  };
  int hard = partial(1, false);
  EXPECT_LT(hard, 10);
  EXPECT_GT(partial(4, false), hard + 40);
  EXPECT_GT(partial(4, true), hard + 40);
}

namespace {
// A box whose top follows an upper bone turned 40 degrees and whose bottom follows both bones,
// widened by a blend shape, in front of a wall it throws its shadow on.
struct BentBox {
  SkinnedMeshRenderer* skin = nullptr;
  Transform* upper = nullptr;
  std::shared_ptr<Material> material = std::make_shared<Material>("Standard");

  explicit BentBox(GameTestContext& ctx) {
    GameObject* root = ctx.Create("model");
    GameObject* lower = ctx.Create("lower", root->transform());
    upper = ctx.Create("upper", lower->transform())->transform();
    auto mesh = std::make_shared<Mesh>(*Primitives::SharedMesh(PrimitiveType::Cube));
    std::vector<Vector3> vertices = mesh->vertices(), wider;
    std::vector<BoneWeight> weights;
    for (Vector3& v : vertices) {
      v = Vector3(v.x * 0.5f, v.y * 1.4f, v.z * 0.5f);
      wider.push_back(Vector3(v.x * 0.4f, 0, 0));
      BoneWeight w;
      if (v.y > 0) {
        w.Set(0, 1, 1.0f);
      } else {
        w.Set(0, 0, 0.7f);
        w.Set(1, 1, 0.3f);
      }
      weights.push_back(w);
    }
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    mesh->SetBoneWeights(weights);
    mesh->SetBindposes({lower->transform()->worldToLocalMatrix(), upper->worldToLocalMatrix()});
    mesh->AddBlendShapeFrame("Wide", 100, wider);
    skin = ctx.Create("skin", root->transform())->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({lower->transform(), upper});
    skin->SetBlendShapeWeight(0, 100);
    material->SetColor(Color(0.9f, 0.3f, 0.2f));
    skin->SetSharedMaterial(material);
    upper->SetLocalRotation(Quaternion::Euler(0, 0, 40));
    GameObject* wall = Primitives::CreateObject(PrimitiveType::Quad);
    wall->transform()->SetPosition({0, 0, 1.5f});
    wall->transform()->SetLocalScale({6, 6, 1});
  }

  // The same picture from the mesh baked on the CPU, drawn as a plain mesh.
  void ShowBaked() {
    auto baked = std::make_shared<Mesh>();
    skin->BakeMesh(*baked);
    baked->RecalculateBounds();
    skin->SetEnabled(false);
    GameObject* go = GameObject::Create("baked");
    go->transform()->SetParent(skin->transform()->parent(), false);
    go->AddComponent<MeshFilter>()->SetSharedMesh(baked);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
};

// Pixels of two pictures that differ by more than a few levels.
int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    n += std::abs(a[i].r - b[i].r) > 12 || std::abs(a[i].g - b[i].g) > 12 || std::abs(a[i].b - b[i].b) > 12;
  }
  return n;
}
}  // namespace

// Skinned meshes are drawn with their bones applied as the vertices are drawn, in the picture
// and in the sun's shadows; the result is the mesh the CPU skins.
TEST(GlRender, BonesMoveTheVerticesAsTheyAreDrawnAsTheCpuWouldMoveThem) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f));
  look.Sun(Vector3(0.4f, -0.3f, 1.0f).normalized(), LightShadows::Hard);
  BentBox box(ctx);
  auto picture = [&] {
    ctx.Frame();
    auto shot = Screenshot::CaptureScreen();
    return shot ? shot->GetPixels32() : std::vector<Color32>{};
  };
  std::vector<Color32> bent = picture();
  ASSERT_FALSE(bent.empty());
  box.upper->SetLocalRotation(Quaternion::identity());
  std::vector<Color32> straight = picture();
  EXPECT_GT(Differing(bent, straight), 300);
  box.upper->SetLocalRotation(Quaternion::Euler(0, 0, 40));
  EXPECT_EQ(Differing(picture(), bent), 0);
  box.ShowBaked();
  EXPECT_LT(Differing(picture(), bent), 30);
}

TEST(SoftwareRasterizer, BonesMoveTheVerticesAsTheCpuWouldMoveThem) {
  GameTestContext ctx;
  Screen::SetSize(128, 128);
  Camera* camera = ctx.Create("Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -3});
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::black());
  auto target = std::make_shared<RenderTexture>(128, 128);
  camera->SetTargetTexture(target);
  Light* sun = ctx.Create("Sun")->AddComponent<Light>();
  sun->transform()->SetForward(Vector3(0.4f, -0.3f, 1.0f).normalized());
  BentBox box(ctx);
  auto picture = [&] {
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(target.get());
    camera->Render();
    Texture2D shot(128, 128);
    shot.ReadPixels(Rect(0, 0, 128, 128), 0, 0);
    RenderTexture::SetActive(previous);
    return shot.GetPixels32();
  };
  std::vector<Color32> bent = picture();
  box.upper->SetLocalRotation(Quaternion::identity());
  EXPECT_GT(Differing(bent, picture()), 300);
  box.upper->SetLocalRotation(Quaternion::Euler(0, 0, 40));
  box.ShowBaked();
  EXPECT_LT(Differing(picture(), bent), 30);
}

// The post pass smooths what the cameras drew before it: a camera that paints only part of the
// screen, or over it without clearing, keeps what the cameras and canvases before it left there.
namespace {
struct StripAfterMainCamera : CanvasRenderer {
  Camera* main = nullptr;
  void RenderForCamera(Camera& camera, Painter2D& painter) override {
    if (&camera == main) painter.DrawQuad(Rect(0, 0, 20, 128), Color::white());
  }
  void RenderOverlay(Painter2D&) override {}
};
}  // namespace

TEST(GlRender, ThePostPassKeepsWhatEarlierCamerasDrew) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  StripAfterMainCamera strip;
  strip.main = look.camera;
  RenderSystem::Get().AddCanvasRenderer(&strip);
  QualitySettings::SetAntiAliasing(4);
  look.gl().SetForcePostAntiAliasing(true);
  look.camera->SetBackgroundColor(Color::red());
  RenderSettings::SetAmbientLight(Color::white());
  look.Add(PrimitiveType::Cube, {0, 0, 0}, Color::green(), Vector3(0.5f, 0.5f, 0.5f));
  Camera* right = ctx.Create("Right")->AddComponent<Camera>();
  right->transform()->SetPosition({0, 0, -3});
  right->SetDepth(1);
  right->SetRect(Rect(0.75f, 0, 0.25f, 1));
  right->SetBackgroundColor(Color::blue());
  right->SetCullingMask(0);
  right->SetClearFlags(CameraClearFlags::SolidColor);
  Color32 left = look.At(ctx, 5, 64), red = look.At(ctx, 30, 64), middle = look.At(ctx, 64, 64), edge = look.At(ctx, 120, 64);
  EXPECT_GT(left.g, 240);
  EXPECT_GT(red.r, 240);
  EXPECT_LT(red.g, 10);
  EXPECT_GT(middle.g, 200);
  EXPECT_LT(middle.r, 30);
  EXPECT_GT(edge.b, 240);
  EXPECT_LT(edge.r, 10);
  // Over the whole screen without a clear: the background stays.
  right->SetRect(Rect(0, 0, 1, 1));
  right->SetClearFlags(CameraClearFlags::Depth);
  EXPECT_GT(look.At(ctx, 5, 64).g, 240);
  EXPECT_GT(look.At(ctx, 30, 64).r, 240);
  EXPECT_GT(look.At(ctx, 64, 64).g, 200);
  RenderSystem::Get().RemoveCanvasRenderer(&strip);
}

namespace {
// Cards as a canvas draws them: a panel and an icon from one atlas and a label, card after card.
struct CardCanvas : CanvasRenderer {
  std::shared_ptr<Texture2D> atlas = std::make_shared<Texture2D>(8, 8);
  bool coverFirstLabel = false;
  void RenderOverlay(Painter2D& painter) override {
    TextStyle style;
    style.size = 14;
    for (int i = 0; i < 12; ++i) {
      float x = static_cast<float>(i % 3) * 42.0f, y = static_cast<float>(i / 3) * 30.0f;
      painter.DrawQuad(Rect(x, y, 40, 28), Color(0, 0, 1, 1), atlas.get(), Rect(0, 0, 0.5f, 1));
      painter.DrawQuad(Rect(x + 2, y + 2, 10, 10), Color(1, 0, 0, 1), atlas.get(), Rect(0.5f, 0, 0.5f, 1));
      painter.DrawText("Ab", {x + 14, y + 8}, style);
    }
    // Drawn after everything: it must stay on top of what it overlaps.
    if (coverFirstLabel) painter.DrawQuad(Rect(0, 0, 40, 28), Color(0, 1, 0, 1), atlas.get(), Rect(0, 0, 0.5f, 1));
  }
};
}  // namespace

TEST(GlRender, ACanvasDrawsInAFewBatchesAndKeepsWhatOverlapsInOrder) {
  GameTestContext ctx;
  GlLook look(ctx);
  SKIP_UNLESS_READY(look);
  CardCanvas canvas;
  RenderSystem::Get().AddCanvasRenderer(&canvas);
  ctx.Frame();
  // One batch for the atlas's quads, one for the glyphs: not one per switch between them.
  EXPECT_LE(look.gl().lastFrameStats().canvasDraws, 2);
  Color32 icon = look.At(ctx, 6, 6);
  EXPECT_GT(icon.r, 200);  // the icon above its panel
  EXPECT_LT(icon.b, 50);
  canvas.coverFirstLabel = true;
  Color32 covered = look.At(ctx, 6, 6);
  EXPECT_GT(covered.g, 200);  // the late quad above the icon it covers
  EXPECT_LT(covered.r, 50);
  RenderSystem::Get().RemoveCanvasRenderer(&canvas);
}
