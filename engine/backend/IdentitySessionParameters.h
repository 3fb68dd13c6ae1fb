#pragma once

#include <string>

namespace Parlen {

// What a session tells the back-end about the game. ServerUrl is where the session's
// requests go unless Application::SetServerUrl names another server.
struct IdentitySessionParameters {
  std::string ServerUrl;
  std::string ClientId;
  std::string ClientSecret;
  std::string ClientVersion;
  std::string BuildId;
  std::string DistributionChannel;
  std::string Locale;
  std::string Definition;
};

}  // namespace Parlen
