#pragma once

#include <string>
#include <string_view>

#include "core/registry/BaseService.h"
#include "engine/core/Event.h"

namespace RuzaduVaved::DataSystem {

// Two saved player facts: whether the player is new, and the haptics switch.
class DataService : public BaseService<DataService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DataSystem.DataService";

  engine::Event<bool> OnHapticStatusChanged;

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.DataService"; }

  void Initialize() override;
  void DeInitialize() override;

  // True until the first level starts.
  bool IsNewUser() const;
  void IsNewUser(bool value);

  bool IsHapticEnabled() const;
  // Saves and applies the switch, tells the listeners, and stops what plays when off.
  void IsHapticEnabled(bool value);
};

}  // namespace RuzaduVaved::DataSystem
