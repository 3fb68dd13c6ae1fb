#pragma once

namespace RuzaduVaved {

// What the registry's services run when they come and go.
class IService {
 public:
  virtual ~IService() = default;
  virtual void Initialize() = 0;
  virtual void DeInitialize() = 0;
};

}  // namespace RuzaduVaved
