#pragma once

namespace engine {

// Facts of the machine the program runs on, which the program hands to SystemInfo at start
// (SystemInfo keeps fixed phone-like values in tests).
class MachineInfo {
 public:
  // Physical memory in megabytes; 0 when the system does not tell.
  static int PhysicalMemoryMegabytes();
};

}  // namespace engine
