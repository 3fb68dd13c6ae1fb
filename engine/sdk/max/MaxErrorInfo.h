#pragma once

#include <string>

namespace engine {

enum class MaxErrorCode : int {
  Unspecified = -1,
  SdkNotInitialized = -5,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
  NoNetwork = -1009,
  NoFill = 204,
};

// Why a load or a display failed.
struct MaxErrorInfo {
  MaxErrorCode code = MaxErrorCode::Unspecified;
  std::string message;

  // The error's description, e.g. "MaxError(code: 204, message: No fill)".
  std::string ToString() const;
};

}  // namespace engine
