#pragma once

namespace RuzaduVaved::Framework::Backend {

// The back-end client's lifecycle as the framework reaches it.
class IParlenHandler {
 public:
  virtual ~IParlenHandler() = default;
  // Starts the client's application (synchronous; throws when it cannot).
  virtual void Init() = 0;
  // Suspends the client on true, activates it on false.
  virtual void OnApplicationPaused(bool paused) = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
