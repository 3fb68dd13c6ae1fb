#include "framework/tracking/CustomLinkHandler.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::GDPR {

void CustomLinkHandler::Awake() { text = GetComponent<IRichTextLinks>(); }

bool CustomLinkHandler::IsWebAddress(std::string_view link) {
  std::string lower = Common::TextHelpers::ToLower(link.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void CustomLinkHandler::OnPointerClick(const engine::Vector2& pointerPosition) {
  if (!text) text = GetComponent<IRichTextLinks>();
  if (!text) return;
  std::string link = text->LinkIdAt(pointerPosition);
  if (link.empty()) return;
  if (!IsWebAddress(link)) {
    Common::ZorvikLog::LogW(TAG, "Only web links are opened: " + link);
    return;
  }
  engine::InAppBrowserOptions options;
  options.pageTitle = engine::Application::productName();
  engine::Browser::OpenInAppBrowser(link, options);
}

}  // namespace RuzaduVaved::Framework::GDPR
