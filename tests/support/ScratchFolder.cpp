/*
 * Creates an empty folder named after the running test, an optional name and the process id, and
 * deletes it again on destruction. Two folders alive in one test need different names, as the
 * second would otherwise empty the first.
 */
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace duz::test {

ScratchFolder::ScratchFolder(std::string_view name) {
  std::filesystem::path root;
  if (const char* base = std::getenv("DUZ_TEST_TMP")) {
    // A given root is not noted in systemRoot_, so the destructor leaves it in place.
    root = base;
  } else {
    root = std::filesystem::temp_directory_path() / "duz-tests";
    systemRoot_ = root.string();
  }
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  if (!name.empty()) leaf += "." + std::string(name);
  for (char& c : leaf) {
    // Names of parameterised tests contain slashes, which would nest folders: "A/B.C/0" becomes
    // "A_B.C_0".
    if (c == '/') c = '_';
  }
  std::filesystem::path dir = root / (leaf + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  path_ = dir.string();
}

ScratchFolder::~ScratchFolder() {
  // With an error code a failed deletion does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  // Fails, as it should, while another test's folder is still in it.
  if (!systemRoot_.empty()) std::filesystem::remove(systemRoot_, ec);
}

std::string ScratchFolder::At(std::string_view name) const {
  return (std::filesystem::path(path_) / name).string();
}

}  // namespace duz::test
