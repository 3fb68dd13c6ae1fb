/*
 * Resolves a tap to a link in the text component of the same object and opens the link's id in the
 * in-app browser, provided it is an http or https address.
 */
#include "framework/tracking/CustomLinkHandler.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Browser.h"
#include "engine/ui/PointerEventData.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::GDPR {

void CustomLinkHandler::Awake() { text = GetComponent<engine::Text>(); }

bool CustomLinkHandler::IsWebAddress(std::string_view link) {
  std::string lower = Common::TextHelpers::ToLower(link.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void CustomLinkHandler::OnPointerClick(engine::PointerEventData& eventData) { OnPointerClick(eventData.position); }

void CustomLinkHandler::OnPointerClick(const engine::Vector2& pointerPosition) {
  // Looks the component up again in case Awake has not run or found none.
  if (!text) text = GetComponent<engine::Text>();
  if (!text) return;
  // Through the camera of the text's root canvas.
  int index = text->FindLinkAt(pointerPosition);
  // Rejects a negative index as well as one past the end of the list, before it is used as a
  // subscript.
  if (index < 0 || index >= static_cast<int>(text->links().size())) return;
  const std::string& link = text->links()[static_cast<std::size_t>(index)].id;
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
