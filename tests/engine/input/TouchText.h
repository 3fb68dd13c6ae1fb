/*
 * Turns the current frame's touches into one line of text that tests can compare with an expected
 * string.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/input/Input.h"

namespace duz::test {

// This frame's touches as "id:phase@x,y" (positions rounded), space-separated.
inline std::string TouchText() {
  // Indexed by the phase's value, so the names must keep the order of TouchPhase.
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::string out;
  for (const engine::Touch& t : engine::Input::touches()) {
    if (!out.empty()) out += " ";
    out += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
           std::to_string(std::lround(t.position.x)) + "," + std::to_string(std::lround(t.position.y));
  }
  return out;
}

}  // namespace duz::test
