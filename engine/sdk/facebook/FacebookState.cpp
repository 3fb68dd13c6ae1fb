/*
 * Looks the state up as a module of the current engine.
 */
#include "engine/sdk/facebook/FacebookState.h"

namespace engine::facebook_detail {

FacebookState& FacebookState::Get() { return Engine::current().Module<FacebookState>(); }

}  // namespace engine::facebook_detail
