/*
 * Reads values from the text of the first active matching UI component, so the bots know only what
 * is displayed and not the game's stored data.
 */
#include "app/autoplay/ScreenReading.h"

#include <cctype>

#include "core/currency/panel/CurrencyPanelHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/home/LevelIndicatorHandler.h"

namespace autoplay {

std::string ScreenReading::MoneyText() {
  for (auto* counter : engine::Object::FindObjectsOfType<RuzaduVaved::CurrencySystem::CurrencyPanelHandler>()) {
    if (counter->isActiveAndEnabled() && counter->currencyText) return counter->currencyText->text();
  }
  return {};
}

// Characters other than digits are skipped, so "1,250" builds up as 1, 12, 125, 1250. Text without
// digits gives 0, unlike a missing or empty text, which gives no value.
std::optional<long long> ScreenReading::Money() {
  std::string text = MoneyText();
  if (text.empty()) return std::nullopt;
  long long amount = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) amount = amount * 10 + (c - '0');
  }
  return amount;
}

std::string ScreenReading::LevelText() {
  for (auto* label : engine::Object::FindObjectsOfType<RuzaduVaved::StandardUiComponents::LevelIndicatorHandler>()) {
    if (label->isActiveAndEnabled() && label->levelText) return label->levelText->text();
  }
  return {};
}

}  // namespace autoplay
