#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Parlen {

// The client's in-app browser. There is no web view here: the page is fetched for real (so
// the back-end sees the visit, as a survey page needs), the state callback hears Shown and
// later Hidden, each from an Update. Without a window the browser closes by itself once the
// page has loaded and the auto-close time has passed; Close closes it at once. One page at a
// time: opening another closes the first.
class Browser {
 public:
  enum class State { Shown = 0, Hidden = 1 };
  using StateCallback = std::function<void(State)>;

  static void Open(const std::string& url, StateCallback stateCallback);
  static bool IsOpen();
  static void Close();

  // Seconds a loaded page stays open by itself (default 1); negative: until Close.
  static void SetAutoCloseSeconds(double seconds);
  // What was opened, oldest first, and the open page's text (empty until loaded).
  static const std::vector<std::string>& OpenedUrls();
  static const std::string& PageText();
  static void ResetForTests();
};

}  // namespace Parlen
