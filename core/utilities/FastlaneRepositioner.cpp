/*
 * Searches for the components afresh on each call, so they need not register themselves anywhere
 * beforehand.
 */
#include "core/utilities/FastlaneRepositioner.h"

#include "core/utilities/IRepositionable.h"
#include "engine/core/GameObject.h"

namespace RuzaduVaved::Utilities {

void FastlaneRepositioner::RepositionForSS() {
  for (IRepositionable* r : engine::Object::FindObjectsOfType<IRepositionable>()) r->Reposition();
}

}  // namespace RuzaduVaved::Utilities
