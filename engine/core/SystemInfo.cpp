/*
 * Serves processor and memory figures from one process-wide record that callers can override.
 */
#include "engine/core/SystemInfo.h"

#include <thread>

namespace engine {

namespace {
struct DeviceFacts {
  int processors = static_cast<int>(std::thread::hardware_concurrency());
  int memory = 4096;
};
DeviceFacts& D() {
  static DeviceFacts d;
  return d;
}
}  // namespace

// hardware_concurrency may return 0 when the count is unknown, so a count below 1 reads as 1.
int SystemInfo::processorCount() { return D().processors > 0 ? D().processors : 1; }
void SystemInfo::SetProcessorCount(int count) { D().processors = count; }
int SystemInfo::systemMemorySize() { return D().memory; }
void SystemInfo::SetSystemMemorySize(int megabytes) { D().memory = megabytes; }
void SystemInfo::ResetForTests() { D() = DeviceFacts{}; }

}  // namespace engine
