/*
 * Converts the banner's text to capitals one byte at a time, on a copy; the cast to unsigned char
 * keeps toupper defined for negative char values.
 */
#include "ui/tutorials/HeaderTextTutorial.h"

#include <cctype>

namespace RuzaduVaved::TutorialSystem {

std::string HeaderTextTutorial::Displayed(const std::string& value) const {
  std::string upper = value;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace RuzaduVaved::TutorialSystem
