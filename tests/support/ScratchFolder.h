#pragma once

#include <string>
#include <string_view>

namespace duz::test {

// A fresh empty folder of one test, named after the running test and the process, under the build
// tree's folder of test files that ctest gives (DUZ_TEST_TMP), else under the system's temp
// folder. It goes with everything in it when the object does, and so does the shared folder
// above it in the system's temp folder once it is empty.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view name = {});
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string At(std::string_view name) const;

 private:
  std::string path_;
  std::string systemRoot_;
};

}  // namespace duz::test
