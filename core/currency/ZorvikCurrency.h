#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/currency/CurrencyScriptable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace RuzaduVaved::CurrencySystem {

// One persisted amount of a currency. The amount lives only in the save store; changes are
// announced either as a visible change or as a flow of flying pieces.
class ZorvikCurrency {
 public:
  using Completion = std::function<void()>;

  explicit ZorvikCurrency(CurrencyScriptable* definition);

  CurrencyScriptable* currencyScriptable() const { return currencyScriptable_.get(); }
  const std::string& saveKey() const { return saveKey_; }

  double Currency() const;
  // Stores the amount, or 0 for an amount of 0 or less.
  void Currency(double value);

  // Both forms return the amount stored and report the change that was stored.
  double SetCurrency(double amount, bool isInstant = false);
  // The flow form: the change travels as pieces from `senderPos` (flow handler coordinates).
  double SetCurrency(double amount, engine::Vector2 senderPos, Completion onComplete = {},
                     std::uint32_t zorvikFlowOverride = 0);
  double AddCurrency(double amount, bool isInstant = false);
  double AddCurrency(double amount, engine::Vector2 senderPos, Completion onComplete = {},
                     std::uint32_t zorvikFlowOverride = 0);

  // (change, isInstant)
  engine::Event<double, bool> OnVisibleCurrencyUpdate;
  // (change, sender position, completion, piece-count override)
  engine::Event<double, engine::Vector2, Completion, std::uint32_t> OnCurrencyUpdateZorvikFlow;

 private:
  engine::Ref<CurrencyScriptable> currencyScriptable_;
  std::string saveKey_;
};

}  // namespace RuzaduVaved::CurrencySystem
