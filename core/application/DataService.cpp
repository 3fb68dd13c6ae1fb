/*
 * Reads and writes two flags straight through the save service, under keys such as
 * "Zorvik.DataService.IsNewUser". Nothing is cached here, and a flag never saved reads as true.
 */
#include "core/application/DataService.h"

#include "core/save/SaveService.h"
#include "engine/platform/HapticPatterns.h"

namespace RuzaduVaved::DataSystem {

using SaveSystem::SaveService;

void DataService::Initialize() {
  BaseService::Initialize();
  // Carries the saved choice over to the haptics engine at startup.
  engine::HapticPatterns::SetHapticsEnabled(IsHapticEnabled());
}

void DataService::DeInitialize() { BaseService::DeInitialize(); }

bool DataService::IsNewUser() const { return SaveService::Get(SaveKeyPrefix() + ".IsNewUser", true); }

void DataService::IsNewUser(bool value) { SaveService::Set(SaveKeyPrefix() + ".IsNewUser", value); }

bool DataService::IsHapticEnabled() const { return SaveService::Get(SaveKeyPrefix() + ".IsHapticEnabled", true); }

void DataService::IsHapticEnabled(bool value) {
  SaveService::Set(SaveKeyPrefix() + ".IsHapticEnabled", value);
  engine::HapticPatterns::SetHapticsEnabled(value);
  // Raised after saving and switching, so listeners that read the flag find the new value; setting
  // the same value again raises it too.
  OnHapticStatusChanged.Raise(value);
  if (!value) engine::HapticPatterns::StopAll();
}

}  // namespace RuzaduVaved::DataSystem
