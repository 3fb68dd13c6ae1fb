#pragma once

namespace content::kit {

// The builds of the humanoid: the player and most players are athletes; linemen are heavy,
// receivers slim; cheerleaders and some fans are women; the crowd is small and simple.
enum class BodyType { Athlete = 0, Lineman = 1, Slim = 2, Woman = 3, Count = 4 };

}  // namespace content::kit
