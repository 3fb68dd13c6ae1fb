#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace RuzaduVaved::Framework::Ads {

// The callbacks waiting for the end of one ad show. Run calls each once and forgets them; one
// added while Run is calling waits for the next show, so a caller that starts another ad from its
// callback is answered by that ad. A callback that throws is logged and the others still run.
class AdCompletionList {
 public:
  using Callback = std::function<void(bool)>;

  void Add(Callback callback);
  void Run(bool value);
  void Clear() { callbacks_.clear(); }
  bool empty() const { return callbacks_.empty(); }
  std::size_t size() const { return callbacks_.size(); }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace RuzaduVaved::Framework::Ads
