/*
 * Multiplies the system's page count by its page size in long long and rounds down to whole
 * megabytes.
 */
#include "engine/platform/MachineInfo.h"

#include <unistd.h>

namespace engine {

int MachineInfo::PhysicalMemoryMegabytes() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine
