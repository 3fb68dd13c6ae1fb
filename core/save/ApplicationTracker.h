#pragma once

#include <string_view>

#include "core/utilities/SingletonComponent.h"
#include "engine/core/Event.h"

namespace RuzaduVaved::ApplicationSystem {

// The always-present component that turns the engine's pause and quit notifications into two
// static events. Quit is heard once, whichever quit signal comes first.
class ApplicationTracker : public Utilities::SingletonComponent<ApplicationTracker> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.ApplicationSystem.ApplicationTracker";

  static inline engine::Event<> OnPause;
  static inline engine::Event<> OnQuit;
  static inline bool IsQuitting = false;

  static bool IsPlaying();

  // Marks the quit, tells every OnQuit subscriber, then drops them.
  static void RaiseOnQuit();

  // Creates the tracker, kept across scene loads.
  static void Initialize();
  // Earliest start-up step: no instance, not initialised, not shutting down, not quitting,
  // and nothing left on the engine's quit notification.
  static void ResetStaticState();

  int ExecutionOrder() const override { return -24100; }

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void Init() override;
  void DeInit() override;
};

}  // namespace RuzaduVaved::ApplicationSystem
