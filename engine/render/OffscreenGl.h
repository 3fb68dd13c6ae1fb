#pragma once

#include <memory>
#include <string>

#include "engine/render/GlApi.h"

namespace engine {

class GlBackend;

// An OpenGL 3.3 core context without a window, through EGL (Mesa's surfaceless platform, else
// the default display with a small pbuffer), for screenshots of a headless run.
class OffscreenGl {
 public:
  // Null, with `error` set, when no such context can be made here.
  static std::unique_ptr<OffscreenGl> Create(std::string& error);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  // A GL backend drawing offscreen (nothing is presented).
  std::unique_ptr<GlBackend> CreateBackend(std::string& error);
  // How GL entry points of the context are found (for code drawing with GL directly).
  static GlApi::GetProc ProcAddress();

 private:
  OffscreenGl() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
};

}  // namespace engine
