#pragma once

#include "engine/debug/OptionContainer.h"

namespace RuzaduVaved {

// The finger overlay's rows of the debug options panel (category "FingerController"). Without
// an overlay the rows read their defaults and writes do nothing.
class FingerDebugOptions : public engine::OptionContainer {
 public:
  static constexpr const char* kCategory = "FingerController";

  FingerDebugOptions();

  bool IsHandActive() const;
  void IsHandActive(bool value);
  bool IsHandAlwaysActive() const;
  void IsHandAlwaysActive(bool value);
  float Scale() const;
  void Scale(float value);
  int ImageIndex() const;
  void ImageIndex(int value);
  float HandRotation() const;
  void HandRotation(float value);
};

}  // namespace RuzaduVaved
