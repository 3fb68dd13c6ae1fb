#pragma once

namespace RuzaduVaved::Utilities {

class FastlaneRepositioner {
 public:
  // Repositions every active repositionable component of the loaded scenes, in the order found.
  static void RepositionForSS();
};

}  // namespace RuzaduVaved::Utilities
