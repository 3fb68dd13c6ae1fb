#pragma once

namespace engine {
class Transform;
}

namespace content {

// The game scene's extras: an opponent team lined up across the field in its kit with back
// numbers, two cheerleaders and a few fans at the sideline in the player's team colours.
void AddFieldExtras(engine::Transform* parent = nullptr);

}  // namespace content
