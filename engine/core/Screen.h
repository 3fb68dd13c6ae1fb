#pragma once

#include "engine/math/Rect.h"

namespace engine {

enum class SleepTimeout { SystemSetting = -2, NeverSleep = -1 };

// The screen (the window in the desktop program). Tests and the window set its facts.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // An empty rect means the whole screen.
  static void SetSafeArea(Rect area);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
  static void ResetForTests();
};

}  // namespace engine
