#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/debug/DebugOption.h"
#include "engine/debug/OptionContainer.h"

namespace engine {

enum class DebugOptionsChange {
  ContainerAdded,
  ContainerRemoved,
  OptionsChanged,  // a container gained or lost options
  ValueChanged,    // one option's value changed (the name is given)
};

// The registry of debug option containers that the debug panel shows. A panel lists the categories,
// the rows of each category, and reads, writes and invokes rows through DebugOption; it refreshes
// on Changed (marking itself for a rebuild before it next draws, since a chain of Set... calls
// follows the Add... that reports a new option). Row pointers stay valid until a change other than
// ValueChanged. Per-engine state.
class DebugOptions {
 public:
  // False for nothing or a container that is there already.
  static bool AddContainer(std::shared_ptr<OptionContainer> container);
  static bool RemoveContainer(const OptionContainer* container);
  static bool HasContainer(const OptionContainer* container);

  // In the order added.
  static std::vector<std::shared_ptr<OptionContainer>> Containers();
  // Every category once, in the order it first appears: containers in the order added, options
  // within a container in the order added.
  static std::vector<std::string> Categories();
  // The options of a category across all containers, in sort order (ties: container order, then
  // the order options were added).
  static std::vector<DebugOption*> Rows(std::string_view category);

  // (change, container, option name: empty unless ValueChanged)
  static Event<DebugOptionsChange, OptionContainer*, const std::string&>& Changed();
};

}  // namespace engine
