/*
 * Runs the attribute-driven validator over a whole settings object, supplying the settings class's
 * own field table.
 */
#include "framework/settings/SettingsValidator.h"

#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Settings {

ValidationResult SettingsValidator::Validate(const ZorvikFrameworkSettings* settings) {
  return Validate(ZorvikFrameworkSettings::FieldTable(), settings);
}

}  // namespace RuzaduVaved::Framework::Settings
