#pragma once

#include <string>

namespace Parlen {

// The player a session belongs to.
struct Player {
  std::string Id;
  std::string AccountId;
};

}  // namespace Parlen
