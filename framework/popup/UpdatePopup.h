#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/common/ZorvikPlatformSpecificString.h"
#include "framework/popup/ZorvikPopup.h"

namespace engine {
class Text;
}
namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Main::Scripts::Popup {

// Asks the player to update: the message names the product, the latest version and the store,
// and the button opens the application's store page.
class UpdatePopup : public Framework::Popup::ZorvikPopup {
 public:
  static inline const std::string kAppStorePage = "https://apps.apple.com/us/app/id";
  static inline const std::string kPlayStorePage = "https://play.google.com/store/apps/details?id=";

  void Init() override;
  void UpdateApp();

  void OnCloned(const engine::CloneMap& map) override;

  // True when `pattern` is a well-formed composite format ("{0}", "{1,5:F2}", "{{", "}}").
  static bool IsWellFormedFormat(std::string_view pattern);

  // Editor data.
  engine::Ref<engine::Text> content;
  ZorvikPlatformSpecificString storeText;
  // Filled by Init.
  ZorvikPlatformSpecificString storeUrl;

 protected:
  void OnInjected(engine::DiContainer& container) override;

 private:
  Settings::ZorvikFrameworkSettings* settings = nullptr;
};

}  // namespace RuzaduVaved::Framework::Main::Scripts::Popup
