#pragma once

#include <string>
#include <string_view>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/popups/BasePopup.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace RuzaduVaved {
class CharacterStatsService;
class MuscleMassPanelController;
class StatsProfilerVisualData;
}  // namespace RuzaduVaved

namespace RuzaduVaved::PopupSystem {

// The player's profile: one stat bar per entry of the visual data, the age, championships and
// team, the player's name (saved whenever the popup goes, by any route), the muscle-mass panel
// and a rendered copy of the player.
class CharacterProfilePopup : public BasePopup {
 public:
  CharacterProfilePopup() = default;
  CharacterProfilePopup(const CharacterProfilePopup& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Prefab renderCharacter;
  engine::Ref<StatsProfilerVisualData> visualData;
  engine::Ref<engine::Transform> dataControllerParent;
  engine::Ref<engine::InputField> nameInputField;
  engine::Ref<engine::Text> ageText;
  engine::Ref<engine::Text> championshipText;
  engine::Ref<engine::Text> teamText;
  engine::Ref<MuscleMassPanelController> muscleMassPanelController;

  // "<style=StatBioMat>" label "</style><style=StatBioSize>" value "</style>".
  static std::string BioText(std::string_view label, std::string_view value);

  // Template binding.
  void BackButton();

  // The copy of `renderCharacter` while the popup shows.
  engine::GameObject* InstantiatedCharacter() const { return instantiatedCharacter.get(); }

 protected:
  void Initialize() override;
  void PreAppear() override;
  void PostDisappear() override;
  void OnDisable() override;

 private:
  CharacterStatsService* Stats();
  void SaveName();
  void OnNameChanged(const std::string& text) { typedName = text; }

  engine::Ref<CharacterStatsService> characterStatsService;
  engine::Ref<engine::GameObject> instantiatedCharacter;
  // What the field holds, kept apart: a field going with the popup can no longer be read.
  std::string typedName;
  bool nameShown = false;
};

}  // namespace RuzaduVaved::PopupSystem
