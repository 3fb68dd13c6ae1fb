#pragma once

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework {

// One value for the iPhone and one for Android. In JSON exactly the members "iOS" and "android".
template <class T>
class ZorvikPlatformSpecific {
 public:
  T iOS{};
  T android{};

  // The Android value on Android, the iPhone value everywhere else.
  const T& Value() const { return engine::Application::platform() == engine::RuntimePlatform::Android ? android : iOS; }
  void SetValue(T value, engine::RuntimePlatform platform) {
    (platform == engine::RuntimePlatform::IPhonePlayer ? iOS : android) = std::move(value);
  }

  bool operator==(const ZorvikPlatformSpecific&) const = default;

  // The reflected type of a kind of it: its two fields.
  template <class Kind>
  static Common::ReflectedType ReflectKind(std::string name) {
    return Common::MakeObjectType<Kind>(std::move(name), {Common::MakeField<Kind>("iOS", &Kind::iOS, true),
                                                          Common::MakeField<Kind>("android", &Kind::android, true)});
  }

 protected:
  ZorvikPlatformSpecific() = default;
  ZorvikPlatformSpecific(T iOSValue, T androidValue) : iOS(std::move(iOSValue)), android(std::move(androidValue)) {}
};

}  // namespace RuzaduVaved::Framework
