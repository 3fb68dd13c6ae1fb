#pragma once

#include "engine/core/Object.h"

namespace engine {

// An editor-made data object (settings, definitions, level sets). Lives for the run.
class Asset : public Object {
 public:
  using Object::Object;
};

}  // namespace engine
