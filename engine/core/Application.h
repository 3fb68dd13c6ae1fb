#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running application and its pause, resume and quit notifications.
// The facts are process-wide; ResetForTests puts the defaults back.
class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isMobilePlatform() { return platform() != RuntimePlatform::LinuxPlayer; }
  static bool isEditor() { return false; }

  static const std::string& version();
  static const std::string& buildNumber();
  static const std::string& identifier();
  static const std::string& productName();
  static const std::string& companyName();
  static void SetVersion(std::string version);

  // The persistent data folder (set at start-up by the platform layer).
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  static bool isPlaying();
  static bool isFocused();
  // Asks the frame loop to stop after this frame; the quit notifications follow.
  static void Quit();

  // Pause and resume as the operating system would send them; components hear OnApplicationPause.
  static void SimulatePause(bool paused);
  static void SimulateFocus(bool focused);

  static Event<bool>& pauseChanged();
  static Event<bool>& focusChanged();
  static Event<>& quitting();

  static void ResetForTests();
};

}  // namespace engine
