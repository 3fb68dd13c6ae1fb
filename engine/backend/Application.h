#pragma once

#include <string>

namespace Parlen {

// The back-end client as a whole. The game calls Update once a frame: every callback of
// every client object is delivered from inside it, on the main thread, and nowhere else.
// Its files live in <data folder>/parlen. Main thread only.
class Application {
 public:
  // Starts the client and prepares its folder; later calls do nothing.
  static void Initialize();
  static bool IsInitialized();
  static void Update();
  // While suspended no background work starts (token refresh, analytics sending, profile
  // upload); requests already running go on and their callbacks still come from Update.
  static void Suspend();
  static void Activate();
  static bool IsSuspended();

  // The back-end every session talks to, over its parameters' ServerUrl ("http://host:port",
  // set by the game's --backend option); empty for none.
  static void SetServerUrl(std::string url);
  static const std::string& ServerUrl();
  // Time-outs of one request, whole and for connecting, in seconds; defaults 10 and 5.
  static void SetRequestTimeout(double seconds);
  static double RequestTimeout();
  static void SetConnectTimeout(double seconds);
  static double ConnectTimeout();

  // <data folder>/parlen, where the client keeps its files.
  static std::string DataFolder();

  // Ends the client as quitting the game would: running requests end without callbacks.
  // Client objects made before are dead; make new ones after the next Initialize.
  static void Shutdown();
  // Shutdown, and every setting back to its default.
  static void ResetForTests();
};

}  // namespace Parlen
