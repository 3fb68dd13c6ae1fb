#pragma once

#include <string_view>

#include "core/registry/BaseService.h"

namespace RuzaduVaved::ApplicationSystem {

// Sets the process up once the game's services are loaded, and answers platform facts.
class ApplicationService : public BaseService<ApplicationService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.ApplicationSystem.ApplicationService";

  int ExecutionOrder() const override { return -99; }

  void Initialize() override;
  void DeInitialize() override;

  // 30 frames per second on a one-core device whose screen is at most 600 pixels wide, else 60.
  void SetFrameRate();

  // The platform the build is for.
  static bool Android();
  static bool iOS();
  static bool HasInternetReachability();
};

}  // namespace RuzaduVaved::ApplicationSystem
