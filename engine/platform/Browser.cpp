/*
 * Records requests to open addresses instead of carrying them out. One process-wide state holds
 * the page now open, the last address sent to the system and the log; the two ways of opening do
 * not affect each other's field.
 */
#include "engine/platform/Browser.h"

namespace engine {

namespace {
struct BrowserState {
  std::optional<Browser::Page> page;
  std::string lastUrl;
  PlatformCallLog log;
};
BrowserState& State() {
  static BrowserState state;
  return state;
}
}  // namespace

void Browser::OpenUrl(std::string_view url) {
  State().lastUrl = std::string(url);
  State().log.Add("OpenUrl", {std::string(url)});
}

void Browser::OpenInAppBrowser(std::string_view url, const InAppBrowserOptions& options) {
  // Replaces a page that is already open, without logging a close.
  State().page = Page{std::string(url), options};
  State().log.Add("OpenInAppBrowser", {std::string(url), options.pageTitle});
}

void Browser::CloseInAppBrowser() {
  // With no page open, nothing is logged either.
  if (!State().page) return;
  State().page.reset();
  State().log.Add("CloseInAppBrowser");
}

const std::optional<Browser::Page>& Browser::openPage() { return State().page; }
const std::string& Browser::lastOpenedUrl() { return State().lastUrl; }
const PlatformCallLog& Browser::Recorded() { return State().log; }
void Browser::ResetForTests() { State() = BrowserState{}; }

}  // namespace engine
