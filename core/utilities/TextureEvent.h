#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace RuzaduVaved {

// An event with a texture, for wiring in content.
class TextureEvent : public engine::Event<std::shared_ptr<engine::Texture>> {};

}  // namespace RuzaduVaved
