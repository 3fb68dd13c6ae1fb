#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/tracking/IRichTextLinks.h"

namespace RuzaduVaved::Framework::GDPR {

// Opens the links of a rich text (terms and privacy texts) in the in-app browser, titled with the
// product name. Only http and https addresses are opened.
class CustomLinkHandler : public engine::Behaviour {
 public:
  static constexpr const char* TAG = "CustomLinkHandler";

  // A tap (pointer click) on the text at `pointerPosition`, in screen pixels.
  void OnPointerClick(const engine::Vector2& pointerPosition);
  static bool IsWebAddress(std::string_view link);

 protected:
  void Awake() override;

 private:
  engine::Ref<IRichTextLinks> text;
};

}  // namespace RuzaduVaved::Framework::GDPR
