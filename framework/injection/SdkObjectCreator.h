#pragma once

#include "engine/core/Component.h"

namespace RuzaduVaved::Framework {

// Marks the root of an outside SDK's host object.
class SdkObjectCreator : public engine::Behaviour {};

}  // namespace RuzaduVaved::Framework
