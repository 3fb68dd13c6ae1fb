#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/PlatformCallLog.h"

namespace engine {

// How the in-app browser shows a page. The defaults are the browser's own look.
struct InAppBrowserOptions {
  std::string pageTitle;
  std::string backButtonText;
  std::string loadingText;
  float insetTop = 0.0f;
  float insetBottom = 0.0f;
  float insetLeft = 0.0f;
  float insetRight = 0.0f;
  bool hidesTopBar = false;
  bool hidesHistoryButtons = false;
  bool hidesLoadingIndicator = false;
};

// Opening addresses: handing one to the system (the store app or the default browser takes it) and
// the in-app browser, a page shown above the game until it is closed. This machine opens nothing;
// every call is recorded in order and the page that is open can be read (the windowed program
// shows it as an overlay). Main thread only.
class Browser {
 public:
  static void OpenUrl(std::string_view url);
  static void OpenInAppBrowser(std::string_view url, const InAppBrowserOptions& options);
  static void CloseInAppBrowser();

  struct Page {
    std::string url;
    InAppBrowserOptions options;
  };
  // The in-app browser's page while it is open.
  static const std::optional<Page>& openPage();
  // The last address handed to the system.
  static const std::string& lastOpenedUrl();

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
