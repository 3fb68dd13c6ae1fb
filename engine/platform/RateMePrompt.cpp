/*
 * Decides whether to ask for a rating and routes the request to a store review card or to the
 * package's own dialog. Show runs Refusal over the process-wide state and calls Prompt when
 * nothing objects; ForceShow goes straight to Prompt. The dialog's answer comes back through
 * OnDialogAnswer, which sets the flags and the postpone time that later Refusal calls read.
 * Initialize has to run before Show can succeed.
 */
#include "engine/platform/RateMePrompt.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/platform/Browser.h"
#include "engine/platform/SystemDialogs.h"

namespace engine {

namespace {
struct RateMeState {
  bool initialized = false;
  std::string storeAddress;
  RateMePrompt::Conditions conditions;
  RateMePrompt::Texts texts;
  RateMePrompt::Options options;
  RateMePrompt::ReviewFlow reviewFlow = RateMePrompt::ReviewFlow::Completes;
  int sessionCount = 0;
  int customEventCount = 0;
  // Set by the first Initialize and kept by later ones, whereas launchTime is renewed each time.
  std::optional<WallClock::TimePoint> installTime;
  WallClock::TimePoint launchTime;
  std::optional<WallClock::TimePoint> lastShown;
  std::optional<WallClock::TimePoint> postponedAt;
  bool rated = false;
  bool refused = false;
  PlatformCallLog log;
};
RateMeState& State() {
  static RateMeState state;
  return state;
}

double SecondsSince(WallClock::TimePoint then) {
  return std::chrono::duration<double>(WallClock::UtcNow() - then).count();
}

// Why Show may not prompt now, or nothing.
const char* Refusal() {
  // The first failing check wins, and its text goes into the log entry of Show. A count equal to
  // its minimum passes, and so does a delay once it is reached: with a cooldown of 60 seconds,
  // 59.9 refuses and 60 does not.
  auto& s = State();
  if (!s.initialized) return "not initialized";
  if (s.rated) return "rated";
  if (s.refused) return "refused";
  if (s.conditions.requiresInternet && Application::internetReachability() == NetworkReachability::NotReachable) {
    return "no internet";
  }
  if (s.postponedAt && SecondsSince(*s.postponedAt) < s.conditions.postponeCooldownSeconds) return "cooldown";
  if (s.sessionCount < s.conditions.minimumSessionCount) return "sessions";
  if (s.customEventCount < s.conditions.minimumCustomEventCount) return "events";
  if (s.installTime && SecondsSince(*s.installTime) < s.conditions.delayAfterInstallSeconds) return "install delay";
  if (SecondsSince(s.launchTime) < s.conditions.delayAfterLaunchSeconds) return "launch delay";
  return nullptr;
}

// The indices follow the order in which ShowDialog adds the buttons: 0 rate, 1 postpone, 2 reject.
// The last branch also takes -1, so a dialog that went away without a press counts as postponed.
void OnDialogAnswer(int button) {
  auto& s = State();
  if (button == 0) {
    s.rated = true;
    s.log.Add("Rate");
    Browser::OpenUrl(s.storeAddress);
  } else if (button == 2) {
    s.refused = true;
    s.log.Add("Reject");
  } else {
    s.postponedAt = WallClock::UtcNow();
    s.log.Add("Postpone");
  }
}

void ShowDialog() {
  auto& s = State();
  SystemDialog dialog{SystemDialog::kRateMe, s.texts.title, s.texts.message, {s.texts.rateButton, s.texts.postponeButton}};
  // Reject has to stay last, so that leaving it out does not shift the other indices.
  if (!s.texts.rejectButton.empty()) dialog.buttons.push_back(s.texts.rejectButton);
  s.log.Add("Dialog", {s.texts.title});
  SystemDialogs::Show(dialog, OnDialogAnswer);
}

// The store's own review card; it tells the app nothing back.
void ShowStoreReview() {
  // With no answer handler, even Submit leaves rated unset, and a later Show may prompt again.
  SystemDialogs::Show(SystemDialog{SystemDialog::kStoreReview, Application::productName(), "", {"Submit", "Not now"}},
                      nullptr);
}

void Prompt() {
  auto& s = State();
  // Kept for the lastShown getter; Refusal does not read it, so a past prompt alone does not hold
  // back the next.
  s.lastShown = WallClock::UtcNow();
  if (Application::platform() == RuntimePlatform::IPhonePlayer) {
    if (s.options.iosInAppReviewEnabled) {
      s.log.Add("StoreReview");
      ShowStoreReview();
    } else {
      ShowDialog();
    }
    return;
  }
  // Platforms other than the iPhone all get here, and the value from SetReviewFlow picks the card
  // or the fallback dialog.
  if (s.reviewFlow == RateMePrompt::ReviewFlow::Completes) {
    s.log.Add("ReviewFlow", {"completed"});
    ShowStoreReview();
    return;
  }
  s.log.Add("ReviewFlow", {"failed"});
  ShowDialog();
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Percent-encodes byte by byte, so a UTF-8 character gives one escape per byte: a space becomes
// %20 and é becomes %C3%A9.
std::string Escape(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}
}  // namespace

void RateMePrompt::Initialize(std::string storeAddress, const Conditions& conditions, const Texts& texts,
                              const Options& options) {
  auto& s = State();
  s.initialized = true;
  s.storeAddress = std::move(storeAddress);
  s.conditions = conditions;
  s.texts = texts;
  s.options = options;
  ++s.sessionCount;
  s.launchTime = WallClock::UtcNow();
  if (!s.installTime) s.installTime = s.launchTime;
  s.log.Add("Initialize", {s.storeAddress});
}

bool RateMePrompt::initialized() { return State().initialized; }

bool RateMePrompt::Show() {
  if (const char* refusal = Refusal()) {
    State().log.Add("Show", {"refused", refusal});
    return false;
  }
  // Logged before Prompt so that this entry precedes the ones Prompt adds.
  State().log.Add("Show", {"shown"});
  Prompt();
  return true;
}

void RateMePrompt::ForceShow() {
  State().log.Add("ForceShow");
  Prompt();
}

std::string RateMePrompt::BuildStoreAddress(std::string_view appStoreId, std::string_view playApplicationId) {
  if (Application::platform() == RuntimePlatform::IPhonePlayer) {
    return "https://apps.apple.com/app/id" + Escape(appStoreId);
  }
  return "https://play.google.com/store/apps/details?id=" + Escape(playApplicationId);
}

const std::string& RateMePrompt::storeAddress() { return State().storeAddress; }
void RateMePrompt::SetStoreAddress(std::string address) { State().storeAddress = std::move(address); }
void RateMePrompt::IncrementCustomEventCount() { ++State().customEventCount; }
bool RateMePrompt::rated() { return State().rated; }
bool RateMePrompt::refused() { return State().refused; }
std::optional<WallClock::TimePoint> RateMePrompt::lastShown() { return State().lastShown; }
void RateMePrompt::SetReviewFlow(ReviewFlow flow) { State().reviewFlow = flow; }
const PlatformCallLog& RateMePrompt::Recorded() { return State().log; }
void RateMePrompt::ResetForTests() { State() = RateMeState{}; }

}  // namespace engine
