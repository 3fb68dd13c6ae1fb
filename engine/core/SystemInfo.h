#pragma once

namespace engine {

// Facts about the device.
class SystemInfo {
 public:
  static int processorCount();
  static void SetProcessorCount(int count);
  static int systemMemorySize();  // MB
  static void SetSystemMemorySize(int megabytes);
  static void ResetForTests();
};

}  // namespace engine
