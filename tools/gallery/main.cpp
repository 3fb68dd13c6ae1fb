/*
 * Turns the command line into gallery options, runs the gallery once and prints how many images it
 * made. The exit code is 2 for bad arguments and 1 when the run returns no files.
 */
#include <cstdio>
#include <string>

#include "tools/gallery/Gallery.h"

int main(int argc, char** argv) {
  duz::tools::Gallery::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--cpu") {
      options.cpu = true;
    } else if (a == "--only" && i + 1 < argc) {
      // The condition has checked that a value follows, so ++i consumes it; a trailing --only ends
      // in the usage branch.
      options.sections.push_back(argv[++i]);
    } else if (a == "--size" && i + 1 < argc) {
      options.size = std::stoi(argv[++i]);
    } else if (!a.empty() && a[0] != '-' && options.outputDir.empty()) {
      options.outputDir = a;
    } else {
      std::fprintf(stderr, "usage: gallery OUTPUT_DIR [--cpu] [--size PIXELS] [--only SECTION]...\n");
      return 2;
    }
  }
  if (options.outputDir.empty()) {
    std::fprintf(stderr, "usage: gallery OUTPUT_DIR [--cpu] [--size PIXELS] [--only SECTION]...\n");
    return 2;
  }
  std::string error;
  auto files = duz::tools::Gallery::Run(options, error);
  if (files.empty()) {
    std::fprintf(stderr, "gallery: %s\n", error.c_str());
    return 1;
  }
  std::printf("gallery: %zu images in %s\n", files.size(), options.outputDir.c_str());
  return 0;
}
