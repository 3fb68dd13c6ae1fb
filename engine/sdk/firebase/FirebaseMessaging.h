#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The app platform's messaging: the device's registration token, issued once the app's
// dependency check has answered Available. Every handler gets the token on a later frame, a
// handler added after it was issued too, and every new token later (FirebaseSimulation).
class FirebaseMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using HandlerId = std::uint64_t;

  static HandlerId AddTokenReceived(TokenHandler handler);
  static void RemoveTokenReceived(HandlerId id);
};

}  // namespace engine
