/*
 * Holds the process's single event set, created on the first Get.
 */
#include "engine/render/WindowEvents.h"

namespace engine {

WindowEvents& WindowEvents::Get() {
  static WindowEvents events;
  return events;
}

}  // namespace engine
