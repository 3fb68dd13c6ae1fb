#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The career's services of the game scene: the character stats service with its targets, the
// character upgrade service with every outfit category, and the outfit debug options.
void AddCareerServices(engine::GameObject* services);

}  // namespace content
