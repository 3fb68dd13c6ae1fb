#pragma once

#include <string>
#include <vector>

namespace duz::test {

// An ordered list of what happened, for one assertion on the order of things.
class Recorder {
 public:
  void Add(std::string what) { calls_.push_back(std::move(what)); }
  const std::vector<std::string>& calls() const { return calls_; }
  std::string Joined(const std::string& separator = " ") const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace duz::test
