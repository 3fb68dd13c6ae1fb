/*
 * Runs the simulated dependency check and creates the default app. The check posts its answer to
 * the callback queue; the first Available answer creates the app, picks the messaging token and
 * has it sent to the handlers already registered. The caller's callback runs after that, so it
 * finds the app in place.
 */
#include "engine/sdk/firebase/FirebaseApp.h"

#include <array>
#include <cstdint>

#include "engine/platform/CallbackQueue.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/sdk/firebase/FirebaseState.h"

namespace engine {

namespace {

using firebase_detail::FirebaseState;

// StatusName indexes this by enum value, so the order has to match DependencyStatus.
constexpr std::array<std::string_view, 8> kStatusNames = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
    "UnavailableUpdating", "UnavailableOther"};

// Stable for the install: made from the device's identifier.
std::string TokenFor(const std::string& deviceId) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  std::uint64_t h = 0xcbf29ce484222325ull;
  // Four rounds of 16 hex digits give a token of 64 characters; h carries over from one round to
  // the next.
  for (int round = 0; round < 4; ++round) {
    for (char c : deviceId + ":messaging:" + std::to_string(round)) {
      h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    // Lowest digit first: an h that ends in 3a gives 'a', then '3'.
    for (int i = 0; i < 16; ++i) out.push_back(kHex[(h >> (i * 4)) & 0xFu]);
  }
  return out;
}

}  // namespace

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
  FirebaseState& s = FirebaseState::Get();
  s.log.Record("App.CheckAndFixDependenciesAsync");
  // The status is copied now, so a later change applies only to checks started after it.
  CallbackQueue::Post(s.checkLatency, [&s, status = s.status, onDone = std::move(onDone)] {
    if (status == DependencyStatus::Available && !s.app) {
      s.app.emplace();
      s.token = s.tokenSetting ? *s.tokenSetting : TokenFor(DeviceIdentity::deviceUniqueIdentifier());
      if (!s.tokenHandlers.empty()) s.DeliverToken(0);
    }
    if (onDone) onDone(status);
  });
}

FirebaseApp* FirebaseApp::DefaultInstance() {
  auto& app = FirebaseState::Get().app;
  return app ? &*app : nullptr;
}

std::string_view FirebaseApp::StatusName(DependencyStatus status) {
  auto i = static_cast<std::size_t>(status);
  return i < kStatusNames.size() ? kStatusNames[i] : kStatusNames.back();
}

const std::vector<SdkCall>& FirebaseApp::Calls() { return FirebaseState::Get().log.calls(); }

}  // namespace engine
