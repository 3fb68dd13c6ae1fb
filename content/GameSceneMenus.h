#pragma once

#include <optional>
#include <string_view>

#include "core/game/IMenuService.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace content {

// The screens of the game states until the game's own menus come: home with the level number
// and a play button, the level number while playing, and the won and failed screens with the
// button that goes on (the next level, or the same one again).
class GameSceneMenus : public engine::Behaviour, public RuzaduVaved::GameSystem::IMenuService {
 public:
  static constexpr std::string_view kTypeName = "content.GameSceneMenus";
  // Where the won screen's continue button is, in the canvas's own space.
  static constexpr engine::Vector2 kContinueButtonPosition{0.0f, -120.0f};

  void ShowMenu(RuzaduVaved::GameSystem::GameMenu menu, std::optional<float> delay, std::optional<float> duration,
                bool hideAll) override;

  // The buttons' actions; each screen acts once.
  void Play();
  void Continue();
  void Retry();

  // Editor data: one screen per menu, and the level labels.
  engine::Ref<engine::GameObject> home;
  engine::Ref<engine::GameObject> gamePlay;
  engine::Ref<engine::GameObject> pause;
  engine::Ref<engine::GameObject> won;
  engine::Ref<engine::GameObject> fail;
  engine::Ref<engine::Text> homeLevelLabel;
  engine::Ref<engine::Text> playLevelLabel;

 private:
  engine::GameObject* Screen(RuzaduVaved::GameSystem::GameMenu menu) const;
  void Reload();

  bool played = false;
  bool paid = false;
  bool reloading = false;
};

}  // namespace content
