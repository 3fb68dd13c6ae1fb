#pragma once

namespace content {

// The debug panel's "Back-end" actions, which reach the back-end services through the facade:
// sync the player's messages, open the first survey, download the remote assets and fetch the
// event calendar. Each logs its outcome.
class BackendDebugOptions {
 public:
  static void Install();
};

}  // namespace content
