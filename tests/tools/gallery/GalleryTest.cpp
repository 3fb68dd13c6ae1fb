/*
 * Runs the gallery tool into a scratch folder, loads a sample of the PNG files back from disk, and
 * checks that something is drawn in them and that two moments of one clip give different pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "tools/gallery/Gallery.h"

using duz::tools::Gallery;

namespace {

// How many of a grid of pixels differ from the corner's colour.
int Drawn(const engine::Texture2D& t) {
  // The corner stands for the background, so a model that reached this corner would turn the count
  // around.
  engine::Color corner = t.GetPixel(0, t.height() - 1);
  int n = 0;
  // With a step of 6, a 96 x 96 picture gives 16 x 16 = 256 samples, and the test below needs at
  // least 13 of them to differ.
  for (int y = 0; y < t.height(); y += 6) {
    for (int x = 0; x < t.width(); x += 6) {
      engine::Color c = t.GetPixel(x, y);
      if (std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.1f) ++n;
    }
  }
  return n;
}

}  // namespace

TEST(Gallery, WritesPicturesWithTheModelsInThem) {
  Gallery::Options options;
  duz::test::ScratchFolder scratch;
  options.outputDir = scratch.At("gallery");
  options.cpu = true;
  options.size = 96;
  options.sections = {"characters", "poses", "props"};
  std::string error;
  // An empty list means failure, and the reason is then in error.
  auto files = Gallery::Run(options, error);
  ASSERT_FALSE(files.empty()) << error;
  for (const char* file : {"characters/player_front.png", "characters/opponent_lineman_back.png", "poses/Throw_025.png",
                           "poses/Run_050.png", "props/car.png", "props/football.png"}) {
    SCOPED_TRACE(file);
    std::string path = options.outputDir + "/" + file;
    ASSERT_TRUE(std::filesystem::exists(path));
    auto picture = engine::Texture2D::LoadFromFile(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 96);
    EXPECT_GT(Drawn(*picture), 12);
  }
  // Two poses of one clip differ.
  auto a = engine::Texture2D::LoadFromFile(options.outputDir + "/poses/Kick_000.png");
  auto b = engine::Texture2D::LoadFromFile(options.outputDir + "/poses/Kick_050.png");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->GetPixels32(), b->GetPixels32());
}
