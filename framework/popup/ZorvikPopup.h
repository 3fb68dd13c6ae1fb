#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "engine/di/SignalBus.h"

namespace engine {
class Image;
}

namespace RuzaduVaved::Framework::Popup {

class ZorvikPopupFactory;

// A framework popup: it scales its content in with a slight overshoot, fades its dimming
// background in, and announces its closing on the signal bus. Each kind fills itself in Init.
class ZorvikPopup : public engine::Behaviour, public engine::IInjectable {
 public:
  static constexpr float kFadeDuration = 0.2f;

  // Makes popups from templates through the container, so that every copy is injected.
  class Factory {
   public:
    void Construct(ZorvikPopupFactory* factory) { this->factory = factory; }
    ZorvikPopup* Create(const engine::Prefab& popupTemplate);

   private:
    ZorvikPopupFactory* factory = nullptr;
  };

  void Construct(engine::SignalBus* signalBus) { _signalBus = signalBus; }
  // Calls Construct; a kind that needs more takes it in OnInjected.
  void InjectDependencies(engine::DiContainer& container) final;

  void Show(float animationDuration);
  void OnFadeUpdate(float newAlpha);
  void Close();
  virtual void Init() = 0;

  static float EaseOutBack(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);

  void OnCloned(const engine::CloneMap& map) override;

  // Editor data: the dimming image (optional) and the object that scales in (own object when unset).
  engine::Ref<engine::Image> background;
  engine::Ref<engine::GameObject> popupContent;

 protected:
  virtual void OnInjected(engine::DiContainer& container) { (void)container; }
  void Start() override;

 private:
  engine::GameObject* Content();
  engine::Task<> ScaleAnimation(float from, float to, float duration);
  engine::Task<> Fade(float from, float to, float duration);

  engine::SignalBus* _signalBus = nullptr;
  bool closed = false;
};

}  // namespace RuzaduVaved::Framework::Popup
