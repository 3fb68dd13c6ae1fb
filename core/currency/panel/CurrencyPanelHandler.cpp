/*
 * Shows one currency's amount and moves the text along as it changes. While shown, the panel
 * listens to its currency: a visible change jumps or counts over several frames, and a flow change
 * goes out as pieces whose landings come back as instant visible changes. shownCurrency is the
 * amount after the last settled change, and animatingCurrency is the change being counted.
 * PreAppear subscribes and starts from the saved amount; PreDisappear and OnDisable end the
 * subscriptions.
 */
#include "core/currency/panel/CurrencyPanelHandler.h"

#include <algorithm>
#include <cctype>

#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "core/utilities/DoubleExtensions.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace RuzaduVaved::CurrencySystem {

namespace {
// Empty text counts as blank too, since all_of holds over nothing. The unsigned char parameter
// matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string CurrencyPanelHandler::FormatAmount(const CurrencyScriptable& definition, double value) {
  std::string text;
  if (definition.willAbbrivate) {
    text = DoubleExtensions::AbbrivateNum(value);
  } else {
    text = engine::Invariant::Format(value, definition.willFormat ? "N0" : "#");
  }
  // The "#" pattern can write nothing for zero, so the digit is put in before the special format
  // wraps the text: with "x{0}" an empty result ends as "x0".
  if (IsBlank(text)) text.assign(1, '0');
  if (!IsBlank(definition.specialFormat)) text = engine::Format::Apply(definition.specialFormat, text);
  return text;
}

ZorvikFlow::ZorvikFlowHandler* CurrencyPanelHandler::FlowHandler() {
  if (!flowHandler) flowHandler = GetComponent<ZorvikFlow::ZorvikFlowHandler>();
  return flowHandler.get();
}

void CurrencyPanelHandler::OnEnable() {
  BasePanel::OnEnable();
  // The lookup runs once, and the flag is set whether or not a currency was found, so the service
  // must be ready before the first enable.
  if (isCurrencyInitialized) return;
  if (auto* service = Zorvik::GetService<CurrencyService>()) currency = service->GetCurrency(currencyScriptable.get());
  isCurrencyInitialized = true;
}

void CurrencyPanelHandler::OnDisable() {
  // The subscribed lambdas hold a raw `this` and the currency can outlive the panel, so they must
  // go even when the panel is disabled without disappearing first.
  OnDissappearOrDisable();
  BasePanel::OnDisable();
}

void CurrencyPanelHandler::PreAppear() {
  BasePanel::PreAppear();
  if (!currency) return;
  // An appearance over a visible counter must not listen twice.
  OnDissappearOrDisable();
  CurrencyScriptable* definition = currency->currencyScriptable();
  if (ZorvikFlow::ZorvikFlowHandler* flow = FlowHandler()) {
    reachToken = flow->OnZorvikReach.Subscribe([this](double amount) { OnZorvikReach(amount); });
    if (definition) flow->SetZorvikPiece(definition->zorvikPiece);
  }
  // The saved amount already includes changes made while the panel was hidden, so it replaces the
  // old shownCurrency instead of being added to it.
  double saved = currency->Currency();
  OnCurrencyUpdate(saved);
  shownCurrency = saved;
  visibleToken =
      currency->OnVisibleCurrencyUpdate.Subscribe([this](double change, bool instant) { OnVisibleCurrencyUpdate(change, instant); });
  if (definition && definition->icon && currencyIcon) {
    currencyIcon->SetSprite(definition->icon);
    currencyIcon->SetNativeSize();
  }
  if (currencyScriptable && currencyScriptable->willTrackZorvikFlow) {
    // The counter that appeared last carries the flows.
    currency->OnCurrencyUpdateZorvikFlow.Clear();
    flowToken = currency->OnCurrencyUpdateZorvikFlow.Subscribe(
        [this](double change, engine::Vector2 from, ZorvikCurrency::Completion done, std::uint32_t count) {
          OnCurrencyUpdateZorvikFlow(change, from, std::move(done), count);
        });
  }
}

void CurrencyPanelHandler::PreDisappear() {
  BasePanel::PreDisappear();
  OnDissappearOrDisable();
}

void CurrencyPanelHandler::OnDissappearOrDisable() {
  if (!currency) return;
  currency->OnVisibleCurrencyUpdate.Unsubscribe(visibleToken);
  currency->OnCurrencyUpdateZorvikFlow.Unsubscribe(flowToken);
  if (flowHandler) flowHandler->OnZorvikReach.Unsubscribe(reachToken);
  // Tokens are reset so that a second pass, such as OnDisable after PreDisappear, does not reuse
  // old ones.
  visibleToken = {};
  flowToken = {};
  reachToken = {};
  StopCount();
}

// Settles the number but not the text: stopped halfway from 100 to 150, shownCurrency becomes 150
// while the text still reads about 125, so a caller that stays visible must write it. A finished
// count has added its change already and is left alone.
void CurrencyPanelHandler::StopCount() {
  if (!currentRoutine.running()) return;
  // The interrupted count jumps to its end.
  currentRoutine.Stop();
  shownCurrency += animatingCurrency;
  currentRoutine = {};
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double change, bool isInstant) {
  bool active = gameObject()->activeInHierarchy();
  // Must come before animatingCurrency is overwritten, or the interrupted count would settle with
  // the new change. With 100 shown, +50 counting and +20 arriving, the next count runs from 150 to
  // 170.
  StopCount();
  animatingCurrency = change;
  if (active && !isInstant) {
    currentRoutine = engine::StartSequence(this, CurrencyUpdateRoutine(change));
  } else {
    OnCurrencyUpdate(shownCurrency + change);
    shownCurrency += animatingCurrency;
  }
}

engine::Task<> CurrencyPanelHandler::CurrencyUpdateRoutine(double change) {
  double from = shownCurrency;
  double to = shownCurrency + change;
  float timer = 0.0f;
  while (timer < kCountDuration) {
    timer += engine::Time::deltaTime();
    // The clamp keeps a long last frame from overshooting: at 1.02 seconds the factor is 1.
    // shownCurrency stays at the start value until the loop ends, which lets StopCount add the
    // whole change.
    OnCurrencyUpdate(from + (to - from) * std::clamp(timer / kCountDuration, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  shownCurrency += animatingCurrency;
  OnCurrencyUpdate(shownCurrency);
  currentRoutine = {};
  animatingCurrency = 0;
}

void CurrencyPanelHandler::OnCurrencyUpdateZorvikFlow(double change, engine::Vector2 from,
                                                      ZorvikCurrency::Completion onComplete,
                                                      std::uint32_t zorvikAmountOverride) {
  ZorvikFlow::ZorvikFlowHandler* flow = FlowHandler();
  CurrencyScriptable* definition = currency ? currency->currencyScriptable() : nullptr;
  if (!flow || !currencyIcon || !definition) {
    // Nothing to fly: the change shows at once and the caller goes on.
    OnVisibleCurrencyUpdate(change, true);
    if (onComplete) onComplete();
    return;
  }
  engine::Vector2 target = flow->TransformToScreenPosition(currencyIcon->transform());
  // An override of 0 means none was given, and the definition's two piece settings are passed on
  // instead.
  if (zorvikAmountOverride != 0) {
    flow->SpawnZorvikFlowDistorted(change, zorvikAmountOverride, from, target, std::move(onComplete));
  } else {
    flow->SpawnZorvikFlowDistorted(change, definition->zorvikPerPoint, definition->maxZorvikAmount, from, target,
                                   std::move(onComplete));
  }
}

void CurrencyPanelHandler::OnZorvikReach(double amount) {
  // Raised on the currency, not applied directly, so other visible counters of it move too. The
  // store holds the full sum already; only the display catches up.
  if (currency) currency->OnVisibleCurrencyUpdate.Raise(amount, true);
}

void CurrencyPanelHandler::OnCurrencyUpdate(double value) {
  if (currencyText && currencyScriptable) currencyText->SetText(FormatAmount(*currencyScriptable, value));
  // Layouts around the counter follow the new text width; there is none to follow while hidden.
  if (gameObject()->activeInHierarchy()) engine::StartSequence(this, UpdateBackground());
}

// Each text update starts one of these, so several overlap during a count. They share no progress
// state and merely repeat the rebuild.
engine::Task<> CurrencyPanelHandler::UpdateBackground() {
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
  co_await engine::EndOfFrame();
  engine::Canvas::ForceUpdateCanvases();
}

void CurrencyPanelHandler::Update() {
  // A developer shortcut that works in every build.
  if (currency && engine::Input::GetKeyDown(engine::KeyCode::A) && IsVisible()) {
    currency->SetCurrency(currency->Currency() + 500, engine::Vector2(0.0f, 0.0f));
  }
}

}  // namespace RuzaduVaved::CurrencySystem
