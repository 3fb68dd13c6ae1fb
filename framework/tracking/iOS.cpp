/*
 * Guards the engine's alternate-icon calls: each method first checks the running platform and,
 * away from the iPhone, logs and returns without touching the engine's icon functions.
 */
#include "framework/tracking/iOS.h"

#include "engine/core/Application.h"
#include "engine/platform/AppIcons.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::AppIcon {

namespace {
bool OnIPhone() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }
}  // namespace

void iOS::SetAlternateIconName(std::string_view iconName) {
  if (!OnIPhone()) {
    Common::ZorvikLog::Log(TAG, "SetAlternateIconName is not supported on this device.");
    return;
  }
  engine::AppIcons::SetAlternateIconName(iconName);
}

bool iOS::SupportsAlternateIcons() {
  if (!OnIPhone()) {
    Common::ZorvikLog::Log(TAG, "SupportsAlternateIcons is not supported on this device.");
    // To the caller this looks like a phone without alternate icons; only the log line tells the
    // two apart.
    return false;
  }
  return engine::AppIcons::SupportsAlternateIcons();
}

std::string iOS::AlternateIconName() {
  if (!OnIPhone()) {
    Common::ZorvikLog::Log(TAG, "AlternateIconName is not supported on this device.");
    return {};
  }
  return engine::AppIcons::alternateIconName();
}

}  // namespace RuzaduVaved::Framework::AppIcon
