#pragma once

#include <string>

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

// How the brain goes from one camera to the next.
struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;

  // 0..1 of the way at `elapsed` seconds.
  float Weight(float elapsed) const;
  bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0.0f; }
};

// A blend for one pair of cameras, by the names of their objects; kAnyCamera matches any.
struct CustomCameraBlend {
  static constexpr const char* kAnyCamera = "**ANY CAMERA**";
  std::string from;
  std::string to;
  CameraBlendDefinition blend;
};

}  // namespace engine
