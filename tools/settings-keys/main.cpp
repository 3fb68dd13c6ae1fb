/*
 * Hands the arguments after the program name to the tool and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/settings-keys/SettingsKeysTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tools::SettingsKeysTool::Run(args, std::cout, std::cerr);
}
