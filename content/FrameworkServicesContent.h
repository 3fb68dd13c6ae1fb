#pragma once

namespace engine {
class DiContainer;
}

namespace content {

// Binds the installers of the ad, analytics and back-end services to the contracts the framework
// installs them by, in the first scene's container. A layer that is not bound here is missing
// from the start-up (its steps fail, the game goes on).
void BindFrameworkServices(engine::DiContainer& container);

}  // namespace content
