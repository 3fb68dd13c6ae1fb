/*
 * Puts a "UI" group into the debug options while the component is enabled, with one action that
 * pays coins into the currency at index 0. The action does nothing if the service or that currency
 * is missing.
 */
#include "content/UiDebugOptions.h"

#include "core/currency/CurrencyService.h"
#include "core/currency/ZorvikCurrency.h"
#include "core/registry/Zorvik.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/OptionContainer.h"

namespace content {

void UiDebugOptions::FlyCoins() {
  auto* currencies = RuzaduVaved::Zorvik::GetService<RuzaduVaved::CurrencySystem::CurrencyService>();
  if (!currencies) return;
  if (auto currency = currencies->GetCurrency(0)) currency->AddCurrency(kCoins, engine::Vector2(0.0f, -120.0f));
}

void UiDebugOptions::OnEnable() {
  // The container is built on the first enable and kept, so later enables add the same one again
  // and OnDisable can remove it by its pointer.
  if (!options) {
    options = std::make_shared<engine::OptionContainer>("UI");
    options->AddAction("Fly coins to the counter", [] { FlyCoins(); }).SetCategory("UI");
  }
  engine::DebugOptions::AddContainer(options);
}

void UiDebugOptions::OnDisable() {
  if (options) engine::DebugOptions::RemoveContainer(options.get());
}

}  // namespace content
