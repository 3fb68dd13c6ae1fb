/*
 * Fetches one page at a time in place of showing it, with all data in the single file-level state.
 * Open posts the Shown callback, starts a GET on the client's transport and adds Tick, which calls
 * Close once a loaded page has had its time. Close takes the page out of state, aborts what still
 * loads, removes the ticker and posts Hidden. Both callbacks pass through the client's queue, so
 * game code hears them from an Update and not from inside Open or Close.
 */
#include "engine/backend/Browser.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/backend/Application.h"
#include "engine/backend/Client.h"

namespace Parlen {

namespace {

using Clock = std::chrono::steady_clock;

struct Page {
  std::string url;
  Browser::StateCallback callback;
  std::uint64_t client = 0;  // the generation of the client it was opened with
  detail::Client::TickerId ticker = 0;
  engine::HttpTransport::Id transfer = 0;
  std::optional<Clock::time_point> loadedAt;
};

struct BrowserState {
  std::unique_ptr<Page> page;
  double autoCloseSeconds = 1.0;
  std::vector<std::string> opened;
  std::string text;
};

BrowserState state;

void Tick() {
  Page* page = state.page.get();
  if (!page || !page->loadedAt || state.autoCloseSeconds < 0) return;
  if (Clock::now() - *page->loadedAt >= std::chrono::duration<double>(state.autoCloseSeconds)) Browser::Close();
}

}  // namespace

void Browser::Open(const std::string& url, StateCallback stateCallback) {
  // Closing first queues the old page's Hidden ahead of the new page's Shown.
  Close();
  detail::Client& client = detail::Client::Require();
  auto page = std::make_unique<Page>();
  page->url = url;
  page->callback = std::move(stateCallback);
  page->client = client.generation();
  state.opened.push_back(url);
  state.text.clear();
  // The callback is copied into the posted work, because the page may be closed and freed before
  // the next Update.
  client.Post([callback = page->callback] {
    detail::Client::Deliver([&] {
      if (callback) callback(State::Shown);
    });
  });

  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = Application::RequestTimeout();
  request.connectTimeoutSeconds = Application::ConnectTimeout();
  Page* raw = page.get();
  page->transfer = client.transport().Start(std::move(request), [raw](engine::HttpResponse& response) {
    // The pointer may be stale, for example after ResetForTests, which drops the page without
    // aborting its transfer; so it is compared before it is read.
    if (state.page.get() != raw) return;
    raw->transfer = 0;
    raw->loadedAt = Clock::now();
    // A page that failed to load shows the error, as a browser would.
    state.text = response.completed() ? response.body : response.error;
  });
  page->ticker = client.AddTicker(&Tick);
  state.page = std::move(page);
}

namespace {
// The client the open page belongs to, or null when there is no page or its client ended.
detail::Client* PageClient() {
  detail::Client* client = detail::Client::Instance();
  return state.page && client && client->generation() == state.page->client ? client : nullptr;
}
}  // namespace

bool Browser::IsOpen() { return PageClient() != nullptr; }

void Browser::Close() {
  detail::Client* client = PageClient();
  // Emptied before the client check, so a page whose client has ended is dropped too.
  std::unique_ptr<Page> page = std::move(state.page);
  if (!client) return;  // the client it was opened with has ended
  // Zero means the answer has already come; transport ids start at 1.
  if (page->transfer) client->transport().Abort(page->transfer);
  client->RemoveTicker(page->ticker);
  client->Post([callback = page->callback] {
    detail::Client::Deliver([&] {
      if (callback) callback(State::Hidden);
    });
  });
}

void Browser::SetAutoCloseSeconds(double seconds) { state.autoCloseSeconds = seconds; }

const std::vector<std::string>& Browser::OpenedUrls() { return state.opened; }

const std::string& Browser::PageText() { return state.text; }

void Browser::ResetForTests() { state = BrowserState{}; }

}  // namespace Parlen
