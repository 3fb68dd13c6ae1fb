/*
 * Fills a profile popup from the character stats service when it appears and writes the edited
 * name back when it closes. PreAppear builds the stat rows, the texts, the rendered character and
 * the name field, each only if its references are set. SaveName runs both after the disappearance
 * and on disabling, guarded by nameShown so that an unfilled field is not saved.
 */
#include "ui/popups/CharacterProfilePopup.h"

#include <algorithm>
#include <cctype>

#include "character/stats/CharacterProfileControllerBase.h"
#include "character/stats/CharacterStatsService.h"
#include "character/stats/MuscleMassPanelController.h"
#include "character/stats/StatsProfilerVisualData.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved::PopupSystem {

// Names the virtual bases because the most derived class constructs them. The cached service, the
// typed name, its shown flag and the spawned character are not carried over to the copy.
CharacterProfilePopup::CharacterProfilePopup(const CharacterProfilePopup& other)
    : IPanel(other),
      IPopup(other),
      BasePopup(other),
      renderCharacter(other.renderCharacter),
      visualData(other.visualData),
      dataControllerParent(other.dataControllerParent),
      nameInputField(other.nameInputField),
      ageText(other.ageText),
      championshipText(other.championshipText),
      teamText(other.teamText),
      muscleMassPanelController(other.muscleMassPanelController) {}

// renderCharacter and visualData are not remapped, so the clone keeps the same references as the
// original.
void CharacterProfilePopup::OnCloned(const engine::CloneMap& map) {
  BasePopup::OnCloned(map);
  dataControllerParent = map.Remap(dataControllerParent.get());
  nameInputField = map.Remap(nameInputField.get());
  ageText = map.Remap(ageText.get());
  championshipText = map.Remap(championshipText.get());
  teamText = map.Remap(teamText.get());
  muscleMassPanelController = map.Remap(muscleMassPanelController.get());
}

// Looks the service up on first use and caches it; the result can be null, so callers test it.
CharacterStatsService* CharacterProfilePopup::Stats() {
  // A service gone with its scene is not looked for again.
  if (!characterStatsService && Zorvik::HasService<CharacterStatsService>()) {
    characterStatsService = Zorvik::GetService<CharacterStatsService>();
  }
  return characterStatsService.get();
}

std::string CharacterProfilePopup::BioText(std::string_view label, std::string_view value) {
  return "<style=StatBioMat>" + std::string(label) + "</style><style=StatBioSize>" + std::string(value) + "</style>";
}

void CharacterProfilePopup::Initialize() {
  BasePopup::Initialize();
  if (nameInputField) nameInputField->onValueChanged().AddListener(this, &CharacterProfilePopup::OnNameChanged);
}

void CharacterProfilePopup::PreAppear() {
  BasePopup::PreAppear();
  if (visualData && dataControllerParent) {
    for (int i = 0; i < static_cast<int>(visualData->datas.size()); ++i) {
      engine::GameObject* row = engine::Object::Instantiate(visualData->dataControllerTemplate, dataControllerParent.get());
      if (!row) continue;
      // Every controller in a row gets the same i, the row's index in datas.
      for (auto* controller : row->GetComponentsInChildren<CharacterProfileControllerBase>()) controller->Init(i);
    }
  }
  CharacterStatsService* stats = Stats();
  if (stats) {
    std::string team = stats->GetTeam();
    // Takes unsigned char because toupper is undefined for negative values other than EOF; the
    // conversion works byte by byte.
    std::transform(team.begin(), team.end(), team.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (ageText) ageText->SetText(BioText("Age : ", std::to_string(stats->GetAge())));
    if (championshipText) championshipText->SetText(BioText("Championship : ", std::to_string(stats->GetChampionship())));
    if (teamText) teamText->SetText(BioText("Team : ", team));
  }
  if (renderCharacter) {
    // No parent is passed, so the character does not go with the popup; the reference is kept for
    // PostDisappear to destroy it.
    instantiatedCharacter = engine::Object::Instantiate(renderCharacter, engine::Vector3(0.0f, 0.0f, 1000.0f),
                                                        engine::Quaternion::identity());
  }
  if (nameInputField && stats) {
    typedName = stats->GetName();
    nameInputField->SetText(typedName);
    // Raised only once the field holds the saved name; until then SaveName returns early.
    nameShown = true;
  }
  if (muscleMassPanelController) {
    muscleMassPanelController->Init();
    muscleMassPanelController->Appear(0.0f, engine::Ease::OutBack);
  }
}

void CharacterProfilePopup::BackButton() { Disappear(); }

void CharacterProfilePopup::PostDisappear() {
  // The base call destroys the popup only after a 0.1 s delay, so the name field can still be read
  // by SaveName below.
  BasePopup::PostDisappear();
  if (instantiatedCharacter) engine::Object::Destroy(instantiatedCharacter.get());
  SaveName();
}

void CharacterProfilePopup::OnDisable() {
  // Covers a popup that is disabled before its disappearance finishes; after a normal close it
  // merely stores the name again.
  SaveName();
  BasePopup::OnDisable();
}

void CharacterProfilePopup::SaveName() {
  // A field that never showed the saved name holds none of the player's typing.
  if (!nameShown) return;
  // If the field is already gone, the last name held in typedName is saved instead.
  if (nameInputField) typedName = nameInputField->text();
  if (CharacterStatsService* stats = Stats()) stats->SetName(typedName);
}

}  // namespace RuzaduVaved::PopupSystem
