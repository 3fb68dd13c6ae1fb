/*
 * Lists the hair styles and gives them short names, which HumanoidMeshes puts into its cache keys,
 * so two styles must not share one.
 */
#pragma once

namespace content::kit {

enum class HairStyle { Bald = 0, Buzz, Crop, Afro, Mohawk, Curly, Ponytail, Bun, Long, Count };

inline const char* HairStyleName(HairStyle style) {
  switch (style) {
    case HairStyle::Bald: return "bald";
    case HairStyle::Buzz: return "buzz";
    case HairStyle::Crop: return "crop";
    case HairStyle::Afro: return "afro";
    case HairStyle::Mohawk: return "mohawk";
    case HairStyle::Curly: return "curly";
    case HairStyle::Ponytail: return "ponytail";
    case HairStyle::Bun: return "bun";
    case HairStyle::Long: return "long";
    // Count, which is no style, ends up here too.
    default: return "";
  }
}

}  // namespace content::kit
