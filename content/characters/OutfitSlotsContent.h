#pragma once

#include <functional>
#include <string_view>

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectData;
}

namespace content {

namespace kit {
struct CharacterRig;
}

// The outfit slots of a kit player, one per category that `category` gives: the body on the
// body's skinned mesh (it carries the default body, which the first run wears) with one hair per
// body, the bone items on the rig's item slots, the face paint on the face-paint overlay. The
// rig's root should be inactive while they are added, so that they wake together. A character
// component at the root (or above it) lists them.
void AddOutfitSlots(kit::CharacterRig& rig,
                    const std::function<RuzaduVaved::UpgradeSystem::UpgradeableObjectData*(std::string_view)>& category);

}  // namespace content
