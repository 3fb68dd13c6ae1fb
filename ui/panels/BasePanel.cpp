/*
 * Runs a panel's appearance and disappearance as coroutines guarded by isAppearing and
 * isDisappearing, where a new call stops the opposite sequence. The synchronous half of Appear or
 * Disappear runs the hook, raises the event and starts children and extensions; the coroutine then
 * waits for them and settles isVisible. Awake has to come first, since InternalInitialize fills
 * the lists and component references that both halves use.
 */
#include "ui/panels/BasePanel.h"

#include "core/registry/Zorvik.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/BasePanelExtension.h"
#include "ui/panels/PanelService.h"

namespace RuzaduVaved::PanelSystem {

// Flags, found components, events and task handles stay at their defaults, so the copy's Awake
// initialises it afresh even if the source was already visible.
BasePanel::BasePanel(const BasePanel& other)
    : IPanel(other),
      engine::UIBehaviour(other),
      panels(other.panels),
      extensions(other.extensions),
      centerOnCamera(other.centerOnCamera) {}

void BasePanel::OnCloned(const engine::CloneMap& map) {
  engine::UIBehaviour::OnCloned(map);
  // The copied refs still point at the source's children. InternalInitialize builds childPanels
  // from them, so the remapping must come before Awake.
  for (auto& p : panels) p = map.Remap(p.get());
  for (auto& e : extensions) e = map.Remap(e.get());
}

void BasePanel::Awake() {
  engine::UIBehaviour::Awake();
  InternalInitialize();
  if (PanelService* service = Zorvik::GetService<PanelService>()) service->Add(this);
}

void BasePanel::OnDestroy() {
  if (Zorvik::HasService<PanelService>()) {
    if (PanelService* service = Zorvik::GetService<PanelService>()) service->Remove(this);
  }
  engine::UIBehaviour::OnDestroy();
}

void BasePanel::InternalInitialize() {
  if (isInitialized) return;
  // Fetched before the extensions are initialised, because they receive this panel and can ask it
  // for its canvas or rect.
  canvas = GetComponent<engine::Canvas>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  rect = rectTransform();
  childPanels.clear();
  for (auto& p : panels) childPanels.emplace_back(p.get());
  panelExtensions.clear();
  for (IPanelExtension* e : GetComponents<IPanelExtension>()) panelExtensions.emplace_back(e);
  for (auto& e : extensions) panelExtensions.emplace_back(e.get());
  for (auto& e : panelExtensions) {
    if (e) e->Initialize(this);
  }
  if (centerOnCamera && rect) rect->SetAnchoredPosition({0.0f, 0.0f});
  Initialize();
  // Set last, so IsInitialized is still false inside Initialize.
  isInitialized = true;
}

void BasePanel::Appear() { Appear(std::nullopt, std::nullopt); }
void BasePanel::Appear(float duration) { Appear(std::nullopt, duration); }
void BasePanel::AppearDelayed(float delay) { Appear(delay, std::nullopt); }

void BasePanel::Appear(std::optional<float> delay, std::optional<float> duration) {
  if (isAppearing) return;
  // The appearance takes over from a running disappearance, which ends here.
  if (isDisappearing) {
    disappearSequence.Stop();
    isDisappearing = false;
  }
  SetCanvasState(true);
  SetRaycastBlocking(true);
  PreAppear();
  onPreAppear.Raise();
  // Raised after the hook and the event, so IsAppearing is still false in both.
  isAppearing = true;
  for (auto& p : childPanels) {
    if (p) p->Appear(delay, duration);
  }
  for (auto& e : panelExtensions) {
    if (e) e->Appear(delay, duration);
  }
  appearSequence = engine::Run(this, AppearSequence());
}

void BasePanel::Disappear() { Disappear(std::nullopt, std::nullopt); }
void BasePanel::Disappear(float duration) { Disappear(std::nullopt, duration); }
void BasePanel::DisappearDelayed(float delay) { Disappear(delay, std::nullopt); }

// isVisible isn't touched here: a visible panel counts as visible until its sequence ends, and
// stays so if Appear interrupts it.
void BasePanel::Disappear(std::optional<float> delay, std::optional<float> duration) {
  if (isDisappearing) return;
  if (isAppearing) {
    appearSequence.Stop();
    isAppearing = false;
  }
  PreDisappear();
  onPreDisappear.Raise();
  isDisappearing = true;
  for (auto& p : childPanels) {
    if (p) p->Disappear(delay, duration);
  }
  for (auto& e : panelExtensions) {
    if (e) e->Disappear(delay, duration);
  }
  disappearSequence = engine::Run(this, DisappearSequence());
}

engine::Task<> BasePanel::AppearSequence() {
  co_await engine::NextFrame();
  co_await CRAppearProgress();
  while (AnyExtension(&IPanelExtension::IsAppearing)) co_await engine::NextFrame();
  while (AnyChild(&IPanel::IsAppearing)) co_await engine::NextFrame();
  // The state is settled before the callbacks, so a Disappear called by a listener is accepted.
  // The event comes before the hook here, the reverse of the order in Appear.
  isVisible = true;
  isAppearing = false;
  onPostAppear.Raise();
  PostAppear();
}

engine::Task<> BasePanel::DisappearSequence() {
  co_await engine::NextFrame();
  co_await CRDisappearProgress();
  while (AnyExtension(&IPanelExtension::IsDisappearing)) co_await engine::NextFrame();
  while (AnyChild(&IPanel::IsDisappearing)) co_await engine::NextFrame();
  // With isDisappearing already false, an Appear from a listener doesn't stop this task; it runs
  // on to the isAppearing test, which ends it before the canvas goes off.
  isDisappearing = false;
  isVisible = false;
  onPostDisappear.Raise();
  PostDisappear();
  // A listener that made the panel appear again keeps its canvas.
  if (isAppearing) co_return;
  SetRaycastBlocking(false);
  SetCanvasState(false);
}

engine::Task<> BasePanel::CRAppearProgress() { co_await engine::NextFrame(); }

engine::Task<> BasePanel::CRDisappearProgress() { co_await engine::NextFrame(); }

// The getter comes in as a member pointer, so one loop serves both sequences. An empty ref counts
// as finished and can't hold the panel up.
bool BasePanel::AnyExtension(bool (IPanelExtension::*flag)() const) const {
  for (auto& e : panelExtensions) {
    if (e && (e.get()->*flag)()) return true;
  }
  return false;
}

bool BasePanel::AnyChild(bool (IPanel::*flag)() const) const {
  for (auto& p : childPanels) {
    if (p && (p.get()->*flag)()) return true;
  }
  return false;
}

// Switches the whole object without a hook, an event or a sequence, and leaves isVisible as it
// was.
void BasePanel::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void BasePanel::SetInteractable(bool isInteractible) {
  if (canvasGroup) canvasGroup->SetInteractable(isInteractible);
}

void BasePanel::SetCanvasState(bool isEnabled) {
  if (canvas) canvas->SetEnabled(isEnabled);
}

void BasePanel::SetRaycastBlocking(bool blocks) {
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(blocks);
}

}  // namespace RuzaduVaved::PanelSystem
