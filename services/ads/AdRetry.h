#pragma once

#include <functional>
#include <memory>
#include <string>

namespace RuzaduVaved::Framework::Common {
class ExpBackoff;
}

namespace RuzaduVaved::Framework::Ads {

// The retries of an ad object's failed loads over its retry timer, with at most one delayed
// attempt waiting: a failure while an attempt waits starts no second chain. A successful load
// stops the chain, so the next failure waits the first delay again.
class AdRetry {
 public:
  // The timer may be none: then nothing is retried.
  explicit AdRetry(Common::ExpBackoff* backoff);
  ~AdRetry();
  AdRetry(const AdRetry&) = delete;
  AdRetry& operator=(const AdRetry&) = delete;

  void Init(std::function<void()> callback, std::string callbackName);
  // The next delayed attempt; false when one is waiting already (or there is no timer).
  bool Restart();
  void Stop();
  bool pending() const { return state_->pending; }
  Common::ExpBackoff* backoff() const { return backoff_; }

 private:
  struct State {
    bool pending = false;
    bool alive = true;
  };
  Common::ExpBackoff* backoff_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace RuzaduVaved::Framework::Ads
