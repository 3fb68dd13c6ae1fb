/*
 * Marks the whole object, not just this component, as soon as it awakes.
 */
#include "core/utilities/KeepAcrossScenes.h"

#include "engine/core/GameObject.h"

namespace RuzaduVaved::Utilities {

void KeepAcrossScenes::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace RuzaduVaved::Utilities
