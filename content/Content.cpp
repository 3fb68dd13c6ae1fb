/*
 * Registration and start-up are two separate steps here. RegisterAll makes the assets and scenes
 * known under their names, and Boot then loads the first scene by such a name, so it has to come
 * second.
 */
#include "content/Content.h"

#include "content/BackendDebugOptions.h"
#include "content/CoreServicesContent.h"
#include "content/career/CareerAssets.h"
#include "content/characters/OpponentTeams.h"
#include "content/FirstSceneContent.h"
#include "content/FrameworkSettingsContent.h"
#include "content/GameSceneContent.h"
#include "content/GameSettingsContent.h"
#include "content/MainSceneContent.h"
#include "content/levels/default/DefaultLevels.h"
#include "content/levels/draft/DraftLevels.h"
#include "content/levels/fieldgoal/FieldGoalLevel.h"
#include "content/levels/template/TemplateLevels.h"
#include "content/kit/audio/KitAudio.h"
#include "content/kit/ui/UiKit.h"

#include "engine/core/SceneManager.h"

namespace content {

void RegisterAll() {
  // The flag is set before the first registration, so a repeated or nested call returns at once
  // and nothing is registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  kit::UiKit::Install();
  kit::KitAudio::Register();
  RegisterGameSettings();
  RegisterCoreServiceAssets();
  RegisterCareerAssets();
  OpponentTeams::Register();
  RegisterFrameworkSettings();
  RegisterFirstScene();
  RegisterMainScene();
  RegisterGameScene();
  levels::RegisterDefaultLevels();
  levels::RegisterTemplateLevels();
  levels::RegisterFieldGoalLevel();
  levels::RegisterDraftLevels();
}

void Boot() {
  // The debug actions are installed before the first scene is loaded.
  BackendDebugOptions::Install();
  engine::SceneManager::LoadScene(kFirstScene);
}

}  // namespace content
