#pragma once

#include <string>
#include <vector>

namespace duz::tools {

// Renders the content kit into PNG files, offscreen: characters of every kind (front and
// back), every outfit item worn, poses of every clip at a few times, props and places. It
// draws with the GL backend on an offscreen context when there is one, else with the CPU
// rasteriser.
class Gallery {
 public:
  struct Options {
    std::string outputDir;
    bool cpu = false;                   // skip the GL context
    std::vector<std::string> sections;  // empty: all ("characters", "items", "poses", "props", "places")
    int size = 384;
  };
  // The files written (paths), or empty with `error` set.
  static std::vector<std::string> Run(const Options& options, std::string& error);
  static const std::vector<std::string>& Sections();
};

}  // namespace duz::tools
