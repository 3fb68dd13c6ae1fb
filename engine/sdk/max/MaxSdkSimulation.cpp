/*
 * Passes the test controls of the simulated network to the same MaxSdkState that MaxSdk uses, so a
 * change made here affects the ads the game sees. Settings, seed, forced fills and readiness shape
 * what loads and shows do, while the Fire functions raise single callbacks by hand through one
 * shared entry point, FireByHand.
 */
#include "engine/sdk/max/MaxSdkSimulation.h"

#include "engine/sdk/max/MaxSdkState.h"

namespace engine {

namespace {
using max_detail::MaxSdkState;
MaxSdkState& S() { return MaxSdkState::Get(); }
}  // namespace

// A mutable reference to the live settings: writing a field through it needs no further call to
// apply it.
MaxNetworkSettings& MaxSdkSimulation::Settings() { return S().settings; }
void MaxSdkSimulation::SetSeed(std::uint64_t seed) { S().SetSeed(seed); }
void MaxSdkSimulation::ForceNextLoad(MaxAdFormat format, bool fill) { S().ForceNextLoad(format, fill); }
void MaxSdkSimulation::SetReady(MaxAdFormat format, const std::string& adUnitIdentifier, bool ready) {
  S().SetReady(format, adUnitIdentifier, ready);
}
void MaxSdkSimulation::SetManualShows(bool manual) { S().SetManualShows(manual); }

void MaxSdkSimulation::FireDisplayed(MaxAdFormat format, const std::string& adUnitIdentifier) {
  // The last argument is the revenue amount, which only FireRevenue has to give; the other kinds
  // pass 0.0.
  S().FireByHand(MaxSdkState::Fire::Displayed, format, adUnitIdentifier, 0.0);
}
void MaxSdkSimulation::FireReward(MaxAdFormat format, const std::string& adUnitIdentifier) {
  S().FireByHand(MaxSdkState::Fire::Reward, format, adUnitIdentifier, 0.0);
}
void MaxSdkSimulation::FireHidden(MaxAdFormat format, const std::string& adUnitIdentifier) {
  S().FireByHand(MaxSdkState::Fire::Hidden, format, adUnitIdentifier, 0.0);
}
void MaxSdkSimulation::FireClicked(MaxAdFormat format, const std::string& adUnitIdentifier) {
  S().FireByHand(MaxSdkState::Fire::Clicked, format, adUnitIdentifier, 0.0);
}
void MaxSdkSimulation::FireRevenue(MaxAdFormat format, const std::string& adUnitIdentifier, double revenue) {
  // The caller's amount goes along here in place of the 0.0, separate from the revenue configured
  // per format in Settings().
  S().FireByHand(MaxSdkState::Fire::Revenue, format, adUnitIdentifier, revenue);
}

}  // namespace engine
