#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/application/DataService.h"
#include "core/audio/MusicService.h"
#include "core/audio/SoundComponent.h"
#include "core/audio/SoundService.h"
#include "core/audio/SoundType.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Application.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace duz::test {

// A canvas with the sound, music and data services, a sound component for every button sound,
// and taps that note what was heard, what vibrated and what was logged.
class ButtonTest : public UiTest {
 public:
  ButtonTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    RuzaduVaved::SaveSystem::SaveService::ResetForTests();
    RuzaduVaved::Zorvik::ResetForTests();
    engine::GameObject* services = ctx.Create("services");
    sounds = services->AddComponent<RuzaduVaved::SoundSystem::SoundService>();
    music = services->AddComponent<RuzaduVaved::MusicSystem::MusicService>();
    data = services->AddComponent<RuzaduVaved::DataSystem::DataService>();
    for (const char* name : kButtonSounds) {
      clips.push_back(engine::AudioSynth::Tone(name, engine::Waveform::Sine, 440.0f, 1.0f));
      engine::GameObject* go = ctx.Create(name);
      go->SetActive(false);
      auto* sound = go->AddComponent<RuzaduVaved::SoundSystem::SoundComponent>();
      sound->soundName = name;
      sound->clips.emplace_back(clips.back().get());
      go->SetActive(true);
      components.push_back(sound);
    }
    Frame();
  }
  ~ButtonTest() {
    RuzaduVaved::SaveSystem::SaveService::ResetForTests();
    RuzaduVaved::Zorvik::ResetForTests();
  }

  // A 160 x 60 control in the middle of the screen with the standard button and then T.
  template <class T>
  T* Make(std::string name = "control") {
    engine::RectTransform* rt = engine::UiBuilder::CreateRect(std::move(name), root, {160, 60});
    rt->gameObject()->AddComponent<engine::Graphic>();
    rt->gameObject()->AddComponent<engine::Button>();
    return rt->gameObject()->AddComponent<T>();
  }

  // Sound names that started in the last step, sorted.
  std::string Heard() {
    std::vector<std::string> started;
    for (std::size_t i = 0; i < components.size(); ++i) {
      bool playing = components[i]->AudioSource()->isPlaying();
      if (playing && !wasPlaying[i]) started.push_back(components[i]->soundName);
      wasPlaying[i] = playing;
    }
    std::sort(started.begin(), started.end());
    std::string out;
    for (const auto& s : started) out += (out.empty() ? "" : " ") + s;
    return out;
  }
  // Stops every sound, so that the next step hears afresh.
  void Silence() {
    for (std::size_t i = 0; i < components.size(); ++i) {
      components[i]->AudioSource()->Stop();
      wasPlaying[i] = false;
    }
  }

  // Taps the middle of the screen: "down: <sounds> | up: <sounds>".
  std::string TapAndListen() {
    Silence();
    engine::HapticPatterns::ClearRecorded();
    Down(0, {400, 300});
    Frame();
    std::string down = Heard();
    Up(0);
    Frame();
    return "down: " + down + " | up: " + Heard();
  }

  // Presets played since the last tap, "Selection" or "skipped Selection".
  static std::string Haptics() {
    static const char* names[] = {"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                                  "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    std::string out;
    for (const auto& r : engine::HapticPatterns::Recorded()) {
      if (r.kind != engine::HapticPatterns::Kind::Preset) continue;
      out += (out.empty() ? "" : " ") + std::string(r.skipped ? "skipped " : "") + names[static_cast<int>(r.preset)];
    }
    return out;
  }

  static constexpr const char* kButtonSounds[] = {"ButtonDown",     "ButtonUp",      "ButtonTap",
                                                  "ButtonInactive", "ButtonEnabled", "ButtonDisabled"};

  RuzaduVaved::SoundSystem::SoundService* sounds = nullptr;
  RuzaduVaved::MusicSystem::MusicService* music = nullptr;
  RuzaduVaved::DataSystem::DataService* data = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::vector<RuzaduVaved::SoundSystem::SoundComponent*> components;
  std::vector<bool> wasPlaying = std::vector<bool>(6, false);
};

}  // namespace duz::test
