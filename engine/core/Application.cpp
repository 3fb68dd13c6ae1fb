/*
 * Keeps the application's facts in one process-wide record and passes pause, focus and quit
 * requests on to the running engine. The facts can be read and set with no engine present, and
 * they outlast any engine. Quit and the two Simulate calls do nothing to an engine that is not
 * there, while the three event accessors need one to exist.
 */
#include "engine/core/Application.h"
#include "BuildPaths.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct AppFacts {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string version = DUZ_VERSION;
  std::string buildNumber = "1";
  std::string identifier = "com.ruzaduvaved.duzuvorodurid";
  std::string productName = "duzuvorodurid";
  std::string companyName = "RuzaduVaved";
  std::string dataPath;
  int targetFrameRate = -1;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool focused = true;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
// The string getters return references into this record, so a later setter changes what a held
// reference shows.
AppFacts& Facts() {
  static AppFacts facts;
  return facts;
}
}  // namespace

RuntimePlatform Application::platform() { return Facts().platform; }
void Application::SetPlatform(RuntimePlatform platform) { Facts().platform = platform; }
const std::string& Application::version() { return Facts().version; }
const std::string& Application::buildNumber() { return Facts().buildNumber; }
const std::string& Application::identifier() { return Facts().identifier; }
const std::string& Application::productName() { return Facts().productName; }
const std::string& Application::companyName() { return Facts().companyName; }
void Application::SetVersion(std::string version) { Facts().version = std::move(version); }
const std::string& Application::persistentDataPath() { return Facts().dataPath; }
void Application::SetPersistentDataPath(std::string path) { Facts().dataPath = std::move(path); }
int Application::targetFrameRate() { return Facts().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Facts().targetFrameRate = fps; }
NetworkReachability Application::internetReachability() { return Facts().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { Facts().reachability = r; }

// False when there is no engine, not only when the engine has stopped playing.
bool Application::isPlaying() {
  Engine* e = Engine::currentOrNull();
  return e && e->isPlaying();
}
bool Application::isFocused() { return Facts().focused; }
void Application::Quit() {
  if (Engine* e = Engine::currentOrNull()) e->RequestQuit();
}

void Application::SimulatePause(bool paused) {
  if (Engine* e = Engine::currentOrNull()) e->SetPaused(paused);
}
void Application::SimulateFocus(bool focused) {
  // Stored before the engine is told, so a handler that asks isFocused already gets the new value;
  // it is stored even without an engine.
  Facts().focused = focused;
  if (Engine* e = Engine::currentOrNull()) e->SetFocused(focused);
}

// These references come from the current engine, so subscribe after it is created and again for a
// new one.
Event<bool>& Application::pauseChanged() { return Engine::current().pauseChanged(); }
Event<bool>& Application::focusChanged() { return Engine::current().focusChanged(); }
Event<>& Application::quitting() { return Engine::current().quitting(); }

// Assigns over the same record, so references handed out earlier stay valid and show the defaults.
void Application::ResetForTests() { Facts() = AppFacts{}; }

}  // namespace engine
