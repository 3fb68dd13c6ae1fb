#pragma once

#include <string>

#include "framework/services/ExtraParams.h"

namespace RuzaduVaved::Framework::Analytics {

// One ad impression, show or click with its revenue. The framework passes it on without reading it.
class ImpressionData {
 public:
  double Revenue = 0.0;  // in the mediation's revenue unit
  std::string NetworkName;
  std::string Placement;
  ExtraParams Extras;  // null when missing
  std::string ADType;  // the ad format as the mediation names it
  std::string MediationType;
};

}  // namespace RuzaduVaved::Framework::Analytics
