#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved {

class ClipChoice {
 public:
  // A uniformly drawn live clip of `clips` other than `current`; none when there is no such clip.
  static engine::AudioClip* OtherThan(const std::vector<engine::Ref<engine::AudioClip>>& clips,
                                      const engine::AudioClip* current);
  // The first clip, or none.
  static engine::AudioClip* First(const std::vector<engine::Ref<engine::AudioClip>>& clips);
};

}  // namespace RuzaduVaved
