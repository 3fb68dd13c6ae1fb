#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/GlApi.h"

namespace engine {

class GlBackend;

// The program's SDL2 window with an OpenGL 3.3 core context. Pumping its events (done from
// the engine's Input phase once attached) raises WindowEvents, keeps Screen's size equal to
// the drawable size, turns a close into a quit request and minimising into application pause.
class Window {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "duzuvorodurid";
    bool hidden = false;
  };
  // Null, with `error` set, when there is no display or no suitable GL context.
  static std::unique_ptr<Window> Open(const Options& options, std::string& error);
  // How GL entry points of a window's context are found (for code drawing with GL directly).
  static GlApi::GetProc ProcAddress();
  // Whether a display looks reachable (DISPLAY or WAYLAND_DISPLAY is set).
  static bool DisplayAvailable();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // A GL backend presenting into this window. Null with `error` set on failure.
  std::unique_ptr<GlBackend> CreateBackend(std::string& error);
  // Pumps events into the engine on every frame's Input phase from now on.
  void AttachToEngine();
  void PumpEvents();
  void Swap();
  void DrawableSize(int& width, int& height) const;
  bool minimized() const { return minimized_; }
  bool closeRequested() const { return closeRequested_; }
  // Blocks until an event arrives or the timeout (used while minimised).
  void WaitForEvents(int timeoutMs);

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  bool minimized_ = false;
  bool closeRequested_ = false;
  bool leftDown_ = false;
  std::uint64_t hook_ = 0;
};

}  // namespace engine
