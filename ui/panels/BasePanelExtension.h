#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/panels/IPanelExtension.h"

namespace RuzaduVaved::PanelSystem {

// The base of the panel animation extensions: each turns a panel's appear and disappear into a
// tween of one property, identified by the extension's instance id. Starting either animation
// kills the running one without completing it, so the last call wins.
class BasePanelExtension : public engine::UIBehaviour, public IPanelExtension {
 public:
  // Editor data; each kind sets its own defaults.
  float appearDelay = 0.0f;
  float disappearDelay = 0.0f;
  float appearDuration = 0.25f;
  float disappearDuration = 0.25f;

  BasePanelExtension() = default;
  // A copy takes the editor data.
  BasePanelExtension(const BasePanelExtension& other)
      : engine::UIBehaviour(other),
        IPanelExtension(other),
        appearDelay(other.appearDelay),
        disappearDelay(other.disappearDelay),
        appearDuration(other.appearDuration),
        disappearDuration(other.disappearDuration) {}

  IPanel* Panel() const override { return panel.get(); }
  engine::CanvasGroup* CanvasGroup() const override { return canvasGroup.get(); }
  engine::RectTransform* RectTransform() const override { return rect.get(); }
  int InstanceID() const override { return GetInstanceID(); }
  bool IsInitialized() const override { return isInitialized; }
  bool IsAppearing() const override { return isAppearing; }
  bool IsDisappearing() const override { return isDisappearing; }
  float AppearDuration() const override { return appearDuration; }
  float DisappearDuration() const override { return disappearDuration; }
  float AppearDelay() const override { return appearDelay; }
  float DisappearDelay() const override { return disappearDelay; }

  // Once: finds the owner (the nearest panel upwards when none is given), the canvas group and
  // rectangle of its own object, and puts the property at its starting value.
  void Initialize(IPanel* iPanel) override;

 protected:
  virtual void ApplyStartingValue() = 0;
  // Kills this extension's tweens without completing them.
  void KillTweens() const;
  // Kills the running animation and plays `tween` after `delay` as this extension's appearance
  // (or disappearance), whose flag clears when it has played. `sequenceEase` eases the whole.
  void Play(bool appearance, float delay, engine::Tween tween, engine::Ease sequenceEase = engine::Ease::Unset);

  engine::Ref<IPanel> panel;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> rect;
  bool isInitialized = false;
  bool isAppearing = false;
  bool isDisappearing = false;
};

}  // namespace RuzaduVaved::PanelSystem
