#pragma once

namespace RuzaduVaved::Framework::Data {

// The framework's own facts in the player's preferences.
class ZorvikFrameworkData {
 public:
  static constexpr const char* kIsNewUserKey = "ZorvikFramework.IsNewUser";
  static constexpr const char* kSessionCountKey = "ZorvikFramework.SessionCountKey";

  // True until the first start-up completes (stored 0 or absent).
  static bool IsNewUser();
  static void IsNewUser(bool value);
  // Start-ups that passed the update gate.
  static int SessionCount();
  static void SessionCount(int value);
  static void Save() { IsNewUser(false); }
};

}  // namespace RuzaduVaved::Framework::Data
