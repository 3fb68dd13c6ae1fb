/*
 * Describes the ad-unit fields of AdUnitDetails to the reflection helpers, each tagged with a
 * required-string attribute.
 */
#include "framework/settings/AdUnitDetails.h"

#include "framework/settings/SettingsAttributes.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Ads::AdUnitDetails>::Get() {
  using T = Ads::AdUnitDetails;
  using Required = Settings::Attributes::ZorvikRequiredStringAttribute;
  // Each call makes a new vector with its own attribute object, so the fields share none.
  auto required = [] { return std::vector<std::shared_ptr<const Attribute>>{std::make_shared<Required>()}; };
  // Built once, on the first call, even when threads race for it; callers hold a reference to this
  // one object.
  static const ReflectedType type =
      MakeObjectType<T>("AdUnitDetails", {MakeField<T>("BannerAdUnit", &T::BannerAdUnit, true, required()),
                                          MakeField<T>("InterstitialAdUnit", &T::InterstitialAdUnit, true, required()),
                                          MakeField<T>("RewardedVideoAdUnit", &T::RewardedVideoAdUnit, true, required()),
                                          MakeField<T>("PortfolioAdUnit", &T::PortfolioAdUnit, true, required())});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
