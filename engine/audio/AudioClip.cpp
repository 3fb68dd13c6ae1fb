/*
 * Builds sound clips from raw floats, silence or WAV bytes and gives bounds-checked access to
 * their samples. Create and FromWav both end in the constructor, which settles the layout and
 * trims the data to whole frames. The sample block is held through a pointer to const, so SetData
 * swaps in a changed copy instead of writing in place. Registered clips are made by a callback
 * that Resources runs, so a missing or malformed file is reported then, not at registration.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
constexpr int kMaxFrequency = 384000;

bool ValidLayout(int channels, int frequency) {
  return (channels == 1 || channels == 2) && frequency > 0 && frequency <= kMaxFrequency;
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved)
    : Asset(std::move(name)) {
  // On a refused layout samples_ keeps the empty block from its member initializer, so the
  // accessors still have something to read.
  if (!ValidLayout(channels, frequency)) {
    Log::Error("Audio clip '" + this->name() + "' has " + std::to_string(channels) + " channels at " +
               std::to_string(frequency) + " Hz: left empty");
    return;
  }
  auto s = std::make_shared<Samples>();
  s->channels = channels;
  s->frequency = frequency;
  s->data = std::move(interleaved);
  // frames() rounds down, so 7 stereo values count as 3 frames and are cut to 6.
  s->data.resize(static_cast<std::size_t>(s->frames()) * static_cast<std::size_t>(channels));
  samples_ = std::move(s);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // The layout test comes first so that the division below has a nonzero divisor. The limit keeps
  // the total value count within int, which frames() relies on: at most 1073741823 frames in
  // stereo.
  if (!ValidLayout(channels, frequency) || lengthSamples < 0 ||
      lengthSamples > std::numeric_limits<int>::max() / channels) {
    Log::Error("Audio clip '" + name + "' not created: " + std::to_string(lengthSamples) + " samples, " +
               std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
    return nullptr;
  }
  std::vector<float> silence(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(silence));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
  Samples samples;
  std::string error;
  if (!WavReader::Read(bytes, samples, error)) {
    Log::Error("Audio clip '" + name + "' not loaded: " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), samples.channels, samples.frequency, std::move(samples.data));
}

std::shared_ptr<AudioClip> AudioClip::LoadWavFile(std::string name, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Audio clip '" + name + "' not loaded: cannot open " + path);
    return nullptr;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromWav(std::move(name), bytes);
}

void AudioClip::Register(std::string name, std::function<std::shared_ptr<AudioClip>()> make) {
  Resources::Register(std::move(name), [make = std::move(make)]() -> std::shared_ptr<Asset> { return make(); });
}

void AudioClip::RegisterWav(std::string name, std::string contentRelativePath) {
  // The name is copied for both arguments, because their evaluation order is unspecified and a
  // move into one could empty it before the other is read.
  Register(name, [name, path = std::move(contentRelativePath)]() -> std::shared_ptr<AudioClip> {
    auto bytes = Resources::LoadText(path);
    if (!bytes) {
      Log::Error("Audio clip '" + name + "' not loaded: no content file " + path);
      return nullptr;
    }
    return FromWav(name, *bytes);
  });
}

AudioClip* AudioClip::Find(std::string_view name) { return Resources::Load<AudioClip>(name); }

float AudioClip::length() const {
  return static_cast<float>(static_cast<double>(samples()) / static_cast<double>(frequency()));
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  const auto& d = samples_->data;
  // A negative offset wraps to a huge value here, which is well defined for unsigned types and
  // refused on the next line.
  std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels());
  // Testing start first keeps the subtraction from wrapping. A stereo clip of 100 frames holds 200
  // values, so offset 90 starts at 180 and leaves room for 20.
  if (offsetSamples < 0 || start > d.size() || out.size() > d.size() - start) return false;
  std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  const auto& d = samples_->data;
  std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels());
  if (offsetSamples < 0 || start > d.size() || data.size() > d.size() - start) return false;
  // The whole block is copied even for a small change. The old one lives until the swap, so `data`
  // may point into this clip's own samples.
  auto copy = std::make_shared<Samples>(*samples_);
  std::copy(data.begin(), data.end(), copy->data.begin() + static_cast<std::ptrdiff_t>(start));
  samples_ = std::move(copy);
  return true;
}

}  // namespace engine
