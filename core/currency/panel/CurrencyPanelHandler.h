#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/currency/CurrencyScriptable.h"
#include "core/currency/ZorvikCurrency.h"
#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/BasePanel.h"
#include "ui/rewards/ZorvikFlowHandler.h"

namespace RuzaduVaved::CurrencySystem {

// The on-screen counter of one currency: counts up to a new amount over a second, or lets
// flying pieces carry the change to its icon and adds each piece as it lands.
class CurrencyPanelHandler : public PanelSystem::BasePanel {
 public:
  static constexpr float kCountDuration = 1.0f;

  // The counter's text for an amount, as the definition asks for it.
  static std::string FormatAmount(const CurrencyScriptable& definition, double value);

  double ShownCurrency() const { return shownCurrency; }
  ZorvikCurrency* Currency() const { return currency.get(); }
  bool IsCounting() const { return currentRoutine.running(); }

  // Editor data.
  engine::Ref<CurrencyScriptable> currencyScriptable;
  engine::Ref<engine::Text> currencyText;
  engine::Ref<engine::Image> currencyIcon;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PreAppear() override;
  void PreDisappear() override;

 private:
  ZorvikFlow::ZorvikFlowHandler* FlowHandler();
  void OnDissappearOrDisable();
  void OnVisibleCurrencyUpdate(double change, bool isInstant);
  void OnCurrencyUpdateZorvikFlow(double change, engine::Vector2 from, ZorvikCurrency::Completion onComplete,
                                  std::uint32_t zorvikAmountOverride);
  void OnZorvikReach(double amount);
  void OnCurrencyUpdate(double value);
  void StopCount();
  engine::Task<> CurrencyUpdateRoutine(double change);
  engine::Task<> UpdateBackground();

  engine::Ref<ZorvikFlow::ZorvikFlowHandler> flowHandler;
  engine::TaskHandle currentRoutine;
  double shownCurrency = 0;
  double animatingCurrency = 0;
  std::shared_ptr<ZorvikCurrency> currency;
  bool isCurrencyInitialized = false;
  engine::EventToken visibleToken;
  engine::EventToken flowToken;
  engine::EventToken reachToken;
};

}  // namespace RuzaduVaved::CurrencySystem
