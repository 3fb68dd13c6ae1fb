/*
 * Declares the contract through which callers show, hide and inspect a panel, and through which a
 * panel exposes its panels, its extensions and the events around its transitions.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace RuzaduVaved::PanelSystem {

class IPanelExtension;

// Everything on the screens that shows and hides as a unit.
class IPanel {
 public:
  // Virtual, so that deleting through an IPanel pointer runs the implementing class's destructor.
  virtual ~IPanel() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsAppearing() const = 0;
  virtual bool IsDisappearing() const = 0;
  virtual engine::Canvas* Canvas() const = 0;
  virtual engine::CanvasGroup* CanvasGroup() const = 0;
  virtual engine::RectTransform* RectTransform() const = 0;
  virtual const std::vector<engine::Ref<IPanel>>& Panels() const = 0;
  virtual const std::vector<engine::Ref<IPanelExtension>>& Extensions() const = 0;
  virtual engine::Event<>& OnPreAppear() = 0;
  virtual engine::Event<>& OnPostAppear() = 0;
  virtual engine::Event<>& OnPreDisappear() = 0;
  virtual engine::Event<>& OnPostDisappear() = 0;

  virtual void Appear() = 0;
  // A lone number is the duration; a lone delay needs AppearDelayed. Appear(0.5f) therefore asks
  // for a half-second animation, not a half-second wait.
  virtual void Appear(float duration) = 0;
  virtual void AppearDelayed(float delay) = 0;
  virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
  virtual void Disappear() = 0;
  virtual void Disappear(float duration) = 0;
  virtual void DisappearDelayed(float delay) = 0;
  // Either argument may be empty by itself, which lets a caller set one and leave the other
  // unspecified.
  virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;
  virtual void SetActive(bool isActive) = 0;
  virtual void SetInteractable(bool isInteractible) = 0;
};

}  // namespace RuzaduVaved::PanelSystem
