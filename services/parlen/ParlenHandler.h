#pragma once

#include <tuple>

#include "engine/di/IDisposable.h"
#include "engine/di/ITickable.h"
#include "framework/services/IParlenHandler.h"

namespace RuzaduVaved::Framework::Backend {

// Starts the back-end client and pumps it every frame: every callback of the client's objects
// is delivered from this tick, on the main thread.
class ParlenHandler : public IParlenHandler, public engine::ITickable, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenHandler, engine::ITickable, engine::IDisposable>;

  void Init() override;
  void Tick() override;
  void OnApplicationPaused(bool paused) override;
  void Dispose() override {}
};

}  // namespace RuzaduVaved::Framework::Backend
