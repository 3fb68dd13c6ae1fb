#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/MainSceneContent.h"
#include "core/game/GameService.h"
#include "core/levels/LevelHandlerBase.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// The game as it ships, on the framework's service doubles and the test clock: the main scene
// brings up the game scene, whose level service plays the levels that the settings' level order
// names. Mini-game tests start a level, play it through the input feed and read the log.
class MiniGameFlowTest : public ::testing::Test {
 protected:
  using GameService = RuzaduVaved::GameSystem::GameService;
  using LevelService = RuzaduVaved::LevelSystem::LevelService;
  using LevelHandler = RuzaduVaved::LevelSystem::LevelHandlerBase<RuzaduVaved::LevelSystem::LevelBase>;

  MiniGameFlowTest() {
    content::RegisterAll();
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    framework.Boot(ctx);
  }
  ~MiniGameFlowTest() override {
    for (const auto& entry : ctx.log().entries()) {
      EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
    }
  }

  // Loads the game with `levelIds` as the played order (their first one comes up) and waits
  // until the home menu is up over the loaded level.
  void LoadGame(const std::vector<std::string>& levelIds, std::string_view moreSettings = {}) {
    std::string order = R"({\"id\":\"tests\",\"levels\":[)";
    for (std::size_t i = 0; i < levelIds.size(); ++i) {
      order += (i ? "," : "") + std::string(R"({\"id\":\")") + levelIds[i] + R"(\"})";
    }
    order += "]}";
    std::string json = R"({"activeGameSetup":")" + order + "\"";
    if (!moreSettings.empty()) json += "," + std::string(moreSettings);
    framework.Use(json + "}");
    ctx.LoadScene(content::kMainScene, engine::LoadSceneMode::Additive);
    for (int i = 0; i < 1200 && !Ready(); ++i) ctx.Frame();
    ASSERT_TRUE(Ready()) << "the level did not come up";
    game = RuzaduVaved::Zorvik::GetService<GameService>();
    levels = RuzaduVaved::Zorvik::GetService<LevelService>();
  }

  // Taps play on the home menu, as a player would.
  void Play() {
    ASSERT_TRUE(TapButton("Play Button"));
    for (int i = 0; i < 30 && !(game && game->IsGamePlaying()); ++i) ctx.Frame();
    ASSERT_TRUE(game && game->IsGamePlaying());
    // The home menu catches touches until it has faded out.
    ASSERT_TRUE(RunUntil([] { return FindButton("Play Button") == nullptr; }, 2.0f));
  }

  LevelHandler* Handler() const {
    if (!RuzaduVaved::Zorvik::HasService<LevelService>()) return nullptr;
    auto* service = RuzaduVaved::Zorvik::GetService<LevelService>();
    return service ? dynamic_cast<LevelHandler*>(service->CurrentLevelHandler()) : nullptr;
  }

  // The active, interactable button of that name that a tap at its centre reaches, or null.
  static engine::Button* FindButton(std::string_view name) {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
      if (button->name() == name && button->isActiveAndEnabled() && button->IsInteractable() &&
          Reaches(button->transform(), ScreenCentre(button))) {
        return button;
      }
    }
    return nullptr;
  }
  // Whether the front-most UI under the screen point is `target` or a part of it.
  static bool Reaches(const engine::Transform* target, engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    std::vector<engine::RaycastResult> hits = events->RaycastAll(point);
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->transform()->IsChildOf(target);
  }
  // The screen point at the centre of a UI rectangle.
  static engine::Vector2 ScreenCentre(const engine::Component* ui) {
    auto* rect = ui->GetComponent<engine::RectTransform>();
    auto* canvas = ui->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    return engine::RectTransformUtility::ScreenRect(rect, camera).center();
  }
  // A finger down and up at the point: pressed in the next frame, released in the one after.
  void Tap(engine::Vector2 point) {
    engine::InputScript().Tap(point).Play();
    ctx.Frames(2);
  }
  bool TapButton(std::string_view name) {
    engine::Button* button = FindButton(name);
    if (!button) return false;
    Tap(ScreenCentre(button));
    return true;
  }
  // Frames until the predicate holds or `seconds` of real time have passed; whether it held.
  template <class Pred>
  bool RunUntil(Pred pred, float seconds) {
    for (float t = 0.0f; t < seconds; t += GameTestContext::kFrame) {
      if (pred()) return true;
      ctx.Frame();
    }
    return pred();
  }
  // The log lines that contain `text`, in order.
  std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& message : ctx.log().Messages()) {
      if (message.find(text) != std::string::npos) out.push_back(message);
    }
    return out;
  }

  CleanServices clean;
  GameTestContext ctx;
  FrameworkUp framework{ctx.recorder()};
  GameService* game = nullptr;
  LevelService* levels = nullptr;

 private:
  bool Ready() const {
    auto* scenes = RuzaduVaved::Zorvik::HasService<RuzaduVaved::SceneSystem::SceneService>()
                       ? RuzaduVaved::Zorvik::GetService<RuzaduVaved::SceneSystem::SceneService>()
                       : nullptr;
    return scenes && !scenes->IsAnySceneLoading() && Handler() && FindButton("Play Button");
  }
};

}  // namespace duz::test
