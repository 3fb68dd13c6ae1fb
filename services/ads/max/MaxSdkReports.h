#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "framework/services/IZorvikAnalytics.h"
#include "framework/services/ImpressionData.h"

namespace RuzaduVaved::Framework::Ads::MaxSdkMediation {

// How the MAX ad objects report shows and clicks to the analytics hub.
class MaxSdkReports {
 public:
  static inline const std::string kMediationType = "max";

  // The record of a show or click: the mediation type and the ad object's placement.
  static Analytics::ImpressionData Impression(const std::string& placement) {
    Analytics::ImpressionData data;
    data.MediationType = kMediationType;
    data.Placement = placement;
    return data;
  }

  // Runs one report on the hub (none: nothing to report); an error it raises is logged and goes no
  // further, so the SDK callback goes on.
  template <class Report>
  static void Guarded(Analytics::IZorvikAnalytics* analytics, const char* what, Report&& report) {
    if (!analytics) return;
    try {
      report(*analytics);
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[MaxSdk] The ") + what + " report failed: " + e.what());
    } catch (...) {
      engine::Log::Warning(std::string("[MaxSdk] The ") + what + " report failed");
    }
  }
};

}  // namespace RuzaduVaved::Framework::Ads::MaxSdkMediation
