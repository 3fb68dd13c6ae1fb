/*
 * Fills the popup's message and its store addresses in Init, and opens the store address on
 * request in UpdateApp. Init has to run before UpdateApp, which does nothing while the address is
 * missing or empty. The message text doubles as a format pattern, so its braces are checked before
 * it is formatted.
 */
#include "framework/popup/UpdatePopup.h"

#include <cctype>

#include "engine/backend/HttpTransport.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Text.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Main::Scripts::Popup {

void UpdatePopup::OnInjected(engine::DiContainer& container) {
  // May stay null; Init then uses an empty store id and version.
  settings = container.TryResolve<Settings::ZorvikFrameworkSettings>();
}

void UpdatePopup::OnCloned(const engine::CloneMap& map) {
  ZorvikPopup::OnCloned(map);
  content = map.Remap(content.get());
}

void UpdatePopup::Init() {
  std::string storeId = settings ? settings->AppleStoreId.value_or("") : "";
  std::string latest = settings ? settings->LatestAppVersion().value_or("") : "";
  storeUrl.iOS = kAppStorePage + engine::HttpTransport::Escape(storeId);
  storeUrl.android = kPlayStorePage + engine::HttpTransport::Escape(engine::Application::identifier());
  // The addresses are set before this return, so UpdateApp works without a message text.
  if (!content) return;
  const std::string pattern = content->text();
  if (!IsWellFormedFormat(pattern)) {
    engine::Log::Warning("[UpdatePopup] The message text is no valid format, shown as it is: " + pattern);
    return;
  }
  // {0} is the product name, {1} the latest version and {2} the store's name.
  content->SetText(engine::Format::Apply(pattern, engine::Application::productName(), latest,
                                         storeText.Value().value_or("")));
}

void UpdatePopup::UpdateApp() {
  const std::optional<std::string>& url = storeUrl.Value();
  if (url && !url->empty()) engine::Browser::OpenUrl(*url);
}

bool UpdatePopup::IsWellFormedFormat(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Placeholders skip past their own closing brace below, so one met here is valid only when
    // doubled.
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        ++i;
        continue;
      }
      return false;
    }
    if (c != '{') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) return false;
    // For "{1,5:F2}" this is "1,5:F2": one digit, then a comma, so it passes. "{x}" fails for
    // having no digit.
    std::string_view inside = pattern.substr(i + 1, close - i - 1);
    std::size_t digits = 0;
    while (digits < inside.size() && std::isdigit(static_cast<unsigned char>(inside[digits]))) ++digits;
    // The search for '{' rejects an opening brace inside a placeholder, as in "{0{1}".
    if (digits == 0 || inside.find('{') != std::string_view::npos) return false;
    if (digits < inside.size() && inside[digits] != ',' && inside[digits] != ':') return false;
    i = close;
  }
  return true;
}

}  // namespace RuzaduVaved::Framework::Main::Scripts::Popup
