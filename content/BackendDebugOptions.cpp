/*
 * Adds a group of back-end actions to the debug menu, each starting a coroutine that calls the
 * framework and reports to the log. The coroutines run detached: nothing waits for them, and their
 * outcome shows only in the log.
 */
#include "content/BackendDebugOptions.h"

#include <memory>

#include "engine/async/Run.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/OptionContainer.h"
#include "framework/facade/ZorvikFramework.h"

namespace content {

namespace {

using RuzaduVaved::Framework::ZorvikFramework;
// Names the container and also the category of its actions.
constexpr const char* kCategory = "Back-end";

engine::Task<> SyncMessages() {
  co_await ZorvikFramework::FetchFeeds();
  co_await ZorvikFramework::SyncPlayerComm();
  // The messages are read only after both awaits are done; a null list is reported as zero
  // messages.
  auto direct = ZorvikFramework::GetDirectMessages();
  engine::Log::Info("Back-end debug: " + std::to_string(direct ? direct->size() : 0) + " direct messages, " +
                    (ZorvikFramework::HasNewMessage() ? "some unread" : "none unread"));
}

// Syncs first, then opens the first message in list order that has a survey. A null list ends in
// the same log line as a list without surveys.
engine::Task<> OpenSurvey() {
  co_await ZorvikFramework::SyncPlayerComm();
  auto direct = ZorvikFramework::GetDirectMessages();
  if (direct) {
    for (const auto& message : *direct) {
      std::shared_ptr<ZorvikFramework::PlayerComm::Message> m = message;
      if (!ZorvikFramework::HasContainsSurvey(m)) continue;
      ZorvikFramework::ShowSurvey(
          m, [] { engine::Log::Info("Back-end debug: survey opened"); },
          [] { engine::Log::Info("Back-end debug: survey closed"); },
          [] { engine::Log::Info("Back-end debug: survey completed, its reward can be claimed"); });
      // Leaving here keeps it to one survey per action and skips the line that reports none found.
      co_return;
    }
  }
  engine::Log::Info("Back-end debug: no message with a survey");
}

engine::Task<> LoadAssets() {
  bool loaded = co_await ZorvikFramework::LoadAllAssets();
  engine::Log::Info(std::string("Back-end debug: remote assets ") + (loaded ? "downloaded" : "not downloaded"));
}

engine::Task<> FetchCalendar() {
  // The count is logged whether or not the fetch succeeded, so read it together with the result.
  bool fetched = co_await ZorvikFramework::FetchCalendar();
  engine::Log::Info("Back-end debug: calendar " + std::string(fetched ? "fetched, " : "not fetched, ") +
                    std::to_string(ZorvikFramework::GetCalendars().size()) + " known");
}

}  // namespace

void BackendDebugOptions::Install() {
  auto options = std::make_shared<engine::OptionContainer>(kCategory);
  // The lambdas capture nothing and the coroutines take no arguments, so a running one holds no
  // reference to the container.
  options->AddAction("Sync player messages", [] { engine::RunDetached(SyncMessages()); }).SetCategory(kCategory);
  options->AddAction("Open a survey", [] { engine::RunDetached(OpenSurvey()); }).SetCategory(kCategory);
  options->AddAction("Download the remote assets", [] { engine::RunDetached(LoadAssets()); }).SetCategory(kCategory);
  options->AddAction("Fetch the event calendar", [] { engine::RunDetached(FetchCalendar()); }).SetCategory(kCategory);
  engine::DebugOptions::AddContainer(options);
}

}  // namespace content
