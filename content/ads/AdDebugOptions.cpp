/*
 * Builds a debug panel category whose rows read and write the framework's facade directly, and
 * lists it while the component is enabled. The container is made on the first enable and then
 * kept, so later cycles add and remove the same object.
 */
#include "content/ads/AdDebugOptions.h"

#include "engine/debug/DebugOptions.h"
#include "engine/debug/OptionContainer.h"
#include "framework/facade/ZorvikFramework.h"

namespace content {

void AdDebugOptions::OnEnable() {
  using RuzaduVaved::Framework::ZorvikFramework;
  // Building only once keeps a second enable from adding every row again.
  if (!options) {
    options = std::make_shared<engine::OptionContainer>(kCategory);
    // Sort orders follow the order of the calls below, 0 to 6, so moving a call renumbers the
    // rows.
    int order = 0;
    auto add = [&](engine::DebugOption& option) { option.SetCategory(kCategory).SetSortOrder(order++); };
    add(options->AddBool(
        "IsRewardedSkipped", [] { return ZorvikFramework::IsRewardedSkipped(); },
        [](bool v) { ZorvikFramework::IsRewardedSkipped(v); }));
    add(options->AddBool(
        "IsInterstitialSkipped", [] { return ZorvikFramework::IsInterstitialSkipped(); },
        [](bool v) { ZorvikFramework::IsInterstitialSkipped(v); }));
    add(options->AddAction("ShowBanner", [] { ZorvikFramework::ShowBanner(); }));
    add(options->AddAction("HideBanner", [] { ZorvikFramework::HideBanner(); }));
    add(options->AddAction("ShowInterstitial", [] { ZorvikFramework::ForceToShowInterstitial(); }));
    add(options->AddAction("ShowRewarded", [] { ZorvikFramework::ShowRewardedVideo("", {}); }));
    add(options->AddAction("ShowMediationDebugger", [] { ZorvikFramework::ShowMediationDebugger(); }));
  }
  engine::DebugOptions::AddContainer(options);
}

void AdDebugOptions::OnDisable() {
  if (options) engine::DebugOptions::RemoveContainer(options.get());
}

}  // namespace content
