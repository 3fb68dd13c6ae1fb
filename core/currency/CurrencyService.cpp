/*
 * Builds the run-time currencies from the settings' definitions and finds them by key, definition
 * or position. Lookups by key or definition go front to back and the first match wins. Callers
 * must check the result, since a failed lookup gives null.
 */
#include "core/currency/CurrencyService.h"

#include "core/registry/ZorvikSettings.h"

namespace RuzaduVaved::CurrencySystem {

void CurrencyService::Initialize() {
  BaseService::Initialize();
  // Emptied before the settings check, so a repeated call does not double the list and missing
  // settings leave it empty.
  currencies.clear();
  ZorvikSettings* settings = Settings();
  if (!settings) return;
  for (const auto& definition : settings->CurrencyScriptables()) {
    currencies.push_back(std::make_shared<ZorvikCurrency>(definition.get()));
  }
}

std::shared_ptr<ZorvikCurrency> CurrencyService::GetCurrency(std::string_view key) const {
  for (const auto& currency : currencies) {
    const CurrencyScriptable* definition = currency->currencyScriptable();
    if (definition && definition->key == key) return currency;
  }
  return nullptr;
}

std::shared_ptr<ZorvikCurrency> CurrencyService::GetCurrency(const CurrencyScriptable* definition) const {
  if (!definition) return nullptr;
  for (const auto& currency : currencies) {
    if (currency->currencyScriptable() == definition) return currency;
  }
  return nullptr;
}

std::shared_ptr<ZorvikCurrency> CurrencyService::GetCurrency(int index) const {
  if (index < 0 || index >= static_cast<int>(currencies.size())) return nullptr;
  return currencies[static_cast<std::size_t>(index)];
}

}  // namespace RuzaduVaved::CurrencySystem
