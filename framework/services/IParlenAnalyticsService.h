#pragma once

namespace RuzaduVaved::Framework::Backend {

// The back-end analytics sink, as the start-up starts it (step "parlen_analytics").
class IParlenAnalyticsService {
 public:
  virtual ~IParlenAnalyticsService() = default;
  // Creates the analytics on the session and restores the cached profile fields.
  virtual void Init() = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
