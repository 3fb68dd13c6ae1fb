/*
 * Chooses a clip from a component's list, either the front one as a default or a random one that
 * differs from the clip now in use.
 */
#include "core/audio/ClipChoice.h"

#include "core/utilities/IEnumerableExtensions.h"

namespace RuzaduVaved {

engine::AudioClip* ClipChoice::OtherThan(const std::vector<engine::Ref<engine::AudioClip>>& clips,
                                         const engine::AudioClip* current) {
  engine::Ref<engine::AudioClip> pick = IEnumerableExtensions::GetRandom<engine::Ref<engine::AudioClip>>(
      clips, [current](const engine::Ref<engine::AudioClip>& clip) { return clip && clip.get() != current; });
  return pick.get();
}

// An empty front entry gives null even when later ones are live.
engine::AudioClip* ClipChoice::First(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
  return clips.empty() ? nullptr : clips.front().get();
}

}  // namespace RuzaduVaved
