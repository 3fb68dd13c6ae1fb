#pragma once

#include <mutex>
#include <string>

namespace engine {

class SoftwareMixer;

// Where the mix goes. A backend either pulls from the mixer on a thread of its own (a sound
// device) or is handed frames by the game thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts output from `mixer` (setting its sample rate); false, with the reason, when it cannot.
  virtual bool Start(SoftwareMixer& mixer, std::string& error) = 0;
  // Stops output; the mixer is not touched afterwards.
  virtual void Stop() = 0;
  virtual std::string description() const = 0;
  // True when a device thread pulls the mix by itself.
  virtual bool pullsOnItsOwn() const = 0;

  // Exclusive access to the mixer for the game thread. Empty unless another thread mixes.
  virtual std::unique_lock<std::mutex> Lock() { return {}; }
  // Game thread, once a frame: `seconds` of real time passed.
  virtual void Advance(float seconds) { (void)seconds; }
};

}  // namespace engine
