#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/currency/ZorvikCurrency.h"
#include "core/registry/BaseService.h"

namespace RuzaduVaved::CurrencySystem {

// The game's currencies, one per definition of the settings asset, in its order.
class CurrencyService : public BaseService<CurrencyService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.CurrencySystem.CurrencyService";

  int ExecutionOrder() const override { return -99; }
  void Initialize() override;

  // The first currency whose key is exactly `key`, or none.
  std::shared_ptr<ZorvikCurrency> GetCurrency(std::string_view key) const;
  std::shared_ptr<ZorvikCurrency> GetCurrency(const CurrencyScriptable* definition) const;
  // None when `index` is not a position of the list.
  std::shared_ptr<ZorvikCurrency> GetCurrency(int index = 0) const;

  float CurrencyAmountPerLevel() const { return currencyAmountPerLevel; }
  const std::vector<std::shared_ptr<ZorvikCurrency>>& Currencies() const { return currencies; }

  // Editor data: what a won level pays.
  float currencyAmountPerLevel = 0.0f;

 private:
  std::vector<std::shared_ptr<ZorvikCurrency>> currencies;
};

}  // namespace RuzaduVaved::CurrencySystem
