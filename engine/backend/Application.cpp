/*
 * Passes the game's calls on to the one detail::Client instance and keeps the connection settings
 * beside it. The settings live outside the client, so they can be set before Initialize and
 * outlast Shutdown; only ResetForTests clears them. Without a client, Update, Suspend and Activate
 * do nothing.
 */
#include "engine/backend/Application.h"

#include "engine/backend/AnalyticsQueue.h"
#include "engine/backend/Client.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"

namespace Parlen {

namespace {
struct Settings {
  std::string serverUrl;
  double requestTimeout = 10.0;
  double connectTimeout = 5.0;
};
Settings settings;
}  // namespace

void Application::Initialize() { detail::Client::Require(); }

bool Application::IsInitialized() { return detail::Client::Instance() != nullptr; }

void Application::Update() {
  if (auto* client = detail::Client::Instance()) client->Update();
}

void Application::Suspend() {
  if (auto* client = detail::Client::Instance()) client->SetSuspended(true);
}

void Application::Activate() {
  auto* client = detail::Client::Instance();
  if (!client) return;
  client->SetSuspended(false);
  // Clears the retry delay as well, so events that failed earlier do not wait out as much as a
  // minute after the game returns.
  client->analytics().FlushSoon();
}

bool Application::IsSuspended() {
  auto* client = detail::Client::Instance();
  return client && client->suspended();
}

// Trailing slashes are cut off: "host:8080//" is kept as "host:8080", and a text of slashes alone
// becomes empty.
void Application::SetServerUrl(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  settings.serverUrl = std::move(url);
}

const std::string& Application::ServerUrl() { return settings.serverUrl; }

// Zero, negative values and NaN all end up as 0, because the comparison fails for each of them.
void Application::SetRequestTimeout(double seconds) { settings.requestTimeout = seconds > 0 ? seconds : 0; }

double Application::RequestTimeout() { return settings.requestTimeout; }

void Application::SetConnectTimeout(double seconds) { settings.connectTimeout = seconds > 0 ? seconds : 0; }

double Application::ConnectTimeout() { return settings.connectTimeout; }

std::string Application::DataFolder() {
  if (auto* client = detail::Client::Instance()) return client->folder();
  // Before Initialize the folder is worked out from the engine's data path; it is empty when that
  // path is.
  const std::string& data = engine::Application::persistentDataPath();
  return data.empty() ? std::string() : engine::Files::Join(data, "parlen");
}

void Application::Shutdown() { detail::Client::Stop(); }

void Application::ResetForTests() {
  Shutdown();
  settings = Settings{};
}

}  // namespace Parlen
