#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/panels/IPanel.h"

namespace RuzaduVaved::PanelSystem {

class BasePanelExtension;
class IPanelExtension;

// The base of every panel: one appear and one disappear sequence that switch the panel's canvas
// and raycast blocking, call the hooks and raise the four callbacks in a fixed order, drive the
// child panels and the animation extensions, and wait for all of them before the panel counts
// as visible or hidden. A sequence that the opposite one interrupts ends there, without its
// closing step, so the panel can always be shown and hidden again; both end with the panel.
class BasePanel : public engine::UIBehaviour, public virtual IPanel {
 public:
  BasePanel() = default;
  // A copy takes the editor data; it initialises and registers on its own.
  BasePanel(const BasePanel& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  std::vector<engine::Ref<BasePanel>> panels;
  std::vector<engine::Ref<BasePanelExtension>> extensions;
  bool centerOnCamera = false;

  bool IsInitialized() const override { return isInitialized; }
  bool IsVisible() const override { return isVisible; }
  bool IsAppearing() const override { return isAppearing; }
  bool IsDisappearing() const override { return isDisappearing; }
  engine::Canvas* Canvas() const override { return canvas.get(); }
  engine::CanvasGroup* CanvasGroup() const override { return canvasGroup.get(); }
  engine::RectTransform* RectTransform() const override { return rect.get(); }
  const std::vector<engine::Ref<IPanel>>& Panels() const override { return childPanels; }
  const std::vector<engine::Ref<IPanelExtension>>& Extensions() const override { return panelExtensions; }
  engine::Event<>& OnPreAppear() override { return onPreAppear; }
  engine::Event<>& OnPostAppear() override { return onPostAppear; }
  engine::Event<>& OnPreDisappear() override { return onPreDisappear; }
  engine::Event<>& OnPostDisappear() override { return onPostDisappear; }

  void Appear() override;
  void Appear(float duration) override;
  void AppearDelayed(float delay) override;
  // Refused only while appearing. `delay` and `duration` go unchanged to the children and
  // extensions; absent, each uses its own.
  void Appear(std::optional<float> delay, std::optional<float> duration) override;
  void Disappear() override;
  void Disappear(float duration) override;
  void DisappearDelayed(float delay) override;
  // Refused only while disappearing.
  void Disappear(std::optional<float> delay, std::optional<float> duration) override;
  void SetActive(bool isActive) override;
  void SetInteractable(bool isInteractible) override;

 protected:
  // Runs once, at the end of the internal initialisation.
  virtual void Initialize() {}
  // Overrides call the base first.
  void Awake() override;
  void OnDestroy() override;

  virtual void PreAppear() {}
  // Its own timed part of the appearance, which the panel waits for; one frame in the base.
  virtual engine::Task<> CRAppearProgress();
  virtual void PostAppear() {}
  virtual void PreDisappear() {}
  virtual engine::Task<> CRDisappearProgress();
  virtual void PostDisappear() {}

  void SetCanvasState(bool isEnabled);
  void SetRaycastBlocking(bool blocks);

  bool isInitialized = false;
  bool isVisible = false;
  bool isAppearing = false;
  bool isDisappearing = false;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> rect;
  std::vector<engine::Ref<IPanel>> childPanels;
  std::vector<engine::Ref<IPanelExtension>> panelExtensions;
  engine::Event<> onPreAppear;
  engine::Event<> onPostAppear;
  engine::Event<> onPreDisappear;
  engine::Event<> onPostDisappear;

 private:
  void InternalInitialize();
  engine::Task<> AppearSequence();
  engine::Task<> DisappearSequence();
  bool AnyExtension(bool (IPanelExtension::*flag)() const) const;
  bool AnyChild(bool (IPanel::*flag)() const) const;

  engine::TaskHandle appearSequence;
  engine::TaskHandle disappearSequence;
};

}  // namespace RuzaduVaved::PanelSystem
