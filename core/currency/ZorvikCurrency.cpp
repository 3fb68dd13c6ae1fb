/*
 * Reads and writes one currency's amount in the save store and tells listeners how far it moved.
 * Nothing is cached here, so each read goes to the store under saveKey_. The Add forms read the
 * amount and hand the sum to the matching SetCurrency, which stores first and raises its event
 * afterwards.
 */
#include "core/currency/ZorvikCurrency.h"

#include "core/save/SaveService.h"
#include "engine/core/Format.h"

namespace RuzaduVaved::CurrencySystem {

using SaveSystem::SaveService;

// The amount is tied to the definition's key: a changed key reads a different entry, and two
// definitions with one key share an amount.
ZorvikCurrency::ZorvikCurrency(CurrencyScriptable* definition)
    : currencyScriptable_(definition),
      saveKey_(engine::Format::Apply("{0}{1}", "Zorvik.CurrencyService.Currencies.",
                                     definition ? definition->key : std::string())) {}

double ZorvikCurrency::Currency() const { return SaveService::Get<double>(saveKey_, 0.0); }

void ZorvikCurrency::Currency(double value) { SaveService::Set<double>(saveKey_, value <= 0 ? 0.0 : value); }

double ZorvikCurrency::SetCurrency(double amount, bool isInstant) {
  double previous = Currency();
  Currency(amount);
  // Read back after the clamp: with 30 held, adding -50 stores 0 and the change is -30.
  double stored = Currency();
  // The change a listener sees is what was stored, so a clamped spend is not over-reported.
  if (!OnVisibleCurrencyUpdate.empty()) OnVisibleCurrencyUpdate.Raise(stored - previous, isInstant);
  return stored;
}

double ZorvikCurrency::SetCurrency(double amount, engine::Vector2 senderPos, Completion onComplete,
                                   std::uint32_t zorvikFlowOverride) {
  double previous = Currency();
  Currency(amount);
  double stored = Currency();
  // The visible event is not raised here, so the store can be ahead of a counter whose pieces are
  // still flying.
  if (!OnCurrencyUpdateZorvikFlow.empty()) {
    OnCurrencyUpdateZorvikFlow.Raise(stored - previous, senderPos, std::move(onComplete), zorvikFlowOverride);
  } else if (onComplete) {
    // No counter carries the pieces, so nothing will land: a caller waiting for them goes on.
    onComplete();
  }
  return stored;
}

double ZorvikCurrency::AddCurrency(double amount, bool isInstant) { return SetCurrency(Currency() + amount, isInstant); }

double ZorvikCurrency::AddCurrency(double amount, engine::Vector2 senderPos, Completion onComplete,
                                   std::uint32_t zorvikFlowOverride) {
  return SetCurrency(Currency() + amount, senderPos, std::move(onComplete), zorvikFlowOverride);
}

}  // namespace RuzaduVaved::CurrencySystem
