#pragma once

#include <string>

namespace engine {

// Facts of this build of the program (its version is Application::version()).
class BuildInfo {
 public:
  // The build's unique id: a UUID made when the build was configured.
  static const std::string& buildId();
};

}  // namespace engine
