/*
 * Reads the screen back through RenderSystem into a new texture, which WritePng then saves,
 * turning each failure into a message.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> Screenshot::CaptureScreen() {
  int w = Screen::width(), h = Screen::height();
  std::vector<Color32> pixels;
  // A null source means the screen.
  if (!RenderSystem::Get().ReadPixels(nullptr, 0, 0, w, h, pixels)) return nullptr;
  auto shot = std::make_shared<Texture2D>(w, h, "Screenshot");
  shot->SetPixels32(pixels);
  shot->Apply();
  return shot;
}

bool Screenshot::WritePng(const std::string& path, std::string& error) {
  auto shot = CaptureScreen();
  if (!shot) {
    // Names the backend, since whether a frame can be read depends on it.
    error = "no frame to read (the " + std::string(RenderSystem::Get().backend().name()) + " backend drew none)";
    return false;
  }
  if (!shot->SavePng(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace engine
