#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// Sound data: interleaved float samples (-1..1) of one or two channels at a sample rate.
// Playing voices share the samples, so changing a clip's data never disturbs a voice
// that is already playing it.
class AudioClip : public Asset {
 public:
  struct Samples {
    int channels = 1;
    int frequency = 44100;
    std::vector<float> data;  // frames * channels values
    int frames() const { return channels > 0 ? static_cast<int>(data.size()) / channels : 0; }
  };

  AudioClip() = default;
  // Takes interleaved samples; an incomplete last frame is dropped.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved);

  // A silent clip of `lengthSamples` frames; null when a size is out of range.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // A clip from the bytes of a WAV file (PCM 16-bit or 32-bit float, mono or stereo). A malformed
  // file gives null and an error line in the log.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);
  static std::shared_ptr<AudioClip> LoadWavFile(std::string name, const std::string& path);

  // Registers a clip under `name` with Resources, made on first load.
  static void Register(std::string name, std::function<std::shared_ptr<AudioClip>()> make);
  // Registers a WAV file of the content folder under `name`.
  static void RegisterWav(std::string name, std::string contentRelativePath);
  // The registered clip of that name in the running engine, or null.
  static AudioClip* Find(std::string_view name);

  int channels() const { return samples_->channels; }
  int frequency() const { return samples_->frequency; }
  // Length in sample frames.
  int samples() const { return samples_->frames(); }
  float length() const;

  // Copies samples (interleaved) starting at frame `offsetSamples`; false when out of range.
  bool GetData(std::span<float> out, int offsetSamples) const;
  bool SetData(std::span<const float> data, int offsetSamples);

  const std::shared_ptr<const Samples>& data() const { return samples_; }

 private:
  std::shared_ptr<const Samples> samples_ = std::make_shared<Samples>();
};

}  // namespace engine
