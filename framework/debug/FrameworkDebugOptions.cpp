/*
 * Fills the framework's container of debug rows and forwards their use to ZorvikFramework, the app
 * icon call or the clipboard. The constructor registers the rows with callbacks that fetch the
 * state when they are called. Only the icon name is kept here: the IconName row writes it and
 * SetIcon hands it on.
 */
#include "framework/debug/FrameworkDebugOptions.h"

#include "engine/core/Log.h"
#include "framework/common/Extensions.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/tracking/iOS.h"

namespace RuzaduVaved::Framework::Debug {

const std::shared_ptr<FrameworkDebugOptions>& FrameworkDebugOptions::Instance() {
  // std::make_shared could not reach the private constructor, hence the plain new. The static
  // keeps its reference until the program ends, so the `this` captured by the rows stays valid
  // that long.
  static std::shared_ptr<FrameworkDebugOptions> instance(new FrameworkDebugOptions());
  return instance;
}

FrameworkDebugOptions::FrameworkDebugOptions() : OptionContainer("FrameworkDebugOptions") {
  AddText(
      "IconName", [this] { return IconName(); }, [this](std::string v) { IconName(std::move(v)); })
      .SetCategory("Icon");
  AddAction("SetIcon", [this] { SetIcon(); }).SetCategory("Icon");
  // The skip switches have no copy in this class; both callbacks go straight to the framework, so
  // a change made elsewhere shows at the next read.
  AddBool(
      "IsRewardedSkipped", [] { return ZorvikFramework::IsRewardedSkipped(); },
      [](bool v) { ZorvikFramework::IsRewardedSkipped(v); })
      .SetCategory("Ads");
  AddBool(
      "IsInterstitialSkipped", [] { return ZorvikFramework::IsInterstitialSkipped(); },
      [](bool v) { ZorvikFramework::IsInterstitialSkipped(v); })
      .SetCategory("Ads");
  AddAction("ShowBanner", [] { ZorvikFramework::ShowBanner(); }).SetCategory("Ads");
  AddAction("HideBanner", [] { ZorvikFramework::HideBanner(); }).SetCategory("Ads");
  AddAction("ShowInterstitial", [this] { ShowInterstitial(); }).SetCategory("Ads");
  AddAction("ShowRewarded", [this] { ShowRewarded(); }).SetCategory("Ads");
  AddAction("ShowMediationDebugger", [] { ZorvikFramework::ShowMediationDebugger(); }).SetCategory("Ads");
  AddAction("GetParlenAccountId", [this] { GetParlenAccountId(); }).SetCategory("Parlen");
}

// Until the IconName row has been written, the name passed on is empty.
void FrameworkDebugOptions::SetIcon() { AppIcon::iOS::SetAlternateIconName(iconName); }

void FrameworkDebugOptions::ShowInterstitial() { ZorvikFramework::ForceToShowInterstitial(); }

void FrameworkDebugOptions::ShowRewarded() { ZorvikFramework::ShowRewardedVideo("", {}); }

void FrameworkDebugOptions::GetParlenAccountId() {
  std::optional<std::string> id = ZorvikFramework::GetParlenAccountId();
  // Returning here leaves the clipboard untouched and makes sure that `*id` below is read only
  // when there is an id.
  if (!id) {
    engine::Log::Warning("There is no Parlen account id to copy!");
    return;
  }
  Common::Extensions::CopyToClipboard(*id);
  engine::Log::Info("Parlen account id copied to clipboard successfully!");
  engine::Log::Info(*id);
}

}  // namespace RuzaduVaved::Framework::Debug
