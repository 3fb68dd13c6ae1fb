/*
 * Serves the id that the build passes in as a macro.
 */
#include "engine/platform/BuildInfo.h"

#ifndef DUZ_BUILD_ID
#error "DUZ_BUILD_ID is set by the build"
#endif

namespace engine {

const std::string& BuildInfo::buildId() {
  static const std::string id = DUZ_BUILD_ID;
  return id;
}

}  // namespace engine
