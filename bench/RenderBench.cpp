#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {
// 200 lit meshes (cubes, spheres, capsules, cylinders) in a 540x960 view, each with its own
// material colour; a frame is the whole engine step with the GL draw. Under xvfb-run it uses a
// window; without a display, an offscreen EGL context.
void BuildScene() {
  using namespace engine;
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->transform()->SetPosition({0, 0, -22});
  GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({40, -30, 0});
  const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder};
  for (int i = 0; i < 200; ++i) {
    GameObject* go = Primitives::CreateObject(types[i % 4]);
    go->transform()->SetPosition({static_cast<float>(i % 10) * 1.6f - 7.2f, static_cast<float>(i / 10) * 1.4f - 13.3f, 0});
    go->transform()->SetEulerAngles({static_cast<float>(i * 7), static_cast<float>(i * 13), 0});
    auto m = std::make_shared<Material>("Standard");
    m->SetColor(Color::HSVToRGB(static_cast<float>(i) / 200.0f, 0.7f, 0.9f));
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
  layout->SetCellSize({170, 80});
  layout->SetSpacing({5, 6});
  for (int i = 0; i < 60; ++i) {
    Image* card = UiBuilder::CreatePanel("Card", grid, Color(1, 1, 1, 0.35f), {170, 80});
    Image* icon = UiBuilder::CreatePanel("Icon", card->rectTransform(), Color::HSVToRGB(i / 60.0f, 0.8f, 1.0f), {50, 50});
    icon->rectTransform()->SetAnchoredPosition({-50, 0});
    Text* label = UiBuilder::CreateText("Label", card->rectTransform(), "Item " + std::to_string(i), 18, {100, 30});
    label->rectTransform()->SetAnchoredPosition({30, 0});
  }
  Text* header = UiBuilder::CreateText("Header", canvas->rectTransform(), "<b>Outfit shop</b> 12,345", 32, {500, 60});
  header->rectTransform()->SetAnchoredPosition({0, 440});
}
}  // namespace

static void BM_GlFrame200Meshes(benchmark::State& state) {
  engine::Log::SetConsole(false);
  std::string error;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::OffscreenGl> offscreen;
  if (engine::Window::DisplayAvailable()) window = engine::Window::Open({540, 960, "bench", false}, error);
  if (!window) offscreen = engine::OffscreenGl::Create(error);
  if (!window && !offscreen) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  {
    engine::Engine e;
    engine::Screen::SetSize(540, 960);
    auto backend = window ? window->CreateBackend(error) : offscreen->CreateBackend(error);
    if (!backend) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetLabel((window ? "window: " : "offscreen: ") + backend->description());
    engine::RenderSystem::Get().SetBackend(std::move(backend));
    BuildScene();
    if (state.range(0) != 0) BuildCanvas();
    for (int i = 0; i < 5; ++i) e.Step(1.0f / 60.0f);
    for (auto _ : state) e.Step(1.0f / 60.0f);
  }
}
// Arg 0: the meshes alone; arg 1: with a full canvas over them.
BENCHMARK(BM_GlFrame200Meshes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
