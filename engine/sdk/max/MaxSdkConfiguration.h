#pragma once

#include <string>

namespace engine {

// What the SDK reports when it has started.
struct MaxSdkConfiguration {
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

  bool isSuccessfullyInitialized = false;
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  std::string countryCode;
};

}  // namespace engine
