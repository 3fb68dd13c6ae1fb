/*
 * Checks that a LoadingPanel takes its picture and colour from the settings, moves in front of its
 * sibling panels and keeps its temporary camera on while it is in use. The settings and the editor
 * fields are filled before the panel wakes, because the pictures are checked without any call to
 * Appear.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/registry/ZorvikSettings.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/LoadingPanel.h"

using namespace RuzaduVaved::PanelSystem;
using duz::test::PanelTest;

namespace {

TEST(LoadingPanel, ShowsTheSettingsPictureAndComesToTheFrontWithItsCamera) {
  PanelTest t;
  auto settings = std::make_shared<RuzaduVaved::ZorvikSettings>();
  settings->loadingSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
  settings->loadingColor = engine::Color(0.2f, 0.4f, 0.9f, 1.0f);
  engine::Resources::Override(RuzaduVaved::ZorvikSettings::kResourceName, settings);

  engine::Camera* camera = t.ctx.Create("temp camera")->AddComponent<engine::Camera>();
  camera->gameObject()->SetActive(false);
  LoadingPanel* panel = t.MakeAsleep<LoadingPanel>("loading");
  panel->loadingImage = engine::UiBuilder::CreatePanel("picture", panel->transform(), engine::Color(1, 1, 1, 1));
  panel->coloredLoadingImage = engine::UiBuilder::CreatePanel("colored", panel->transform(), engine::Color(1, 1, 1, 1));
  panel->tempCamera = camera;
  t.Wake(panel);
  // Created after the loading panel, so it lies in front and leaves the loading panel at index 0
  // until Appear moves it to 1.
  t.MakePanel("menu");
  EXPECT_EQ(panel->loadingImage->sprite(), settings->loadingSprite);
  EXPECT_EQ(panel->coloredLoadingImage->sprite(), settings->loadingSprite);
  EXPECT_EQ(panel->coloredLoadingImage->color(), settings->loadingColor);
  EXPECT_EQ(panel->loadingImage->color(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), 0);

  panel->Appear();
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(camera->gameObject()->activeSelf());
  t.ctx.Frames(2);
  // Sent to the back again, so that index 1 at the end can only come from the disappearance.
  panel->transform()->SetAsFirstSibling();
  panel->Disappear();
  // The camera is still needed while the panel disappears; it goes off when the sequence ends, two
  // frames later.
  EXPECT_TRUE(camera->gameObject()->activeSelf());
  t.ctx.Frames(2);
  EXPECT_FALSE(camera->gameObject()->activeSelf());
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), 1);
}

}  // namespace
