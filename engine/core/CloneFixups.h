#pragma once

#include <functional>

namespace engine {

class CloneMap;

// While an object tree is copied, values inside the copies that name other objects (the
// content wiring of events) register a fix-up here. Once the whole tree is copied, each fix-up
// is given the map from the originals to their copies. Main thread only.
class CloneFixups {
 public:
  using Fixup = std::function<void(const CloneMap&)>;

  // True while a tree copy is in progress.
  static bool active();
  // Registers `fixup` for the value at `key` in the innermost copy in progress (nothing when
  // none is); a value that goes before the copy ends unregisters itself.
  static void Register(const void* key, Fixup fixup);
  static void Unregister(const void* key);

  // For the engine: a copy begins; End runs its fix-ups in registration order.
  static void Begin();
  static void End(const CloneMap& map);
};

}  // namespace engine
