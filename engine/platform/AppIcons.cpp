/*
 * Keeps the declared icon names, the chosen one and a call log in one process-wide state. A change
 * goes through only on a supporting platform and for a known name; the attempt is logged either
 * way.
 */
#include "engine/platform/AppIcons.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

namespace {
struct IconState {
  std::vector<std::string> declared;
  std::string current;
  PlatformCallLog log;
};
IconState& State() {
  static IconState state;
  return state;
}
}  // namespace

bool AppIcons::SupportsAlternateIcons() { return Application::platform() == RuntimePlatform::IPhonePlayer; }

bool AppIcons::SetAlternateIconName(std::string_view name) {
  auto& s = State();
  std::string wanted(name);
  // The empty name needs no declaration, since it selects the primary icon.
  bool known = wanted.empty() || std::find(s.declared.begin(), s.declared.end(), wanted) != s.declared.end();
  if (!SupportsAlternateIcons() || !known) {
    s.log.Add("SetAlternateIconName", {wanted, "refused"});
    return false;
  }
  s.current = wanted;
  s.log.Add("SetAlternateIconName", {wanted, "You have changed the icon for \"" + Application::productName() + "\"."});
  return true;
}

const std::string& AppIcons::alternateIconName() { return State().current; }
// Replaces the whole list and leaves the current icon name as it is.
void AppIcons::SetDeclaredIcons(std::vector<std::string> names) { State().declared = std::move(names); }
const std::vector<std::string>& AppIcons::declaredIcons() { return State().declared; }
const PlatformCallLog& AppIcons::Recorded() { return State().log; }
// Drops the declared names too, so they must be set again.
void AppIcons::ResetForTests() { State() = IconState{}; }

}  // namespace engine
