#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/buttons/BaseToggleButton.h"

namespace engine {
class RectTransform;
}

namespace RuzaduVaved {

// The arrow that expands and collapses the strip of settings buttons (on = open). It starts
// closed and closes by itself a while after it opened. Taps in quick succession finish the
// running turn and resize first, so the arrow and the strip always end on the open or the
// closed pose.
class ToggleSettingsButton : public BaseToggleButton {
 public:
  ToggleSettingsButton() = default;
  ToggleSettingsButton(const ToggleSettingsButton& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::RectTransform> iconTransform;
  engine::Ref<engine::RectTransform> parentTransform;
  float animDuration = 0.3f;       // 0 to 3
  float autoCloseWaitTime = 5.0f;  // 1 to 10
  engine::Vector2 minSize{128.0f, 128.0f};
  engine::Vector2 maxSize{128.0f, 256.0f};

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void Open();
  void Close();

 private:
  void Animate(float turn, engine::Vector2 size);
  engine::Task<> AutoClose();

  engine::TaskHandle autoClose;
};

}  // namespace RuzaduVaved
