/*
 * On waking, sets its object's active state from the running platform and the two marks; with
 * neither mark set the object is off everywhere.
 */
#include "core/application/PlatformDependencyHandler.h"

#include "core/application/ApplicationService.h"
#include "engine/core/GameObject.h"

namespace RuzaduVaved {

void PlatformDependencyHandler::Awake() {
  using ApplicationSystem::ApplicationService;
  gameObject()->SetActive((ApplicationService::iOS() && isIOS) || (ApplicationService::Android() && isAndroid));
}

}  // namespace RuzaduVaved
