#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The career's services of the game scene: the character stats service with its targets.
void AddCareerServices(engine::GameObject* services);

}  // namespace content
