#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::kit {

// The kit's sounds and music as audio clips by name: "Sounds/<name>" for the short sounds
// (SoundEffects) and "Music/<name>" for the loops (MusicLoops). The build writes them as WAV
// files into the build tree (tools/kit-audio); a clip whose file is missing is synthesised when
// it is first loaded, so the names always work.
class KitAudio {
 public:
  static constexpr std::string_view kSoundPrefix = "Sounds/";
  static constexpr std::string_view kMusicPrefix = "Music/";

  // Registers every clip with the engine's resources (once per process).
  static void Register();
  // The clip of a short sound or a track in the running engine, or null.
  static engine::AudioClip* Sound(std::string_view name);
  static engine::AudioClip* Music(std::string_view name);
  // Every resource name, sounds first.
  static std::vector<std::string> ResourceNames();

  // The clip of a resource name made from its file, or synthesised; null for a name that is not
  // the kit's.
  static std::shared_ptr<engine::AudioClip> Load(std::string_view resourceName);
  static std::shared_ptr<engine::AudioClip> Synthesise(std::string_view resourceName);
  // Where the build puts the file of a resource name.
  static std::string FilePath(std::string_view resourceName, const std::string& folder = DefaultFolder());
  static std::string DefaultFolder();
  // Writes every clip into `folder`; false, with `error`, when a file cannot be written.
  static bool WriteAll(const std::string& folder, std::string& error);
};

}  // namespace content::kit
