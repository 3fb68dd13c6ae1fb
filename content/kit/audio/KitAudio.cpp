/*
 * Puts the kit's two generators behind one set of resource names. Register hands the engine a
 * loader per name; Load then tries the WAV file and falls back to Synthesise, which picks the
 * generator by prefix. WriteAll runs the same synthesis ahead of time and, given the default
 * folder, stores the results where Load looks.
 */
#include "content/kit/audio/KitAudio.h"
#include "BuildPaths.h"

#include <filesystem>
#include <mutex>

#include "content/kit/audio/Dsp.h"
#include "content/kit/audio/MusicLoops.h"
#include "content/kit/audio/SoundEffects.h"
#include "content/kit/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace content::kit {

namespace {
// A shorter `s` gives a shorter substr and so compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

void KitAudio::Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const std::string& name : ResourceNames()) {
      // The name is captured by copy, because the list it comes from is gone once the loop ends.
      engine::AudioClip::Register(name, [name] { return Load(name); });
    }
  });
}

engine::AudioClip* KitAudio::Sound(std::string_view name) {
  return engine::AudioClip::Find(std::string(kSoundPrefix) + std::string(name));
}

engine::AudioClip* KitAudio::Music(std::string_view name) {
  return engine::AudioClip::Find(std::string(kMusicPrefix) + std::string(name));
}

std::vector<std::string> KitAudio::ResourceNames() {
  std::vector<std::string> names;
  for (const auto& n : SoundEffects::Names()) names.push_back(std::string(kSoundPrefix) + n);
  for (const auto& n : MusicLoops::Names()) names.push_back(std::string(kMusicPrefix) + n);
  return names;
}

std::string KitAudio::DefaultFolder() { return std::string(DUZ_BUILD_DIR) + "/kit-audio"; }

std::string KitAudio::FilePath(std::string_view resourceName, const std::string& folder) {
  // The prefix becomes a subfolder: "Sounds/kick" ends in /Sounds/kick.wav.
  return folder + "/" + std::string(resourceName) + ".wav";
}

std::shared_ptr<engine::AudioClip> KitAudio::Synthesise(std::string_view name) {
  if (StartsWith(name, kSoundPrefix) && SoundEffects::Has(name.substr(kSoundPrefix.size()))) {
    return std::make_shared<engine::AudioClip>(std::string(name), 1, Dsp::kRate,
                                               SoundEffects::Make(name.substr(kSoundPrefix.size())));
  }
  if (StartsWith(name, kMusicPrefix) && MusicLoops::Has(name.substr(kMusicPrefix.size()))) {
    // MusicLoops::Make interleaves left and right, hence two channels; the sounds above are mono.
    return std::make_shared<engine::AudioClip>(std::string(name), 2, Dsp::kRate,
                                               MusicLoops::Make(name.substr(kMusicPrefix.size())));
  }
  return nullptr;
}

std::shared_ptr<engine::AudioClip> KitAudio::Load(std::string_view name) {
  std::string path = FilePath(name);
  std::error_code ec;
  // With `ec` a file system error reads as a missing file instead of throwing.
  if (std::filesystem::exists(path, ec)) {
    if (auto clip = engine::AudioClip::LoadWavFile(std::string(name), path)) return clip;
  }
  engine::Log::Info("kit: no sound file " + path + ", synthesising " + std::string(name));
  return Synthesise(name);
}

bool KitAudio::WriteAll(const std::string& folder, std::string& error) {
  for (const std::string& name : ResourceNames()) {
    // Synthesise, not Load, so files from an earlier run are not copied back out.
    auto clip = Synthesise(name);
    if (!clip) {
      error = "cannot make " + name;
      return false;
    }
    // The first failure ends the run; files already written stay.
    if (!WavWriter::Write(FilePath(name, folder), clip->data()->data, clip->channels(), clip->frequency(), error)) {
      return false;
    }
  }
  return true;
}

}  // namespace content::kit
