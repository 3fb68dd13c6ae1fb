#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved::Framework::GDPR {

// Opens the web links of a rich text (terms and privacy texts) in the in-app browser on a tap.
class CustomLinkHandler : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr const char* TAG = "CustomLinkHandler";

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // A tap at `pointerPosition`, in screen pixels.
  void OnPointerClick(const engine::Vector2& pointerPosition);
  static bool IsWebAddress(std::string_view link);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Text> text;
};

}  // namespace RuzaduVaved::Framework::GDPR
