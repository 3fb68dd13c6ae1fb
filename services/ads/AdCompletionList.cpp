/*
 * Collects completion callbacks and calls them with the result of a show, in the order they were
 * added.
 */
#include "services/ads/AdCompletionList.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace RuzaduVaved::Framework::Ads {

void AdCompletionList::Add(Callback callback) {
  // An empty function is dropped here, since calling it in Run would throw.
  if (callback) callbacks_.push_back(std::move(callback));
}

void AdCompletionList::Run(bool value) {
  // Emptying the list first keeps an Add made by a callback from disturbing this loop.
  std::vector<Callback> running = std::exchange(callbacks_, {});
  for (Callback& callback : running) {
    try {
      callback(value);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("An ad completion callback failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("An ad completion callback failed");
    }
  }
}

}  // namespace RuzaduVaved::Framework::Ads
