/*
 * Draws small scenes through the GL backend, on a window or an offscreen context, and compares
 * chosen pixels of the picture with known colours; the last test instead feeds SDL events to a
 * window and watches the engine react. A picture test opens a context, hands its backend to the
 * shared RenderSystem, runs frames, then reads the screen back. The GlScene fixture and CheckFrame
 * are a pair: the positions drawn by one are the pixels sampled by the other, with y counted up
 * from the bottom. The backend has to be taken out again with SetBackend(nullptr) before the
 * window or offscreen context that made it is destroyed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/Painter2D.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"
#include "engine/render/WindowEvents.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

#if defined(__SANITIZE_ADDRESS__)
// SDL's session-bus connection is kept until exit by libdbus itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {
// The shell's "command -v" exits with 0 when it finds the program. The answer only picks the
// wording of the skip message; it does not decide whether a test runs.
bool XvfbRunInstalled() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// This is a macro because GTEST_SKIP returns from the function it stands in: used in a test body
// it ends the test, while in a helper function it would end only the helper. With a display it
// does nothing and the test goes on.
#define SKIP_WITHOUT_DISPLAY()                                                                                     \
  if (!Window::DisplayAvailable()) {                                                                               \
    if (XvfbRunInstalled()) {                                                                                      \
      GTEST_SKIP() << "no display: the GL tests run under xvfb-run as the separate test engine_render_gl_xvfb";  \
    } else {                                                                                                       \
      GTEST_SKIP() << "no display and xvfb-run is missing (install the xvfb package): GL rendering not tested";    \
    }                                                                                                              \
  }

// Alpha is not compared. Each channel may be off by the tolerance, so 64 accepts 60 to 68. The red
// check also prints the other two channels, so a failure there shows the whole colour that was
// found.
void ExpectColor(Color32 got, Color32 want, int tolerance = 4) {
  EXPECT_NEAR(got.r, want.r, tolerance) << "g " << int(got.g) << " b " << int(got.b);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

// A lit red cube in front of a grey background, a green screen-space quad at the bottom-left
// and a line of white text above it.
struct GlScene : CanvasRenderer {
  Camera* camera = nullptr;
  // Stays 0 until RenderOverlay has run, so read it only after a frame has been drawn.
  float textWidth = 0.0f;

  // Builds the scene and registers the object as a canvas renderer by raw pointer. Declare it
  // after the GameTestContext, so that it unregisters itself before the context goes away.
  explicit GlScene(GameTestContext& ctx) {
    Screen::SetSize(540, 960);
    camera = ctx.Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -4});
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // 0.25 of 255 is 63.75, which is the 64 that CheckFrame looks for in the background.
    camera->SetBackgroundColor(Color(0.25f, 0.25f, 0.25f, 1));
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    Light* sun = ctx.Create("Sun")->AddComponent<Light>();
    // The light travels along +z, the way the camera looks from z = -4, so it meets the cube's
    // visible face squarely and the red comes out at full strength.
    sun->transform()->SetForward({0, 0, 1});
    GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
    auto red = std::make_shared<Material>("Standard", "red");
    red->SetColor(Color(1, 0, 0, 1));
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
    RenderSystem::Get().AddCanvasRenderer(this);
  }
  ~GlScene() override { RenderSystem::Get().RemoveCanvasRenderer(this); }

  void RenderOverlay(Painter2D& painter) override {
    painter.DrawQuad(Rect(20, 20, 100, 60), Color::green());
    // The clip spans x 200 to 250 and y 20 to 70, while the quad spans x 150 to 350. Pixel (220,
    // 40) is therefore blue, and (160, 40), inside the quad but outside the clip, stays
    // background.
    painter.PushClipRect(Rect(200, 20, 50, 50));
    painter.DrawQuad(Rect(150, 20, 200, 200), Color::blue());  // only the clip shows
    // Without this the text, which starts at x = 20, would still be clipped to x 200 to 250.
    painter.PopClipRect();
    TextStyle style;
    style.size = 48;
    style.color = Color::white();
    style.bold = true;
    // The returned width is kept so that CheckFrame knows how far along the row to look for white
    // pixels.
    textWidth = painter.DrawText("HHHH", {20, 120}, style);
  }
};

// Expects a 540 by 960 picture of a GlScene. The sample points lie inside the shapes rather than
// on their edges, so the same check serves with and without multisampling.
void CheckFrame(const Texture2D& shot, float textWidth) {
  ExpectColor(shot.GetPixel32(270, 480), Color32(255, 0, 0, 255));  // the cube, lit head on
  ExpectColor(shot.GetPixel32(270, 900), Color32(64, 64, 64, 255));  // background
  ExpectColor(shot.GetPixel32(60, 50), Color32(0, 255, 0, 255));     // the quad
  ExpectColor(shot.GetPixel32(220, 40), Color32(0, 0, 255, 255));    // clipped quad, inside its clip
  ExpectColor(shot.GetPixel32(160, 40), Color32(64, 64, 64, 255));   // and outside it
  // The text's first stem: a bold H at 48 px has solid vertical strokes near its left edge.
  int white = 0;
  // Scans one row, 15 pixels above the y given to DrawText, across the whole reported width. Only
  // nearly pure white counts, which leaves out the blended pixels at glyph edges. A width of 0
  // would find nothing and fail.
  for (int x = 20; x < 20 + static_cast<int>(textWidth); ++x) {
    if (Color32 c = shot.GetPixel32(x, 135); c.r > 240 && c.g > 240 && c.b > 240) ++white;
  }
  EXPECT_GT(white, 8);
  EXPECT_GT(textWidth, 100.0f);
  // Ten pixels left of where the text starts, so the background must be untouched.
  ExpectColor(shot.GetPixel32(10, 135), Color32(64, 64, 64, 255));
}
}  // namespace

TEST(GlRender, AWindowDrawsTheSceneAndTheCanvasIntoAPng) {
  SKIP_WITHOUT_DISPLAY();
  std::string error;
  auto window = Window::Open({540, 960, "test", true}, error);
  ASSERT_TRUE(window) << error;
  {
    // The context lives in an inner scope, so the engine objects are destroyed before the window.
    GameTestContext ctx;
    auto backend = window->CreateBackend(error);
    // Checked before the move, since the pointer is empty afterwards.
    ASSERT_TRUE(backend) << error;
    RenderSystem::Get().SetBackend(std::move(backend));
    GlScene scene(ctx);
    ctx.Frame();
    // Goes through a file on purpose: writing and loading the PNG are tested too, and a flipped or
    // resized image would fail the checks below.
    std::string path = ctx.TempDir() + "/frame.png";
    ASSERT_TRUE(Screenshot::WritePng(path, error)) << error;
    auto shot = Texture2D::LoadFromFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    CheckFrame(*shot, scene.textWidth);

    // A camera with a render texture draws into it, and a capture reads it back.
    auto target = std::make_shared<RenderTexture>(64, 64);
    Camera* phone = ctx.Create("Phone")->AddComponent<Camera>();
    phone->transform()->SetPosition({0, 0, -3});
    phone->SetClearFlags(CameraClearFlags::SolidColor);
    phone->SetBackgroundColor(Color::blue());
    phone->SetTargetTexture(target);
    // ReadPixels takes its pixels from the active render texture, so the target has to be active
    // until the read is done. It is set back to null afterwards so that it does not stay the
    // active one.
    RenderTexture::SetActive(target.get());
    phone->Render();
    Texture2D read(64, 64);
    read.ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    RenderTexture::SetActive(nullptr);
    // The centre shows the cube. The overlay's green quad covers (20, 20) to (120, 80) on the
    // screen, so red here also shows that it was not painted at those coordinates in the texture.
    ExpectColor(read.GetPixel32(32, 32), Color32(255, 0, 0, 255));
    ExpectColor(read.GetPixel32(1, 62), Color32(0, 0, 255, 255));
    RenderSystem::Get().SetBackend(nullptr);  // GL objects go while the context lives
  }
}

TEST(GlRender, MultisamplingKeepsTheFrame) {
  SKIP_WITHOUT_DISPLAY();
  std::string error;
  auto window = Window::Open({540, 960, "test", true}, error);
  ASSERT_TRUE(window) << error;
  GameTestContext ctx;
  RenderSystem::Get().SetBackend(window->CreateBackend(error));
  // Asking for the name proves that the GL backend is really in place; otherwise the picture could
  // come from the CPU drawing of the null backend.
  ASSERT_STREQ(RenderSystem::Get().backend().name(), "gl") << error;
  GlScene scene(ctx);
  QualitySettings::SetAntiAliasing(4);
  ctx.Frames(2);
  auto shot = Screenshot::CaptureScreen();
  ASSERT_TRUE(shot);
  CheckFrame(*shot, scene.textWidth);
  RenderSystem::Get().SetBackend(nullptr);
}

TEST(GlRender, AnOffscreenContextDrawsWithoutAWindow) {
  std::string error;
  auto offscreen = OffscreenGl::Create(error);
  // Needs no display, so the display check is not used; failing to create the context is what
  // skips the test.
  if (!offscreen) GTEST_SKIP() << "no offscreen OpenGL context here: " << error;
  GameTestContext ctx;
  auto backend = offscreen->CreateBackend(error);
  ASSERT_TRUE(backend) << error;
  RenderSystem::Get().SetBackend(std::move(backend));
  GlScene scene(ctx);
  ctx.Frame();
  auto shot = Screenshot::CaptureScreen();
  ASSERT_TRUE(shot);
  CheckFrame(*shot, scene.textWidth);
  RenderSystem::Get().SetBackend(nullptr);
}

// A scene is unloaded and the next one asked for after it has gone, as the game reloads its
// scene: in the frames before the next one is built no camera draws, and the screen keeps the
// last picture instead of going black. Without a load on its way, or before any camera drew,
// nothing on the screen is black.
TEST(GlRender, WhileTheNextSceneLoadsTheLastPictureStaysUp) {
  std::string error;
  auto offscreen = OffscreenGl::Create(error);
  if (!offscreen) GTEST_SKIP() << "no offscreen OpenGL context here: " << error;
  GameTestContext ctx;
  RenderSystem::Get().SetBackend(offscreen->CreateBackend(error));
  ASSERT_STREQ(RenderSystem::Get().backend().name(), "gl") << error;
  Screen::SetSize(64, 64);
  // Returns a scene builder that holds the colour by value, because it runs later, when the scene
  // loads and the outer parameter is long gone.
  auto sceneWithCamera = [](Color background) {
    return [background] {
      Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
      camera->SetClearFlags(CameraClearFlags::SolidColor);
      camera->SetBackgroundColor(background);
    };
  };
  SceneManager::Register("Scenes/HoldRed", sceneWithCamera(Color::red()));
  SceneManager::Register("Scenes/HoldGreen", sceneWithCamera(Color::green()));
  std::vector<Color32> seen;
  // Adds exactly one entry per call, even if the capture fails, so that the positions in seen and
  // want stay lined up.
  auto frame = [&] {
    ctx.Frame();
    auto shot = Screenshot::CaptureScreen();
    seen.push_back(shot ? shot->GetPixel32(32, 32) : Color32(1, 2, 3, 4));
  };
  frame();
  ctx.LoadScene("Scenes/HoldRed", LoadSceneMode::Additive);
  frame();
  SceneManager::UnloadSceneAsync("Scenes/HoldRed");
  frame();
  SceneManager::LoadSceneAsync("Scenes/HoldGreen", LoadSceneMode::Additive);
  frame();
  frame();
  frame();
  SceneManager::UnloadSceneAsync("Scenes/HoldGreen");
  frame();
  frame();
  const Color32 black(0, 0, 0, 255), red(255, 0, 0, 255), green(0, 255, 0, 255);
  // Frame 0 comes before any camera and frame 1 shows the red scene. Frames 2 to 4 keep red
  // through the unload and the wait for the next load, and frame 5 shows green. Frame 6 follows
  // the second unload and is still green; with no load on its way, frame 7 is black.
  const std::vector<Color32> want = {black, red, red, red, red, green, green, black};
  ASSERT_EQ(seen.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    ExpectColor(seen[i], want[i]);
  }
  RenderSystem::Get().SetBackend(nullptr);
}

TEST(GlRender, TexturesLinesAndParticlesDrawAsOnTheCpu) {
  SKIP_WITHOUT_DISPLAY();
  std::string error;
  auto window = Window::Open({540, 960, "test", true}, error);
  ASSERT_TRUE(window) << error;
  GameTestContext ctx;
  Screen::SetSize(540, 960);
  Camera* cam = ctx.Create("Camera")->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -5});
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(Color::black());
  // A quad whose texture is green on the left and blue on the right.
  GameObject* quad = Primitives::CreateObject(PrimitiveType::Quad);
  // Scaled by 2, the quad spans -1 to 1, so the samples at x = -0.5 and 0.5 fall in the middle of
  // the green and the blue half.
  quad->transform()->SetLocalScale({2, 2, 1});
  auto tex = std::make_shared<Texture2D>(2, 1);
  tex->SetPixel(0, 0, Color::green());
  tex->SetPixel(1, 0, Color::blue());
  // Point filtering keeps the two texels apart; a smooth filter would blend green into blue across
  // the quad.
  tex->SetFilterMode(FilterMode::Point);
  tex->Apply();
  auto mat = std::make_shared<Material>("Unlit/Texture");
  mat->SetMainTexture(tex);
  quad->GetComponent<MeshRenderer>()->SetSharedMaterial(mat);
  // A yellow line across the top and a white particle burst at the bottom.
  auto* line = ctx.Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, 2.2f, 0}, {3, 2.2f, 0}});
  line->SetStartWidth(0.3f);
  line->SetEndWidth(0.3f);
  line->SetStartColor(Color::yellow());
  line->SetEndColor(Color::yellow());
  auto* ps = ctx.Create("Sparks")->AddComponent<ParticleSystem>();
  ps->transform()->SetPosition({0, -2.2f, 0});
  // No speed, no emission shape and no steady rate leave a single particle sitting at the emitter.
  // At size 0.8 it reaches 0.4 to each side, so the sample at x = 0.6 must be black.
  ps->main().startSpeed = 0.0f;
  ps->main().startSize = 0.8f;
  ps->shape().enabled = false;
  ps->emission().rateOverTime = 0.0f;
  ps->emission().bursts = {{0.0f, 1}};
  // A red block of world text at the top left, in the transparent pass.
  auto* label = ctx.Create("Label")->AddComponent<WorldText>();
  label->transform()->SetPosition({-1.3f, 1.6f, 0});
  // The full block character fills its cell, so a sample inside it hits solid colour instead of a
  // gap between strokes.
  label->SetText("\u2588");
  label->SetColor(Color::red());

  // Runs the same samples on either picture, found by projecting world points through the camera;
  // the trace names the backend that failed.
  auto check = [&](const std::vector<Color32>& px, const char* what) {
    SCOPED_TRACE(what);
    auto at = [&](Vector3 world) {
      Vector3 s = cam->WorldToScreenPoint(world);
      // Rows are stored from the bottom up, 540 pixels each. The world origin projects to (270,
      // 480), which is index 480 * 540 + 270 = 259470.
      return px[static_cast<std::size_t>(s.y) * 540 + static_cast<std::size_t>(s.x)];
    };
    ExpectColor(at({-0.5f, 0, 0}), Color32(0, 255, 0, 255));
    ExpectColor(at({0.5f, 0, 0}), Color32(0, 0, 255, 255));
    ExpectColor(at({2.5f, 2.2f, 0}), Color32(255, 235, 4, 255));
    ExpectColor(at({2.5f, 1.6f, 0}), Color32(0, 0, 0, 255));
    Color32 spark = at({0, -2.2f, 0});
    EXPECT_GT(spark.r, 150);
    ExpectColor(at({0.6f, -2.2f, 0}), Color32(0, 0, 0, 255));
    ExpectColor(at({-1.3f, 1.6f, 0}), Color32(255, 0, 0, 255));
    ExpectColor(at({-1.3f, 0.7f, 0}), Color32(0, 0, 0, 255));
  };

  ctx.Frame();  // the burst
  std::vector<Color32> cpu;
  RenderSystem::Get().RenderCamera(*cam);  // the null backend draws it on the CPU
  ASSERT_TRUE(RenderSystem::Get().ReadPixels(nullptr, 0, 0, 540, 960, cpu));
  check(cpu, "cpu");

  // Swaps the backend under the unchanged scene, so both pictures are held to the same
  // expectations.
  RenderSystem::Get().SetBackend(window->CreateBackend(error));
  ASSERT_STREQ(RenderSystem::Get().backend().name(), "gl") << error;
  ctx.Frame();
  std::vector<Color32> gpu;
  ASSERT_TRUE(RenderSystem::Get().ReadPixels(nullptr, 0, 0, 540, 960, gpu));
  check(gpu, "gl");
  RenderSystem::Get().SetBackend(nullptr);
}

TEST(GlRender, WindowEventsReachTheGame) {
  SKIP_WITHOUT_DISPLAY();
  std::string error;
  auto window = Window::Open({540, 960, "test", true}, error);
  ASSERT_TRUE(window) << error;
  GameTestContext ctx;
  window->AttachToEngine();
  // Records each pause call in order, so comparing the whole list also catches a repeated or
  // missing notification.
  struct Listener : Behaviour {
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  };
  auto* listener = ctx.Create("listener")->AddComponent<Listener>();
  std::vector<PointerEvent> downs;
  std::vector<std::string> keys;
  auto t1 = WindowEvents::Get().pointerDown.Subscribe([&](const PointerEvent& e) { downs.push_back(e); });
  auto t2 = WindowEvents::Get().keyDown.Subscribe([&](const KeyEvent& e) { keys.push_back(e.name); });

  // SDL_PushEvent returns 1 when the event was queued. The assertion leaves only this lambda, so
  // the test carries on after a failed push.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 10;
  push(e);
  // SDL_Event is a union, so it is cleared before each reuse to keep fields of the previous event
  // from leaking into the next.
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  push(e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  push(e);
  ctx.Frame();
  // Stops the test here if no press arrived, because downs[0] is read below.
  ASSERT_EQ(downs.size(), 1u);
  int w, h;
  window->DrawableSize(w, h);
  // Mouse positions come in window units and are scaled to drawable pixels: with a drawable 1080
  // wide, x = 100 becomes 200. SDL counts y from the top, so with a height of 960, y = 10 becomes
  // 950.
  EXPECT_FLOAT_EQ(downs[0].position.x, 100.0f * w / 540.0f);
  EXPECT_FLOAT_EQ(downs[0].position.y, static_cast<float>(h) - 10.0f * h / 960.0f);  // y up from the bottom
  EXPECT_EQ(keys, std::vector<std::string>{"Space"});
  EXPECT_TRUE(window->minimized());
  EXPECT_EQ(listener->pauses, std::vector<bool>{true});

  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  push(e);
  ctx.Frame();
  EXPECT_FALSE(window->minimized());
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));

  // Checked before the quit event as well, so that the true below can only come from that event.
  EXPECT_FALSE(ctx.engine().quitRequested());
  e = {};
  e.type = SDL_QUIT;
  push(e);
  ctx.Frame();
  EXPECT_TRUE(ctx.engine().quitRequested());
  // The handlers hold references to this test's local vectors, so they must be removed before the
  // function returns.
  WindowEvents::Get().pointerDown.Unsubscribe(t1);
  WindowEvents::Get().keyDown.Unsubscribe(t2);
}
