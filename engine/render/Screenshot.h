#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// The last frame drawn on the screen, as a texture or a PNG file.
class Screenshot {
 public:
  // Null when the backend has no screen to read (the null backend before any capture).
  static std::shared_ptr<Texture2D> CaptureScreen();
  // False with `error` set when nothing could be read or the file not written.
  static bool WritePng(const std::string& path, std::string& error);
};

}  // namespace engine
