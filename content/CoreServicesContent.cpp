/*
 * Sets up the audio, quality, currency, score and camera services as components and fills their
 * public fields in code. A currency and a mixer are registered as assets first; the functions that
 * build the scenes load them again by the same keys, so registration has to come before any of
 * them. The services of the run take their groups from the mixer and get one child object per
 * sound and per track. Those of the game scene get four virtual cameras and, where there is a
 * canvas, a counter for the registered currency.
 */
#include "content/CoreServicesContent.h"

#include <memory>
#include <string>

#include "content/GameStateMusic.h"
#include "content/ShowPanelOnStart.h"
#include "content/kit/audio/KitAudio.h"
#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "core/audio/MusicComponent.h"
#include "core/audio/MusicService.h"
#include "core/audio/MusicType.h"
#include "core/audio/SoundComponent.h"
#include "core/audio/SoundService.h"
#include "core/audio/SoundType.h"
#include "core/cameras/CameraService.h"
#include "core/currency/CurrencyScriptable.h"
#include "core/currency/CurrencyService.h"
#include "core/currency/panel/CurrencyPanelHandler.h"
#include "core/quality/FPSCounter.h"
#include "core/quality/OptimizationService.h"
#include "core/score/ScoreService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/rewards/ZorvikFlowHandler.h"
#include "ui/rewards/ZorvikFlowPiece.h"

namespace content {

namespace {

using kit::Palette;
using RuzaduVaved::CurrencySystem::CurrencyScriptable;

engine::AudioMixer* GameMixer() { return engine::Resources::Load<engine::AudioMixer>(kGameMixer); }

// Searches by path, so "Sounds" is looked up as "Master/Sounds". The result is null both when the
// mixer does not load and when no group matches; among several matches the first is taken.
engine::AudioMixerGroup* MixerGroup(const char* name) {
  engine::AudioMixer* mixer = GameMixer();
  if (!mixer) return nullptr;
  auto groups = mixer->FindMatchingGroups(std::string("Master/") + name);
  return groups.empty() ? nullptr : groups.front();
}

// The name of each SoundType choice serves three times: as the name of the child object, as the
// sound's own name and as the key of its clip. A choice without a clip still gets its component,
// only with no clip added, so a missing recording does not stop the scene from being built.
void AddSounds(engine::GameObject* services) {
  using RuzaduVaved::SoundSystem::SoundComponent;
  using RuzaduVaved::SoundSystem::SoundType;
  engine::GameObject* root = engine::GameObject::Create("Sounds", services->transform());
  for (const auto& [label, name] : SoundType::Choices()) {
    engine::GameObject* object = engine::GameObject::Create(name, root->transform());
    auto* sound = object->AddComponent<SoundComponent>();
    sound->soundName = name;
    sound->volume = 0.6f;
    if (engine::AudioClip* clip = kit::KitAudio::Sound(name)) sound->clips.emplace_back(clip);
  }
}

// Works as AddSounds does, with the MusicType choices and a lower volume, 0.45 against 0.6.
void AddMusic(engine::GameObject* services) {
  using RuzaduVaved::MusicSystem::MusicComponent;
  using RuzaduVaved::MusicSystem::MusicType;
  engine::GameObject* root = engine::GameObject::Create("Music", services->transform());
  for (const auto& [label, name] : MusicType::Choices()) {
    engine::GameObject* object = engine::GameObject::Create(name, root->transform());
    auto* track = object->AddComponent<MusicComponent>();
    track->musicName = name;
    track->volume = 0.45f;
    if (engine::AudioClip* clip = kit::KitAudio::Music(name)) track->clips.emplace_back(clip);
  }
}

// Turns the object towards `lookAt` once, at creation; `live` decides whether the camera starts
// enabled.
engine::VirtualCamera* StandardCamera(const char* name, engine::Vector3 position, engine::Vector3 lookAt, bool live) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  object->transform()->LookAt(lookAt);
  auto* cam = object->AddComponent<engine::VirtualCamera>();
  // Placed by hand: the mini games move and aim them.
  cam->body().type = engine::CameraBodyType::None;
  cam->aim().type = engine::CameraAimType::None;
  cam->lens().fieldOfView = 50.0f;
  cam->SetEnabled(live);
  return cam;
}

// The four cameras are made even when `camera` is null; only the brain is then left out. A camera
// that already has a brain keeps it and gets no second one. Of the four, just the ready camera
// starts enabled.
void AddCameras(engine::Camera* camera, engine::GameObject* services) {
  auto* cameras = services->AddComponent<RuzaduVaved::CameraSystem::CameraService>();
  if (camera && !camera->GetComponent<engine::CameraBrain>()) camera->gameObject()->AddComponent<engine::CameraBrain>();
  cameras->gameReadyCamera = StandardCamera("Game Ready Camera", {0.0f, 6.0f, -10.0f}, {0.0f, 0.0f, 2.0f}, true);
  cameras->gamePlayCamera = StandardCamera("Game Play Camera", {0.0f, 4.5f, -8.0f}, {0.0f, 0.5f, 3.0f}, false);
  cameras->gameWonCamera = StandardCamera("Game Won Camera", {2.5f, 3.0f, -6.0f}, {0.0f, 1.0f, 2.0f}, false);
  cameras->gameFailCamera = StandardCamera("Game Fail Camera", {-2.5f, 7.0f, -9.0f}, {0.0f, 0.0f, 2.0f}, false);
}

// A pill at the top right: the coin, then the amount.
void AddCurrencyCounter(engine::Canvas* canvas) {
  using RuzaduVaved::CurrencySystem::CurrencyPanelHandler;
  engine::RectTransform* rect = engine::UiBuilder::CreateRect("Currency Counter", canvas->transform(), {200.0f, 68.0f});
  engine::GameObject* object = rect->gameObject();
  // The object is off while its parts are put together and goes on in the last line, when the
  // counter has its currency, text and icon. A component added here belongs between these two
  // calls.
  object->SetActive(false);
  // Anchor and pivot are both the top right corner, so the position is the gap between the pill's
  // corner and the canvas's: 18 units in from the right and 24 down. At a width of 200 the pill
  // covers 18 to 218 units from the right edge.
  rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({1.0f, 1.0f});
  rect->SetAnchoredPosition({-18.0f, -24.0f});
  object->AddComponent<engine::Canvas>();
  object->AddComponent<engine::CanvasGroup>();
  object->AddComponent<RuzaduVaved::ZorvikFlow::ZorvikFlowHandler>();

  engine::Image* back = engine::UiBuilder::CreatePanel("Background", rect, Palette::PanelDark, {200.0f, 68.0f});
  back->SetSprite("pill");
  back->SetType(engine::Image::Type::Sliced);
  back->rectTransform()->FillParent();

  engine::Image* icon = engine::UiBuilder::CreatePanel("Icon", rect, engine::Color(1, 1, 1, 1), {128.0f, 128.0f});
  engine::RectTransform* iconRect = icon->rectTransform();
  // Anchored to the middle of the pill's left edge and 34 units in, half the pill's height of 68.
  // At a scale of 0.45 a picture of 128 units shows at 57.6, which stays inside that height.
  iconRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  iconRect->SetAnchoredPosition({34.0f, 0.0f});
  // The counter sizes the icon to its picture; the scale fits it into the pill.
  iconRect->SetLocalScale({0.45f, 0.45f, 1.0f});

  engine::Text* amount = engine::UiBuilder::CreateText("Amount", rect, "0", 34.0f, {130.0f, 60.0f});
  engine::RectTransform* amountRect = amount->rectTransform();
  amountRect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  // With the pivot on its right edge the box keeps its distance of 18 from the pill's end whatever
  // its width. Its 130 units cover 52 to 182 of the pill's 200, and the right alignment lets
  // longer amounts grow towards the icon.
  amountRect->SetPivot({1.0f, 0.5f});
  amountRect->SetAnchoredPosition({-18.0f, 0.0f});
  amount->SetAlignment(engine::TextAnchor::MiddleRight);
  amount->SetFontStyle(engine::FontStyle::Bold);
  amount->SetColor(Palette::TextLight);

  auto* counter = object->AddComponent<CurrencyPanelHandler>();
  counter->currencyScriptable = engine::Resources::Load<CurrencyScriptable>(kMoneyCurrency);
  counter->currencyText = amount;
  counter->currencyIcon = icon;
  object->AddComponent<ShowPanelOnStart>();
  object->SetActive(true);
}

}  // namespace

void RegisterCoreServiceAssets() {
  engine::Resources::Register(kMoneyCurrency, [] {
    auto money = std::make_shared<CurrencyScriptable>(kMoneyCurrency);
    // This key is not the asset's path, "Currencies/Money". GameSceneMenus passes the same word to
    // GetCurrency when it pays for a won level, so the two have to change together.
    money->key = "Money";
    money->icon = kit::Sprites::Get("icon_coin");
    money->willFormat = true;
    // The template holds a function that furnishes the root it is given: a coin image as a child,
    // and the flow piece on the root itself.
    money->zorvikPiece = engine::Prefab("Money Piece", [](engine::GameObject& root) {
      engine::Image* coin =
          engine::UiBuilder::CreatePanel("Coin", root.transform(), engine::Color(1, 1, 1, 1), {36.0f, 36.0f});
      coin->SetSprite("icon_coin");
      root.AddComponent<RuzaduVaved::ZorvikFlow::ZorvikFlowPiece>();
    });
    return money;
  });
  engine::Resources::Register(kGameMixer, [] {
    auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
    // The two group names are the ones AddRunServices looks up; a group renamed only here would
    // leave its service with a null group.
    mixer->AddGroup("Sounds");
    mixer->AddGroup("Music", nullptr, -3.0f);
    return mixer;
  });
}

// Loads the asset at the time of the call, so RegisterCoreServiceAssets must have run before.
std::vector<engine::Ref<CurrencyScriptable>> CurrencyDefinitions() {
  return {engine::Resources::Load<CurrencyScriptable>(kMoneyCurrency)};
}

// `services` must not be null. The mixer groups are looked up right here, which is why the mixer
// has to be registered by then; a group that is not found is passed on as null.
void AddRunServices(engine::GameObject* services) {
  auto* sounds = services->AddComponent<RuzaduVaved::SoundSystem::SoundService>();
  sounds->soundMixerGroup = MixerGroup("Sounds");
  auto* music = services->AddComponent<RuzaduVaved::MusicSystem::MusicService>();
  music->musicMixerGroup = MixerGroup("Music");
  AddSounds(services);
  AddMusic(services);

  auto* quality = services->AddComponent<RuzaduVaved::OptimizationService>();
  services->AddComponent<RuzaduVaved::FPSCounter>();
  quality->isOptimizationEnabled = true;
}

// `services` is required, while `camera` and `canvas` may be null: without a camera no brain is
// added, without a canvas there is no currency counter.
void AddGameSceneServices(engine::Camera* camera, engine::GameObject* services, engine::Canvas* canvas) {
  auto* currencies = services->AddComponent<RuzaduVaved::CurrencySystem::CurrencyService>();
  currencies->currencyAmountPerLevel = 100.0f;
  services->AddComponent<RuzaduVaved::Services::ScoreService>();
  services->AddComponent<GameStateMusic>();
  AddCameras(camera, services);
  if (canvas) AddCurrencyCounter(canvas);
}

}  // namespace content
