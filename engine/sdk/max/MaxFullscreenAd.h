#pragma once

#include <string>

#include "engine/sdk/max/MaxAdFormat.h"
#include "engine/sdk/max/MaxAdInfo.h"

namespace engine {

namespace max_detail {
class MaxSdkState;
}

// One full-screen ad from its show to its close: opening (shown, the display not yet
// reported), showing (its countdown of `length` seconds of real time runs), closed. The close
// button belongs to the ad once the countdown has ended; a rewarded ad grants its reward at that
// moment. Closing earlier is allowed and forfeits the reward.
class MaxFullscreenAd {
 public:
  enum class State { Opening, Showing, Closed };

  MaxFullscreenAd(MaxAdFormat format, MaxAdInfo info, double length);

  MaxAdFormat format() const { return format_; }
  const std::string& adUnitIdentifier() const { return info_.adUnitIdentifier; }
  const MaxAdInfo& info() const { return info_; }
  State state() const { return state_; }
  double length() const { return length_; }
  double elapsed() const { return elapsed_; }
  double remaining() const { return elapsed_ >= length_ ? 0.0 : length_ - elapsed_; }
  bool closable() const { return state_ == State::Showing && elapsed_ >= length_; }
  bool rewardGranted() const { return rewardGranted_; }

  // The player's close button and a tap on the ad, taken at the SDK's next step of the ad (in
  // the same frame when called from AdPresenter::Update). Ignored unless the ad is showing.
  void Close();
  void Click();

 private:
  friend class max_detail::MaxSdkState;

  MaxAdFormat format_;
  MaxAdInfo info_;
  double length_;
  State state_ = State::Opening;
  double displayedAt_ = 0.0;
  double elapsed_ = 0.0;
  bool rewardGranted_ = false;
  bool closeRequested_ = false;
  int clicksRequested_ = 0;
};

}  // namespace engine
