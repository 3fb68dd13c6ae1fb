#pragma once

#include <clocale>

namespace duz::test {

// Switches the process locale to one with a decimal comma for a test and puts "C" back.
// active() is false when no such locale is installed (Debian package locales-all).
class CommaLocale {
 public:
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name)) {
        active_ = true;
        break;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool active() const { return active_ && std::localeconv()->decimal_point[0] == ','; }

 private:
  bool active_ = false;
};

}  // namespace duz::test
