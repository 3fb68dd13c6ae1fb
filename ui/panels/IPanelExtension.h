#pragma once

#include <optional>

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace RuzaduVaved::PanelSystem {

class IPanel;

// An animation that a panel drives with its appear and disappear sequences. Appear and
// Disappear start the animation at once and set IsAppearing or IsDisappearing, which go back
// to false when that animation has completed.
class IPanelExtension {
 public:
  virtual ~IPanelExtension() = default;

  virtual IPanel* Panel() const = 0;
  virtual engine::CanvasGroup* CanvasGroup() const = 0;
  virtual engine::RectTransform* RectTransform() const = 0;
  // Also the id of its tweens.
  virtual int InstanceID() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsAppearing() const = 0;
  virtual bool IsDisappearing() const = 0;
  virtual float AppearDuration() const = 0;
  virtual float DisappearDuration() const = 0;
  virtual float AppearDelay() const = 0;
  virtual float DisappearDelay() const = 0;
  virtual void Initialize(IPanel* iPanel) = 0;
  // An absent delay or duration leaves the extension's own.
  virtual void Appear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) = 0;
  virtual void Disappear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) = 0;
};

}  // namespace RuzaduVaved::PanelSystem
