/*
 * Keeps a stack of fix-up lists, one for each tree copy in progress: Begin pushes a list, Register
 * adds to the top one, and End pops it and runs it. Begin and End must pair up.
 */
#include "engine/core/CloneFixups.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
  const void* key;
  CloneFixups::Fixup fixup;
};
// One list per copy in progress; a component's copy may copy another tree inside it.
std::vector<std::vector<Entry>>& Frames() {
  static std::vector<std::vector<Entry>> frames;
  return frames;
}
}  // namespace

bool CloneFixups::active() { return !Frames().empty(); }

void CloneFixups::Register(const void* key, Fixup fixup) {
  auto& frames = Frames();
  if (frames.empty()) return;
  frames.back().push_back({key, std::move(fixup)});
}

void CloneFixups::Unregister(const void* key) {
  for (auto& frame : Frames()) {
    for (auto& e : frame) {
      // Blanked rather than erased, so the remaining entries keep their registration order.
      if (e.key == key) e.key = nullptr;
    }
  }
}

void CloneFixups::Begin() { Frames().emplace_back(); }

void CloneFixups::End(const CloneMap& map) {
  auto& frames = Frames();
  if (frames.empty()) return;
  // Taken off the stack before it runs, so a fix-up that starts another copy cannot disturb this
  // list.
  std::vector<Entry> entries = std::move(frames.back());
  frames.pop_back();
  for (auto& e : entries) {
    if (e.key) e.fixup(map);
  }
}

}  // namespace engine
