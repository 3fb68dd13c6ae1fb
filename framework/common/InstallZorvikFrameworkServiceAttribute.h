#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "framework/common/TextHelpers.h"

namespace RuzaduVaved::Framework::Common {

// Marks an installer of a framework service: the installer declares
//   using ZorvikFrameworkService = InstallZorvikFrameworkServiceAttribute;
// InvokeInstaller runs the installer's public static Install(container), inherited ones included,
// and writes "Method of <name> is missing" to the log when it has none.
class InstallZorvikFrameworkServiceAttribute {
 public:
  template <class InstallerType>
  static constexpr bool IsMarked() {
    return requires { typename InstallerType::ZorvikFrameworkService; };
  }

  template <class InstallerType>
  static void InvokeInstaller(engine::DiContainer& container) {
    if constexpr (requires { InstallerType::Install(container); }) {
      InstallerType::Install(container);
    } else {
      std::string name = engine::TypeName<InstallerType>();
      engine::Log::Info("Method of " + std::string(TextHelpers::ShortTypeName(name)) + " is missing");
    }
  }
};

}  // namespace RuzaduVaved::Framework::Common
