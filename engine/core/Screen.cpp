/*
 * Holds the screen's facts in one process-wide record that the setters change and the getters
 * read.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {
struct ScreenFacts {
  int width = 540;
  int height = 960;
  float dpi = 160.0f;
  Rect safeArea;
  int sleepTimeout = static_cast<int>(SleepTimeout::SystemSetting);
};
// Built on first use, so it is ready even for code that runs during static initialization.
ScreenFacts& S() {
  static ScreenFacts s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() {
  const Rect& r = S().safeArea;
  // Worked out on each call, so the fallback follows later SetSize calls.
  if (r.width <= 0.0f || r.height <= 0.0f) return Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
  return r;
}
void Screen::SetSize(int width, int height) {
  // Each side is checked alone: SetSize(0, 800) changes only the height.
  if (width > 0) S().width = width;
  if (height > 0) S().height = height;
}
void Screen::SetDpi(float dpi) {
  if (dpi > 0.0f) S().dpi = dpi;
}
void Screen::SetSafeArea(Rect area) { S().safeArea = area; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }
void Screen::ResetForTests() { S() = ScreenFacts{}; }

}  // namespace engine
