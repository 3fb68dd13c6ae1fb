#pragma once

#include <string>
#include <vector>

namespace engine {

// A modal prompt of the operating system or of a platform package: what it is, its texts and its
// buttons, left to right.
struct SystemDialog {
  std::string kind;  // one of the kinds below
  std::string title;
  std::string message;
  std::vector<std::string> buttons;

  static constexpr const char* kRateMe = "rate-me";
  static constexpr const char* kStoreReview = "store-review";
  static constexpr const char* kNativeAlert = "native-alert";
  static constexpr const char* kTrackingAuthorization = "tracking-authorization";
};

}  // namespace engine
