#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontTextMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/MonospaceTextMetrics.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

// The canvases drawn by the OpenGL backend (offscreen, so no display is needed): colours, masks,
// a radial fill and text in the UI font, which is also what texts then measure with.
TEST(GlCanvas, DrawsCanvasesWithTheBackendAndMeasuresWithItsFont) {
  std::string error;
  auto offscreen = OffscreenGl::Create(error);
  if (!offscreen) GTEST_SKIP() << "no offscreen OpenGL context here: " << error;
  duz::test::GameTestContext ctx;
  Screen::SetSize(200, 200);
  auto backend = offscreen->CreateBackend(error);
  ASSERT_TRUE(backend) << error;
  RenderSystem::Get().SetBackend(std::move(backend));
  Camera* camera = ctx.Create("camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::black());

  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  RectTransform* root = canvas->rectTransform();
  Image* red = UiBuilder::CreatePanel("red", root, Color::red(), {200, 100});
  red->rectTransform()->SetAnchoredPosition({0, -50});  // the bottom half
  RectTransform* window = UiBuilder::CreateRect("window", root, {40, 40});
  window->SetAnchoredPosition({-50, -50});
  window->gameObject()->AddComponent<RectMask2D>();
  UiBuilder::CreatePanel("green", window, Color::green(), {100, 100});
  Image* pie = UiBuilder::CreatePanel("pie", root, Color::blue(), {80, 80});
  pie->rectTransform()->SetAnchoredPosition({50, 50});
  pie->SetType(Image::Type::Filled);
  pie->SetFillMethod(Image::FillMethod::Radial360);
  pie->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
  pie->SetFillAmount(0.25f);  // clockwise from the top: the upper right quarter
  Text* text = UiBuilder::CreateText("text", root, "Hello", 24, {100, 40});
  text->SetColor(Color::white());
  text->rectTransform()->SetAnchoredPosition({-50, 50});
  Text* fitted = UiBuilder::CreateText("fitted", root, "Wide words", 24, {10, 40});
  fitted->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitted->SetColor(Color::clear());
  ctx.Frame();
  ctx.Frame();

  auto shot = Screenshot::CaptureScreen();
  ASSERT_TRUE(shot);
  auto at = [&](int x, int y) { return shot->GetPixel32(x, y); };
  EXPECT_EQ(at(150, 20), Color32(255, 0, 0, 255));
  EXPECT_EQ(at(50, 50), Color32(0, 255, 0, 255));   // inside the mask
  EXPECT_EQ(at(50, 80), Color32(255, 0, 0, 255));   // the green square is cut off above 70
  EXPECT_EQ(at(170, 170), Color32(0, 0, 255, 255)); // the filled quarter
  EXPECT_EQ(at(130, 130), Color32(0, 0, 0, 255));   // and not the others
  int lit = 0;
  for (int y = 130; y < 170; ++y) {
    for (int x = 0; x < 100; ++x) lit += at(x, y).r > 128 ? 1 : 0;
  }
  EXPECT_GT(lit, 30) << "the text's glyphs";

  // With a backend that draws, texts measure with the font, not the estimate.
  MonospaceTextMetrics estimate;
  float monospace = 0;
  for (char c : std::string("Hello")) monospace += estimate.Advance(static_cast<char32_t>(c), 24, false, false);
  ASSERT_TRUE(FontTextMetrics::Available());
  EXPECT_NE(text->preferredWidth(), monospace);
  EXPECT_FLOAT_EQ(text->preferredWidth(), FontTextMetrics().Advance(U'H', 24, false, false) +
                                              FontTextMetrics().Advance(U'e', 24, false, false) +
                                              2 * FontTextMetrics().Advance(U'l', 24, false, false) +
                                              FontTextMetrics().Advance(U'o', 24, false, false));
  // Laid out with the font's sizes, not the estimate's 12 per character.
  EXPECT_FLOAT_EQ(fitted->rectTransform()->rect().width, fitted->preferredWidth());
  EXPECT_NE(fitted->rectTransform()->rect().width, 10 * 12);
  RenderSystem::Get().SetBackend(nullptr);
}
