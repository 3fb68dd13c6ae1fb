#pragma once

#include <string>

#include "framework/services/IAdServiceInstaller.h"
#include "framework/settings/AdUnitDetails.h"

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}
namespace RuzaduVaved::Framework::Analytics {
class IZorvikAnalytics;
}

namespace RuzaduVaved::Framework::Ads::Installers {

// Binds the ad layer into the framework's container: it chooses the mediation (always MAX), binds
// its ad unit ids and, one instance each, the mediation's banner, interstitial, rewarded and
// portfolio objects and its AdService (also as the framework's IAdService). The mediations are
// found in a registry by their module word.
class AdServiceInstaller : public IAdServiceInstaller {
 public:
  static inline const std::string TAG = "AdServiceInstaller";

  // What the chosen mediation binds from.
  struct Choice {
    ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings* settings = nullptr;
    Analytics::IZorvikAnalytics* analytics = nullptr;
    AdUnitDetails adUnitDetails;
    bool autoShowBanner = true;
  };
  using Binder = void (*)(engine::DiContainer& container, const Choice& choice);

  // Needs the framework settings, the analytics hub and the retry timer bound; the rating service
  // may be missing.
  void InstallBindings(engine::DiContainer& container) override;

  // The mediation of a module word ("Max"), or none.
  static Binder FindMediation(const std::string& moduleWord);

  std::string mediationNamespace;
  std::string moduleWord;
  AdUnitDetails adUnitDetails;
  bool autoShowBanner = true;

 private:
  void SetMediationDetails();
  void SetMaxMediation();

  ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings* settings = nullptr;
  Analytics::IZorvikAnalytics* analytics = nullptr;
};

}  // namespace RuzaduVaved::Framework::Ads::Installers
